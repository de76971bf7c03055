// The skin manager as a component: its properties, the default-manager rule, its hooks, and the
// change of skin from start to end.
#include "skin_manager/skin_manager_win32.h"

#include <algorithm>

#include "framework/application.h"
#include "paint/shared_slots.h"
#include "skin_manager/program_folder_win32.h"
#include "skin_manager/skin_command_win32.h"
#include "skin_manager/skin_hooks_win32.h"

namespace sundrel {

namespace {

// Set by the first manager constructed and by SetIsDefault, and cleared when the default manager
// goes.
TsSkinManager* defaultManager = nullptr;

// Common sections are matched without their spaces; comment lines stay as they are.
std::string WithoutSpaces(std::string line) {
  // Lines starting with ';' keep their spaces, and every other line loses all of them. Example:
  // "Button, Color = 5" becomes "Button,Color=5".
  if (line.empty() || line.front() != ';') line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
  return line;
}

}  // namespace

TsSkinManager* DefaultManager() {
  return defaultManager;
}

void TacBtnEffects::SetEvents(TacBtnEvents events) {
  events_ = events;
  // The global ButtonEvents change only while this effects object's manager is the default.
  if (manager_.IsDefault()) ButtonEvents = events;
}

TsSkinManager::TsSkinManager(TComponent* owner)
    : TComponent(owner), skinDirectory_(kDefaultSkinDirectory), animEffects_(*this), model_(CreateSkinModel()) {
  // Without a factory there is no painter, and every menu call below checks menuPainter_ first.
  if (TMenuPainterFactory makePainter = MenuPainterFactory()) menuPainter_ = makePainter(*this);
  // Later managers do not take the default role or its hooks from the first.
  if (defaultManager == nullptr) BecomeDefault();
}

TsSkinManager::~TsSkinManager() {
  // Clears the default only if it is still this manager.
  if (defaultManager == this) defaultManager = nullptr;
}

void TsSkinManager::BeforeDestruction() {
  TComponent::BeforeDestruction();
  // Switching off removes the skin (or only clears the tables while loading) before the hooks go.
  SetActive(false);
  if (IsDefault()) {
    // Gives up both hooks and leaves no default; no other manager takes over by itself.
    StopBeingDefault();
    defaultManager = nullptr;
  }
}

void TsSkinManager::Loaded() {
  TComponent::Loaded();
  // An empty IcoLineSkin becomes "ICOLINE" once the stored properties are read.
  if (menuSupport_.IcoLineSkin.empty()) menuSupport_.IcoLineSkin = "ICOLINE";
  // Announces again once all stored properties are in place, when the manager is active and a skin
  // is named.
  if (active_ && !skinName_.empty()) AnnounceSkin();
}

bool TsSkinManager::IsDefault() const {
  return defaultManager == this;
}

void TsSkinManager::SetIsDefault(bool isDefault) {
  // false is ignored while any manager is the default. With none, even false makes this one the
  // default, and true on the current default still announces again.
  if (!isDefault && defaultManager != nullptr) return;
  BecomeDefault();
  if (!active_) {
    RemoveSkin();
  } else {
    AnnounceSkin();
    RefreshSkin();
  }
}

void TsSkinManager::BecomeDefault() {
  if (defaultManager == this) return;
  // The hooks belong to the default manager: the one that was it gives them up.
  if (defaultManager != nullptr) defaultManager->StopBeingDefault();
  defaultManager = this;
  // The global button events switch to this manager's settings.
  ButtonEvents = animEffects_.Buttons.Events();
  HookMainWindow();
}

void TsSkinManager::StopBeingDefault() {
  UninstallHook();
  mainWindowHook_.reset();
}

void TsSkinManager::HookMainWindow() {
  // Hooked only once. Without an application object nothing is hooked, and nothing here tries
  // again.
  if (mainWindowHook_ || Application == nullptr) return;
  mainWindowHook_ = std::make_unique<TacMainWindowHook>(
      *Application, [this](TMessage& message) { return HandleMainWindowMessage(message); });
}

bool TsSkinManager::HandleMainWindowMessage(TMessage& message) {
  // A change of the system's visual style must not bring the native look back over the skin.
  if (message.Msg != WM_THEMECHANGED) return false;
  // Answering 0 and true swallows the message, so the window never sees the theme change.
  message.Result = 0;
  return true;
}

void TsSkinManager::InstallHook() {
  // Only the default manager installs the hook, and only once; the hook's constructor throws if
  // the system refuses.
  if (IsDefault() && !skinningHook_) skinningHook_ = std::make_unique<TacSkinningHook>();
}

void TsSkinManager::UninstallHook() {
  skinningHook_.reset();
}

void TsSkinManager::RewireMenus() {
  // Passes the skin's state, so the same call wires menus after a load and unwires them after a
  // removal.
  if (menuPainter_ && IsDefault() && skinnedPopups_) menuPainter_->InitMenus(SkinActive());
}

void TsSkinManager::SetSkinnedPopups(bool skinned) {
  if (skinned == skinnedPopups_) return;
  skinnedPopups_ = skinned;
  // Turning popups off unwires them even while a skin is active, since InitMenus gets false.
  if (menuPainter_ && IsDefault()) menuPainter_->InitMenus(skinned && SkinActive());
}

bool TsSkinManager::RedrawsForms() const {
  return !IsLoading() && Application != nullptr && Application->MainForm() != nullptr;
}

void TsSkinManager::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    ChangeSkin(skinName_);
  } else if (!IsLoading()) {
    RemoveSkin();
  } else {
    // While the component is still loading, switching off only empties the tables and tells no
    // forms.
    ClearTables();
  }
}

