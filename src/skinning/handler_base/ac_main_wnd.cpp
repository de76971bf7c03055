/*
 * Keeps a handler tied to its window: the constructor picks the skin data and manager, and Create
 * saves the native look, sets the property that Find reads and attaches. Detach, Retire or the
 * window's destruction undo this once, guarded by detached_. Every message passes WndProc, whose
 * skinned and unskinned routines both end in HandleBaseMessage. Handlers freed during one of their
 * messages wait in a parked list until they are no longer Busy.
 */
#include "skinning/handler_base/ac_main_wnd.h"

#include <vector>

#include "base/utf.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "controls/visual_themes.h"
#include "framework/win_control.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

namespace {

// Handlers freed while one of their messages was running: detached, and freed at the next
// chance once the message is over.
std::vector<std::unique_ptr<TacMainWnd>>& Parked() {
  // Owns each parked handler until FreeParked finds it no longer Busy.
  static std::vector<std::unique_ptr<TacMainWnd>> parked;
  return parked;
}

void FreeParked() {
  auto& parked = Parked();
  // Runs at each construction and each FreeHandler call, so a parked handler lives until the next
  // of these after its message ends.
  std::erase_if(parked, [](const std::unique_ptr<TacMainWnd>& handler) { return !handler->Busy(); });
}

}  // namespace

TacMainWnd::TacMainWnd(HWND window, const std::string& sectionName, TsSkinManager* manager, TsCommonData* skinData)
    : window_(window), skinData_(skinData), skinManager_(manager) {
  FreeParked();
  if (skinData_ == nullptr) {
    ownSkinData_ = std::make_unique<TsCommonData>(nullptr, true);
    skinData_ = ownSkinData_.get();
    if (manager != nullptr) skinData_->SetSkinManager(manager);
  }
  if (skinManager_ == nullptr) skinManager_ = skinData_->GetSkinManager();
  // Given data keeps a section it already has; the handler's own data always takes sectionName.
  if (skinData_->SkinSection().empty() || OwnsSkinData()) skinData_->SetSkinSection(sectionName);
  if (OwnsSkinData()) skinData_->UpdateIndexes();
}

TacMainWnd::~TacMainWnd() {
  Retire();
}

bool TacMainWnd::ManagerActive() const {
  const TsSkinManager* manager = SkinManager();
  return skinData_ != nullptr && manager != nullptr && !manager->IsDestroying() && manager->SkinData().Active;
}

bool TacMainWnd::Skinned() const {
  return ManagerActive() && skinData_->IsSkinned(true);
}

TsSkinManager* TacMainWnd::SkinManager() const {
  return skinManager_ != nullptr ? skinManager_ : (skinData_ != nullptr ? skinData_->GetSkinManager() : nullptr);
}

TControl* TacMainWnd::OwnerControl() const {
  return skinData_ != nullptr ? skinData_->OwnerControl() : nullptr;
}

