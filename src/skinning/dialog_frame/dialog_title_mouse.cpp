// The dialog's side of the title bar under the mouse: where it hits, how a button that changed
// state reaches the screen, and where the system menu opens.
#include "skin_manager/skin_manager_win32.h"
#include "skinning/dialog_frame/ac_dialog_wnd.h"
#include "skinning/dialog_frame/dialog_border.h"
#include "skinning/frame/frame_geometry.h"
#include "skinning/frame/frame_parts.h"

namespace sundrel {

// Works in window coordinates. Within the rows of the first caption button, the strip from the
// frame's left edge across one small-icon width answers HTSYSMENU, a button answers its own hit
// code, and the rest of that band is HTCAPTION. A maximized window answers -1 within 2 pixels of
// its edge, and anything else is HTNOWHERE.
int TacDialogWnd::TitleHitTest(POINT screen) {
  RECT bounds{};
  GetWindowRect(Window(), &bounds);
  const POINT at{screen.x - bounds.left, screen.y - bounds.top};
  const std::vector<TacCaptionButton> buttons = CaptionButtons();
  if (TitleHeight() > 0 && !buttons.empty()) {
    const TRect& close = buttons.front().Rect;
    if (at.y >= close.Top && at.y <= close.Bottom) {
      const int icon = GetSystemMetrics(SM_CXSMICON);
      if (at.x >= FrameWidth() && at.x <= FrameWidth() + icon) return HTSYSMENU;
      const int hit = CaptionButtonAt(buttons, at.x);
      return hit != HTNOWHERE ? hit : HTCAPTION;
    }
  }
  // The grip cell, and everything right of and below its top-left corner, answers HTBOTTOMRIGHT.
  if (TRect grip{}; GripCell(grip) && at.x >= grip.Left && at.y >= grip.Top) return HTBOTTOMRIGHT;
  if (IsZoomed(Window())) {
    RECT inner = bounds;
    InflateRect(&inner, -2, -2);
    if (!PtInRect(&inner, screen)) return -1;
  }
  return HTNOWHERE;
}

void TacDialogWnd::SystemHitTest(TMessage& message, const TPassOn& passOn) {
  TacScrollWnd::SkinnedWndProc(message, passOn);
}

void TacDialogWnd::UpdateSystemMenu() {
  systemMenu_->UpdateItems();
}

bool TacDialogWnd::CanToggleMaximized() {
  return systemMenu_->CanMaximize() || systemMenu_->CanRestore();
}

void TacDialogWnd::ButtonCommandDone(int hitCode) {
  if (hitCode == HTHELP) RepaintFrame();
}

// A maximized dialog that isn't active is activated before the click is kept from the system.
bool TacDialogWnd::KeepsCaptionClick() {
  // A maximized dialog stays where it is.
  if (!IsZoomed(Window())) return false;
  if (GetActiveWindow() != Window()) SetActiveWindow(Window());
  return true;
}

void TacDialogWnd::ShowSystemMenu(int x, int y) {
  SetHotButton(0);
  systemMenu_->UpdateItems();
  HandSystemMenuToPainter(SkinManager(), *systemMenu_);
  systemMenu_->Popup(x, y);
}

// The menu opens at the frame's inner left corner, one small-icon height below the title's top
// edge.
void TacDialogWnd::ShowSystemMenuUnderIcon() {
  RECT bounds{};
  GetWindowRect(Window(), &bounds);
  ShowSystemMenu(bounds.left + FrameWidth(), bounds.top + FrameHeight() + GetSystemMetrics(SM_CYSMICON));
}

}  // namespace sundrel
