/*
 * Keeps one handler of the requested type on the control's window for as long as the skin data is
 * skinned, and frees it otherwise. The three EnsureScrollHandler overloads differ only in the
 * section they pass; the one for TacScrollWnd also skips controls that are loading or being
 * destroyed.
 */
#include "skinning/handlers/scroll_handler.h"

#include "controls/s_common_data.h"
#include "framework/win_control.h"

namespace sundrel {

namespace {

// Gives nullptr when the owner is not a TWinControl or has no handle yet, and Ensure then frees
// the handler.
HWND ControlWindow(const TsCommonData& skinData) {
  auto* control = dynamic_cast<TWinControl*>(skinData.OwnerControl());
  return control != nullptr && control->HandleAllocated() ? control->Handle() : nullptr;
}

// Frees the handler; answers whether there was one.
template <class Handler>
bool Free(std::unique_ptr<Handler>& handler) {
  if (handler == nullptr) return false;
  FreeHandler(handler);
  return true;
}

template <class Handler>
void Ensure(TsCommonData& skinData, std::unique_ptr<Handler>& handler, const char* section) {
  HWND window = ControlWindow(skinData);
  if (!skinData.IsSkinned() || window == nullptr) {
    Free(handler);
    return;
  }
  // A detached handler, or one bound to a window that has since been recreated, is freed so that a
  // new one is made below.
  if (handler != nullptr && (handler->Detached() || handler->Window() != window)) Free(handler);
  if (handler != nullptr) return;
  handler = std::make_unique<Handler>(window, section, nullptr, &skinData);
  handler->Create(true);
}

}  // namespace

void EnsureScrollHandler(TsCommonData& skinData, std::unique_ptr<TacEditWnd>& handler) {
  Ensure(skinData, handler, "EDIT");
}

void EnsureScrollHandler(TsCommonData& skinData, std::unique_ptr<TacTreeViewWnd>& handler) {
  Ensure(skinData, handler, "EDIT");
}

void EnsureScrollHandler(TsCommonData& skinData, std::unique_ptr<TacScrollWnd>& handler) {
  const auto* control = dynamic_cast<const TComponent*>(skinData.OwnerControl());
  // Returning here leaves any handler exactly as it is, neither freed nor made.
  if (control != nullptr && (control->IsLoading() || control->IsDestroying())) return;
  Ensure(skinData, handler, "");
}

}  // namespace sundrel