void TsSkinManager::ChangeSkin(const std::string& name) {
  skinName_ = name;
  // The name is kept even while inactive, so a later SetActive(true) loads it.
  if (!active_) return;
  if (OnBeforeChange) OnBeforeChange(this);
  {
    SlotScope changing(Shared().SkinChanging, true);
    // The skin counts as inactive until AnnounceSkin switches it on again.
    SetSkinActive(false);
    try {
      LoadNamedSkin();
    } catch (...) {
      // A failed load removes the skin everywhere before the exception goes on, and OnAfterChange
      // is then skipped.
      RemoveSkin();
      throw;
    }
    // LoadInternalSkin turns the manager inactive when no skin exists at all, and then the skin is
    // removed instead of announced.
    if (active_) {
      AnnounceSkin();
    } else {
      RemoveSkin();
    }
  }
  if (OnAfterChange) OnAfterChange(this);
}

void TsSkinManager::ReloadSkin() {
  // Nothing is reloaded while no skin is active; the new setting is kept for the next load.
  if (!SkinActive()) return;
  SlotScope changing(Shared().SkinChanging, true);
  try {
    LoadNamedSkin();
  } catch (...) {
    RemoveSkin();
    throw;
  }
  if (!active_) {
    RemoveSkin();
  } else if (!IsLoading()) {
    // While loading, the tables are rebuilt but the forms are not refreshed.
    RefreshSkin();
  }
}

void TsSkinManager::SetHueOffset(int degrees) {
  // Example: setting 30 twice reloads once, because the second call finds the value unchanged.
  if (degrees == hueOffset_) return;
  hueOffset_ = degrees;
  ReloadSkin();
}

void TsSkinManager::SetSaturation(int percent) {
  if (percent == saturation_) return;
  saturation_ = percent;
  ReloadSkin();
}

void TsSkinManager::SetCommonSections(const std::vector<std::string>& lines) {
  commonSections_.clear();
  // Spaces are stripped as the lines are stored, then the whole skin is loaded again so that they
  // take effect.
  std::transform(lines.begin(), lines.end(), std::back_inserter(commonSections_), WithoutSpaces);
  ChangeSkin(skinName_);
}

void TsSkinManager::SetActiveControl(HWND window) {
  if (window == activeControl_) return;
  const HWND previous = std::exchange(activeControl_, window);
  const auto self = reinterpret_cast<LPARAM>(this);
  // The previous control hears leave before the new one hears enter.
  if (previous != nullptr) SendSkinCommand(previous, SMC_MOUSE_LEAVE, self);
  if (window != nullptr) SendSkinCommand(window, SMC_MOUSE_ENTER, self);
}

std::string TsSkinManager::GetSkinNames(std::vector<std::string>& names, SkinListFilter filter) const {
  // Lists from the unresolved directory together with the program folder, the same inputs that
  // loading resolves from.
  return sundrel::GetSkinNames(names, filter, internalSkins_, skinDirectory_, ProgramFolder());
}

}  // namespace sundrel
