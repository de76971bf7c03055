/*
 * Tracks the mouse over a skinned title bar: which caption button is hot, whether it is pressed,
 * and the clicks and system commands that follow. HandleMouse takes the window's messages. Hit
 * testing sets the hot button, and a down on an enabled button presses it and captures the mouse.
 * The matching up (non-client, or client while captured) releases it and clicks only if the
 * pointer is still over that button. Each state change repaints the affected buttons alone where
 * possible, else the whole frame.
 */
#include "skinning/frame/title_bar_mouse.h"

#include <windowsx.h>

#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

namespace {

bool IsSystemButton(int hitCode) {
  return hitCode == HTCLOSE || hitCode == HTMAXBUTTON || hitCode == HTMINBUTTON || hitCode == HTHELP;
}

POINT PointOf(LPARAM lParam) {
  // The sign is kept, since screen coordinates can be negative on a monitor left of or above the
  // primary one.
  return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

bool TacTitleBarMouse::IsButton(int hitCode) {
  // Extra title buttons are recognised by hit codes from kTitleButtonHitBase up.
  return IsSystemButton(hitCode) || hitCode >= kTitleButtonHitBase;
}

int TacTitleBarMouse::ButtonState(int hitCode) const {
  // 0 normal, 1 hot, 2 pressed; only the hot button has a non-zero state.
  if (hitCode != hotButton_) return 0;
  return pressed_ ? 2 : 1;
}

void TacTitleBarMouse::SetHotButton(int hitCode) {
  // Nothing repaints when nothing changes, but a pressed hot button is still dropped back to
  // merely hot.
  if (hitCode == hotButton_ && !pressed_) return;
  const int previous = hotButton_;
  hotButton_ = hitCode;
  pressed_ = false;
  ButtonsChanged(previous, hitCode);
}

void TacTitleBarMouse::PressButton(int hitCode) {
  const int previous = hotButton_;
  hotButton_ = hitCode;
  pressed_ = true;
  // The capture keeps the button-up coming to this window even if the mouse leaves it.
  SetCapture(TitleBarWindow());
  ButtonsChanged(previous, hitCode);
}

void TacTitleBarMouse::ForgetButtons() {
  // Clears the state without any repaint.
  hotButton_ = 0;
  pressed_ = false;
}

void TacTitleBarMouse::ButtonsChanged(int previous, int current) {
  bool alone = true;
  if (IsButton(previous) && previous != current) alone = RepaintButtonAlone(previous);
  if (alone && IsButton(current)) alone = RepaintButtonAlone(current);
  // The old button repaints first, then the new one; once either cannot repaint alone, the whole
  // frame is repainted instead.
  if (!alone) RepaintWholeFrame();
}

void TacTitleBarMouse::ReleaseButton(POINT screen) {
  // Hot and pressed are read before SetHotButton(0) clears them.
  const int pressed = hotButton_;
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (GetCapture() == TitleBarWindow()) ReleaseCapture();
  SetHotButton(0);
  // Where the mouse is now decides, whatever keys are held: a release off the button does nothing.
  if (wasPressed && TitleHitTest(screen) == pressed) ClickButton(pressed, screen);
}

void TacTitleBarMouse::SystemCommand(WPARAM command) {
  SendMessageW(TitleBarWindow(), WM_SYSCOMMAND, command, 0);
}

void TacTitleBarMouse::ClickButton(int hitCode, POINT screen) {
  const HWND window = TitleBarWindow();
  switch (hitCode) {
    case HTMINBUTTON:
      SystemCommand(IsIconic(window) ? SC_RESTORE : SC_MINIMIZE);
      break;
    case HTMAXBUTTON:
      SystemCommand(IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE);
      break;
    case HTCLOSE:
      // Posted: the window may be gone by the time the close has run.
      PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    case HTHELP:
      SystemCommand(SC_CONTEXTHELP);
      break;
    default:
      // Extra buttons return here, with no menu refresh.
      ExtraButtonClicked(hitCode, screen);
      return;
  }
  // The command may have destroyed the window; nothing more is done then.
  if (!IsWindow(window)) return;
  UpdateSystemMenu();
  ButtonCommandDone(hitCode);
}

bool TacTitleBarMouse::ButtonDown(TMessage& message) {
  const int hit = static_cast<int>(message.WParam);
  const HWND window = TitleBarWindow();
  if (hit == HTSYSMENU) {
    ShowSystemMenuUnderIcon();
    return true;
  }
  if (IsButton(hit)) {
    // A button whose command is not available now cannot be pressed.
    for (const TacCaptionButton& button : CaptionButtons()) {
      if (button.HitCode != hit || !button.Enabled) continue;
      PressButton(hit);
      ExtraButtonDown(hit, PointOf(message.LParam));
      break;
    }
    // The press is taken even when no enabled button matched, so the system never acts on it.
    return true;
  }
  if (hit == HTCAPTION && IsIconic(window)) {
    // An iconic window is moved by dragging its caption, via SC_MOVE with HTCAPTION in the low
    // bits.
    SendMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, message.LParam);
    return true;
  }
  // Other caption presses go to the system unless KeepsCaptionClick holds; anything else is passed
  // on.
  return hit == HTCAPTION && KeepsCaptionClick();
}

void TacTitleBarMouse::DoubleClick(TMessage& message, const TPassOn& passOn) {
  const HWND window = TitleBarWindow();
  switch (message.WParam) {
    case HTCAPTION:
      if (!CanToggleMaximized()) return;
      // Restores an iconic or maximized window and maximizes any other.
      SystemCommand(IsIconic(window) || IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE);
      if (IsWindow(window)) UpdateSystemMenu();
      return;
    case HTSYSMENU:
      // Double-clicking the icon closes the window, posted just as the close button does.
      PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    default:
      OtherDoubleClick(message, passOn);
  }
}

void TacTitleBarMouse::TrackLeave() {
  if (trackingLeave_) return;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, TitleBarWindow(), 0};
  // One request per leave: trackingLeave_ is cleared when a leave arrives, so the next move asks
  // again.
  trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

bool TacTitleBarMouse::HandleMouse(TMessage& message, const TPassOn& passOn) {
  const HWND window = TitleBarWindow();
  switch (message.Msg) {
    case WM_NCHITTEST: {
      const int hit = TitleHitTest(PointOf(message.LParam));
      // While a button is pressed the hot button stays put, so moving off it does not unpress it.
      if (!pressed_) SetHotButton(IsButton(hit) ? hit : 0);
      if (hit != HTNOWHERE && hit != HTCAPTION) {
        message.Result = hit;
        return true;
      }
      SystemHitTest(message, passOn);
      // The system still places its own buttons where the style once named them; none is there now.
      const auto system = static_cast<int>(message.Result);
      // A system button or icon answer would let the system act on it, so it becomes plain
      // caption.
      if (IsSystemButton(system) || system == HTSYSMENU) message.Result = HTCAPTION;
      return true;
    }
    case WM_NCLBUTTONDOWN:
      return ButtonDown(message);
    case WM_NCLBUTTONUP:
      // A pressed button is released wherever the up lands.
      if (pressed_) {
        ReleaseButton(PointOf(message.LParam));
        return true;
      }
      // An up over a button without a press only clears the hot state; other ups go to the system.
      if (!IsButton(static_cast<int>(message.WParam))) return false;
      SetHotButton(0);
      return true;
    case WM_LBUTTONUP:
      // The button-up of a press on the title bar comes here while the window holds the mouse.
      if (!pressed_) return false;
      {
        POINT at = PointOf(message.LParam);
        ClientToScreen(window, &at);
        ReleaseButton(at);
      }
      return true;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window drops the press with no click.
      if (pressed_ && reinterpret_cast<HWND>(message.LParam) != window) SetHotButton(0);
      return false;
    case WM_MOUSEMOVE:
      // A move over the client area with no press clears the manager's active control.
      if (TsSkinManager* manager = TitleBarManager(); manager != nullptr && !pressed_ && IsWindowEnabled(window)) {
        manager->SetActiveControl(nullptr);
      }
      return false;
    case WM_NCLBUTTONDBLCLK:
      DoubleClick(message, passOn);
      return true;
    case WM_NCRBUTTONDOWN:
      // Taking the right-down on caption or icon lets the right-up show the skinned menu in place
      // of the system's.
      return message.WParam == HTCAPTION || message.WParam == HTSYSMENU;
    case WM_NCRBUTTONUP:
      if (message.WParam != HTCAPTION && message.WParam != HTSYSMENU) return false;
      ShowSystemMenu(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
      return true;
    case WM_NCMOUSEMOVE:
      TrackLeave();
      return false;
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      // Leaving the frame clears the hot button unless one is pressed; the capture then still gets
      // the up.
      if (!pressed_) SetHotButton(0);
      return false;
    default:
      return false;
  }
}

}  // namespace sundrel
