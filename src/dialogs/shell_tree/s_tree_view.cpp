/*
 * A tree view tied into the skin. Its skin data is plugged into the message hooks, a bound label
 * follows its messages, and a scroll handler is kept for it. WndProc first offers skin commands to
 * HandleSkinCommand, which swallows the ones it handles. Every other message goes to the tree
 * view, after which AfterMessage keeps the image list's background in step with the control
 * colour, but only while Ready holds. Removing the skin frees the scroll handler, and destroying
 * the window sets the image list back to transparent drawing.
 */
#include "dialogs/shell_tree/s_tree_view.h"

#include "controls/control_kinds.h"
#include "skin_manager/skin_command_win32.h"
#include "skinning/handlers/ac_base_wnd.h"
#include "skinning/handlers/scroll_handler.h"

namespace sundrel {

TsTreeView::TsTreeView(TComponent* owner) : TTreeView(owner), skinData_(this, true), boundLabel_(this, &skinData_) {
  skinData_.ControlKind = kKindTreeView;
  skinHook_ = skinData_.PlugInto(MessageHooks());
  skinData_.Loaded();
}

TsTreeView::~TsTreeView() {
  FreeHandler(scrollHandler_);
}

void TsTreeView::CreateParams(TCreateParams& params) const {
  TTreeView::CreateParams(params);
  // The window is created from the common-controls tree view class.
  params.WinClassName = WC_TREEVIEWW;
}

void TsTreeView::CreateWnd() {
  TTreeView::CreateWnd();
  // A window made anew (a style that only creation takes) needs a handler of its own.
  if (!IsLoading()) EnsureScrollHandler();
}

void TsTreeView::Loaded() {
  TTreeView::Loaded();
  skinData_.Loaded();
  EnsureScrollHandler();
}

bool TsTreeView::Ready() {
  // AfterMessage runs only when the window exists, has a parent, and is neither loading nor being
  // destroyed.
  return HandleAllocated() && Parent() != nullptr && !IsLoading() && !IsDestroying();
}

void TsTreeView::EnsureScrollHandler() {
  sundrel::EnsureScrollHandler(skinData_, scrollHandler_);
}

void TsTreeView::MatchImagesToColor() {
  // The image list's background is set to the control colour resolved to RGB, so icons are drawn
  // over that solid colour.
  if (Images() != nullptr) ImageList_SetBkColor(Images(), ColorToRGB(Color()));
}

void TsTreeView::WindowDestroying() {
  // The image list may be shared (the system's): it goes back to drawing its icons transparently.
  if (Images() != nullptr) ImageList_SetBkColor(Images(), CLR_NONE);
  TTreeView::WindowDestroying();
}

bool TsTreeView::HandleSkinCommand(TMessage& message) {
  // A command counts as this control's own only when LParam is non-zero and names this control's
  // skin manager.
  const bool own =
      message.LParam != 0 && reinterpret_cast<TsSkinManager*>(message.LParam) == skinData_.GetSkinManager();
  switch (SkinCommandCode(message.WParam)) {
    case SMC_SKIN_SET:
      // An own SMC_SKIN_SET is swallowed without further work.
      return own;
    case SMC_SKIN_REMOVED:
      if (!own) return false;
      // The handler may be passing this very message on: it goes once the message is over.
      FreeHandler(scrollHandler_);
      MatchImagesToColor();
      if (HandleAllocated()) Invalidate();
      return true;
    case SMC_REFRESH:
      if (!own) return false;
      EnsureScrollHandler();
      MatchImagesToColor();
      if (HandleAllocated()) Invalidate();
      return true;
    case SMC_PARENT_UPDATED:
      // Only a control that must rebuild stops deferring paint and redraws its frame and client
      // area, not its children. The command is swallowed either way.
      if (skinData_.MustRebuild()) {
        skinData_.SetPaintDeferred(false);
        if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
      }
      return true;
    default:
      // Other codes return false and go on to the tree view's own WndProc.
      return false;
  }
}

void TsTreeView::AfterMessage(const TMessage& message) {
  switch (message.Msg) {
    case WM_NCPAINT:
    case CM_COLORCHANGED:
      // After non-client painting or a colour change, the image list's background is matched to
      // the colour again.
      MatchImagesToColor();
      return;
    case CM_VISIBLECHANGED:
      // A visibility change marks the stored picture stale and makes sure a scroll handler exists.
      skinData_.MarkPictureStale();
      EnsureScrollHandler();
      MatchImagesToColor();
      return;
    default:
      return;
  }
}

void TsTreeView::WndProc(TMessage& message) {
  if (message.Msg == SM_SKINCMD && HandleSkinCommand(message)) return;
  TTreeView::WndProc(message);
  if (Ready()) AfterMessage(message);
  // The bound label sees every message except skin commands that HandleSkinCommand has swallowed.
  boundLabel_.FollowOwner(message);
}

}  // namespace sundrel
