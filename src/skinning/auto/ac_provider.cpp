/*
 * Keeps a process-wide list of live providers and implements the two kinds of provider. Each
 * TacProviderEntry adds itself to the list when it is constructed and removes itself when it is
 * destroyed, so ProviderOf only ever sees objects that still exist, scanning them oldest first.
 * TacProvider makes its form's skin provider once and learns of that provider's destruction
 * through the component notification. TacDialogProvider forgets its window at WM_NCDESTROY.
 */
#include "skinning/auto/ac_provider.h"

#include <algorithm>

#include "skinning/provider/s_skin_provider.h"

namespace sundrel {

namespace {

// A function-local static, so the list exists before the first entry's constructor uses it,
// whatever the order of static initialisation.
std::vector<TacProviderEntry*>& Entries() {
  static std::vector<TacProviderEntry*> entries;
  return entries;
}

}  // namespace

TacProviderEntry::TacProviderEntry() {
  Entries().push_back(this);
}

TacProviderEntry::~TacProviderEntry() {
  std::erase(Entries(), this);
}

const std::vector<TacProviderEntry*>& ProviderList() {
  return Entries();
}

TacProviderEntry* ProviderOf(HWND window) {
  // Without this check a lookup of nullptr would match any dialog provider whose window has
  // already gone.
  if (window == nullptr) return nullptr;
  const auto& entries = Entries();
  const auto found = std::find_if(entries.begin(), entries.end(), [window](const TacProviderEntry* entry) {
    return entry->ProvidedWindow() == window;
  });
  return found != entries.end() ? *found : nullptr;
}

TacProvider::TacProvider(TCustomForm& form) : TComponent(&form), form_(form) {}

void TacProvider::AttachForm(bool makeSkinMenu) {
  // A second call does nothing, so the form never gets two skin providers.
  if (formProvider_ != nullptr) return;
  formProvider_ = new TsSkinProvider(&form_);
  // Registers for opRemove so that Notification clears formProvider_ when the form frees the skin
  // provider.
  FreeNotification(formProvider_);
  formProvider_->SetMakeSkinMenu(makeSkinMenu);
  formProvider_->SkinShownForm();
}

void TacProvider::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == formProvider_) formProvider_ = nullptr;
}

HWND TacProvider::ProvidedWindow() const {
  return form_.HandleAllocated() ? form_.Handle() : nullptr;
}

TacDialogProvider::TacDialogProvider(HWND dialog) : dialog_(dialog) {
  Attach(dialog);
}

TacDialogProvider::~TacDialogProvider() {
  // The handlers of the controls go before the dialog's own.
  childHandlers_.clear();
  dialogHandler_.reset();
}

void TacDialogProvider::WndProc(TMessage& message, const TPassOn& passOn) {
  passOn(message);
  // A window made later may get the same handle: it must find no provider of this one.
  if (message.Msg == WM_NCDESTROY) dialog_ = nullptr;
}

}  // namespace sundrel