void TacMainWnd::Create(bool refreshFrame, TacHandlerHost host) {
  // The visual style is switched off for every section but DIALOG, and themeSwitchedOff_ records
  // this so that Retire restores it only then.
  if (skinData_->SkinSection() != "DIALOG") {
    SwitchOffWindowTheme(window_);
    themeSwitchedOff_ = true;
  }
  host_ = host;
  // Native values are saved before anything is skinned, and paramsApplied_ is reset so
  // ApplySkinParamsOnce runs again.
  SaveNativeParams();
  paramsApplied_ = false;
  ReadCaption();
  BeforeAttach();
  AttachWindow();
  if (refreshFrame) {
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

void TacMainWnd::AttachWindow() {
  detached_ = false;
  // The property is set before the hook so that Find answers from the first intercepted message.
  SetPropW(window_, kHandlerProperty, this);
  // A control's own data: its message method is hooked, so the handler also sees what is handed
  // to the control directly. Otherwise the window is subclassed (or its framework control hooked).
  auto* control = dynamic_cast<TWinControl*>(OwnerControl());
  // The control's hooks are used only when its live handle is this very window; otherwise the
  // window itself is subclassed.
  if (control != nullptr && control->HandleAllocated() && control->Handle() == window_) {
    TWindowHandler::Attach(*control);
  } else {
    TWindowHandler::Attach(window_);
  }
}

TacMainWnd* TacMainWnd::Find(HWND window) {
  return window != nullptr ? static_cast<TacMainWnd*>(GetPropW(window, kHandlerProperty)) : nullptr;
}

void TacMainWnd::RemoveInterception() {
  TWindowHandler::Detach();
  // The property is removed only while it still names this handler, so a handler attached later to
  // the same window keeps its own.
  if (IsWindow(window_) && GetPropW(window_, kHandlerProperty) == this) RemovePropW(window_, kHandlerProperty);
}

void TacMainWnd::Detach(bool refreshFrame) {
  if (detached_) return;
  RemoveInterception();
  const bool windowLives = IsWindow(window_);
  // A destroyed window is not touched, but AfterDetach still runs to free what the handler holds.
  if (windowLives) RestoreNativeParams();
  AfterDetach();
  if (windowLives && IsWindowVisible(window_)) {
    if (refreshFrame) {
      SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else {
      // Without a frame recalculation only the nonclient area is repainted, wParam 1 standing for
      // the whole frame.
      SendMessageW(window_, WM_NCPAINT, 1, 0);
    }
  }
  detached_ = true;
}

void TacMainWnd::Retire() {
  // Unlike Detach, also gives back the visual style and repaints nothing; an already detached
  // handler only drops its manager.
  if (!detached_) {
    RemoveInterception();
    if (IsWindow(window_)) {
      if (themeSwitchedOff_) RestoreWindowTheme(window_);
      RestoreNativeParams();
    }
    AfterDetach();
    detached_ = true;
  }
  skinManager_ = nullptr;
}

void TacMainWnd::WindowGoing() {
  if (detached_) return;
  RemoveInterception();
  AfterDetach();
  detached_ = true;
}

void TacMainWnd::RepaintNow() const {
  SendMessageW(window_, WM_PAINT, 0, 0);
}

void TacMainWnd::ReadCaption() {
  const int length = GetWindowTextLengthW(window_);
  // One extra character for the terminator, then cut to what was copied: a length of 5 gives a
  // 6-character buffer cut back to 5, and a failed copy leaves it empty.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window_, text.data(), length + 1)));
  caption_ = FromWide(text);
}

void TacMainWnd::TrackHover() {
  TsSkinManager* manager = DefaultManager();
  if (manager == nullptr || !IsWindowEnabled(window_)) return;
  if (manager->ActiveControl() != window_) manager->SetActiveControl(window_);
}

bool TacMainWnd::HandleSkinCommand(TMessage& message, const TPassOn& passOn) {
  // own: the command came from this handler's manager; most commands from other managers pass
  // untouched.
  const bool own = message.LParam != 0 && reinterpret_cast<TsSkinManager*>(message.LParam) == SkinManager();
  switch (SkinCommandCode(message.WParam)) {
    case SMC_SKIN_SET:
      // Answers false so the window's own code also hears of the new skin.
      if (!own) return false;
      skinData_->UpdateIndexes();
      return false;
    case SMC_SKIN_REMOVED:
      if (own) RestoreNativeParams();
      return false;
    case SMC_REFRESH:
      if (!own) return false;
      skinData_->UpdateIndexes();
      RepaintNow();
      return true;
    case SMC_GET_CACHE:
    case SMC_GET_APPLICATION:
      skinData_->HandleMessage(message);
      return true;
    case SMC_IS_SKINNED:
      message.LParam = 1;
      message.Result = 1;
      return true;
    case SMC_PARENT_UPDATED:
      // Only a window whose painting was put off is redrawn at once, with its children and frame.
      if (!skinData_->PaintDeferred()) return false;
      skinData_->SetPaintDeferred(false);
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
      return true;
    case SMC_GET_BG_CHANGED:
      // The window answers first, then the handler forces 1 when its own picture is stale or its
      // paint deferred: a window answering 0 with a stale picture gives 1.
      passOn(message);
      message.LParam = (skinData_->PictureStale() || skinData_->PaintDeferred()) ? 1 : message.LParam;
      return true;
    case SMC_GET_BG_KIND:
    case SMC_GET_COLOR:
      return OwnerControl() != nullptr && skinData_->HandleMessage(message);
    case SMC_PREPARE_CACHE:
      PrepareBackground(false);
      return false;
    default:
      return false;
  }
}

void TacMainWnd::WndProc(TMessage& message, const TPassOn& passOn) {
  if (!detached_ && Skinned()) {
    SkinnedWndProc(message, passOn);
  } else {
    UnskinnedWndProc(message, passOn);
  }
}

void TacMainWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  HandleBaseMessage(message, passOn);
}

void TacMainWnd::UnskinnedWndProc(TMessage& message, const TPassOn& passOn) {
  HandleBaseMessage(message, passOn);
}

void TacMainWnd::HandleBaseMessage(TMessage& message, const TPassOn& passOn) {
  switch (message.Msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
      WindowGoing();
      // The handler lets go first, and the window still gets the message.
      passOn(message);
      return;
    case WM_UPDATEUISTATE:
      return;
    case WM_PRINT:
      // The print's device context goes on as WM_PAINT's wParam, so printing uses the handler's
      // painting.
      message.Result = SendMessageW(window_, WM_PAINT, message.WParam, message.LParam);
      return;
    case WM_SETTEXT:
      // Passed on first, so the window already holds the new text when it is read.
      passOn(message);
      ReadCaption();
      return;
    case WM_SIZE:
      if (skinData_ != nullptr) skinData_->MarkPictureStale();
      break;
    case WM_MOUSEMOVE:
      TrackHover();
      break;
    case SM_SKINCMD:
      if (ManagerActive() && HandleSkinCommand(message, passOn)) return;
      break;
    default:
      break;
  }
  passOn(message);
}

void FreeHandler(std::unique_ptr<TacMainWnd> handler) {
  FreeParked();
  if (handler == nullptr) return;
  // Not Busy: the handler is freed as the parameter goes out of scope.
  if (!handler->Busy()) return;  // freed here, on leaving
  handler->Detach(false);
  Parked().push_back(std::move(handler));
}

}  // namespace sundrel
