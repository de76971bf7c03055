/*
 * Sends skin commands and reads their answers, which come from the send's result, from a message
 * record's LParam, or from a shared slot the receiver sets during the send. SlotScope puts each
 * slot back afterwards.
 */
#include "skin_manager/skin_command_win32.h"

#include "framework/win_control.h"

namespace sundrel {

LRESULT SendSkinCommand(HWND window, int code, LPARAM lParam, int flag) {
  return SendMessageW(window, SM_SKINCMD, SkinCommandWParam(code, flag), lParam);
}

LRESULT SendSkinCommandToControl(TControl* control, int code, LPARAM lParam, int flag) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    // A window that does not exist yet, or is being destroyed, answers 0 and nothing is sent.
    if (!windowed->HandleAllocated() || windowed->IsDestroying()) return 0;
    return SendSkinCommand(windowed->Handle(), code, lParam, flag);
  }
  return control->Perform(SM_SKINCMD, SkinCommandWParam(code, flag), lParam);
}

TacParentImage AskParentImage(HWND window) {
  SlotScope question(Shared().ParentImage, TacParentImage());
  SendSkinCommand(window, SMC_GET_CACHE);
  return Shared().ParentImage;
}

TColor AskBackFillColor(HWND window) {
  SlotScope question(Shared().BackFillColor, clFuchsia);
  SendSkinCommand(window, SMC_GET_COLOR);
  return Shared().BackFillColor;
}

bool AskControl(TControl* control, int code) {
  TMessage question = SkinCommand(code);
  control->Perform(question);
  // A direct answer of 1 is enough, so the window send is skipped.
  if (question.LParam == 1) return true;
  auto* windowed = dynamic_cast<TWinControl*>(control);
  return windowed != nullptr && windowed->HandleAllocated() && SendSkinCommand(windowed->Handle(), code) == 1;
}

bool AskWindowTwice(HWND window, int code) {
  // The first answer is thrown away; only the result of the second send decides.
  SendSkinCommand(window, code);
  return SendSkinCommand(window, code) == 1;
}

}  // namespace sundrel
