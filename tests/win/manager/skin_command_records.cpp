/*
 * Test helpers for skin commands: a recorder that keeps only SM_SKINCMD, expected entries, a
 * filter by command code, and a window subclass that answers the skinned probe.
 */
#include "skin_command_records.h"

#include <algorithm>

#include "skin_manager/skin_command_win32.h"

namespace sundrel::testing {

TMessageRecorder SkinCommandRecorder() {
  return TMessageRecorder(Messages({SM_SKINCMD}));
}

TRecordedMessage Command(std::string window, int code, LPARAM lParam, unsigned how) {
  return {std::move(window), SM_SKINCMD, how | wparam | lparam, SkinCommandWParam(code), lParam};
}

// Keeps the entries' order; an entry of another message or code is dropped.
TMessageSequence OnlyCommand(const TMessageSequence& entries, int code) {
  TMessageSequence only;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(only), [code](const TRecordedMessage& entry) {
    return entry.msg == SM_SKINCMD && SkinCommandCode(entry.wParam) == code;
  });
  return only;
}

// The answer lasts only as long as the returned subclass is held.
std::unique_ptr<TWindowSubclass> AnswerSkinned(HWND window) {
  return std::make_unique<TWindowSubclass>(window, [](TMessage& message, const TPassOn& passOn) {
    // The probe gets Result 1 and is not passed on; every other message goes on unchanged.
    if (message.Msg == SM_SKINCMD && SkinCommandCode(message.WParam) == SMC_IS_SKINNED) {
      message.Result = 1;
      return;
    }
    passOn(message);
  });
}

}  // namespace sundrel::testing
