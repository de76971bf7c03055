#include "skinning/auto/auto_skinning.h"

#include <algorithm>
#include <string>

#include "skin_manager/skin_command_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/auto/ac_provider.h"
#include "skinning/auto/window_class_name.h"
#include "skinning/frame/title_cover.h"

namespace sundrel {

namespace {

bool SameClass(const std::wstring& a, const wchar_t* b) {
  return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

TCustomForm* FrameworkForm(HWND window) {
  for (TCustomForm* form : Forms()) {
    if (form->HandleAllocated() && form->Handle() == window) return form;
  }
  return nullptr;
}

bool HasToolBar(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (SameClass(WindowClassName(child), L"ToolbarWindow32") || HasToolBar(child)) return true;
  }
  return false;
}

// A box that a skinned file dialog raises over itself (replace the file?) stays native; a second
// file dialog (it has a tool bar) is skinned.
bool RaisedOverSkinnedDialog(HWND window) {
  const auto& entries = ProviderList();
  const bool dialogShown = std::any_of(entries.begin(), entries.end(), [](const TacProviderEntry* entry) {
    return entry->ServesDialog() && entry->ProvidedWindow() != nullptr && IsWindowVisible(entry->ProvidedWindow());
  });
  return dialogShown && !HasToolBar(window);
}

void SkinForm(TCustomForm& form, const std::wstring& className, TacSkinningRules rules) {
  const bool messageForm = className == L"TMessageForm";
  const bool wanted =
      messageForm ? (rules & srStdDialogs) != 0 : (rules & srStdForms) != 0 && form.Tag() != kNotSkinnedTag;
  if (!wanted) return;
  auto* provider = new TacProvider(form);
  provider->AttachForm(!messageForm);
}

// Whether the window is still to be skinned: there is a default manager, and neither a skin nor
// a provider answers for the window yet.
bool AwaitsSkin(HWND window) {
  // The system also tells of an activation of no window at all (the last active one went).
  if (DefaultManager() == nullptr || !IsWindow(window) || SendSkinCommand(window, SMC_IS_SKINNED) == 1 ||
      ProviderOf(window) != nullptr) {
    return false;
  }
  const std::wstring className = WindowClassName(window);
  return className != L"TApplication" && className != L"TQRStandardPreview";
}

// A window of the system that the rules let be skinned gets a dialog provider, idle until a
// skinner takes it over.
std::unique_ptr<TacDialogProvider> DialogProvider(HWND window) {
  if ((DefaultManager()->SkinningRules() & srStdDialogs) == 0 || RaisedOverSkinnedDialog(window)) return nullptr;
  return std::make_unique<TacDialogProvider>(window);
}

}  // namespace

std::unique_ptr<TWindowHandler> SkinOnActivation(HWND window) {
  if (!AwaitsSkin(window)) return nullptr;
  if (TCustomForm* form = FrameworkForm(window)) {
    SkinForm(*form, WindowClassName(window), DefaultManager()->SkinningRules());
    return nullptr;
  }
  return DialogProvider(window);
}

THandlerFactory DialogSkinningFactory(TacDialogSkinner skinner) {
  return [skinner = std::move(skinner)](HWND window) -> std::unique_ptr<TWindowHandler> {
    if (!AwaitsSkin(window)) return nullptr;
    std::unique_ptr<TacDialogProvider> provider = DialogProvider(window);
    if (provider == nullptr || !skinner(*provider)) return nullptr;
    return provider;
  };
}

TRemovalToken SkinWindowsAutomatically() {
  return RegisterHandlerFactory(L"", THandlerMoment::Activated, &SkinOnActivation);
}

}  // namespace sundrel
