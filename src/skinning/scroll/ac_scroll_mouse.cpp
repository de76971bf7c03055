// The mouse on a skinned bar: arrow and track presses that repeat on timers, thumb dragging,
// release, and the hover poll that lights the part under the mouse.
#include <algorithm>
#include <utility>

#include "base/handles_win32.h"
#include "controls/skin_utilities.h"
#include "skinning/scroll/ac_scroll_wnd.h"

namespace sundrel {

namespace {

bool Contains(const RECT& r, POINT point) {
  return PtInRect(&r, point) != FALSE;
}

}  // namespace

// Stores the press in the shared tracking record, all in screen coordinates. It returns false only
// when the point misses every part, so the caller passes the click on. A thumb press always
// captures the mouse, but it starts a drag only on an active bar. Any other part captures the
// mouse and starts the repeat.
bool TacScrollWnd::Press(TacScrollBar& bar, POINT point) {
  TacScrollTracking& tracking = ScrollTracking();
  // The info is read first, so the hit test and the thumb geometry use the window's current range.
  bar.ReadInfo(Window());
  tracking.TrackWindow = Window();
  tracking.ScrollMsg = bar.Vertical() ? WM_VSCROLL : WM_HSCROLL;
  tracking.PressBar = bar.Kind;
  tracking.PressPortion = HitTestBar(bar, point);
  tracking.LastMouse = point;
  tracking.LastMovePortion = tracking.PressPortion;
  switch (tracking.PressPortion) {
    case spNone:
      return false;
    case spThumb: {
      SetCapture(Window());
      if (!BarIsActive(bar)) return true;
      const TRect r = BarRect(bar);
      const TacThumb thumb =
          ThumbGeometry(bar.Range(), bar.Vertical() ? r.Height() : r.Width(), bar.PlainArrow(), bar.MinThumb);
      const int start = bar.Vertical() ? r.Top : r.Left;
      tracking.ThumbSize = thumb.Size;
      tracking.ThumbPos = start + thumb.Start;
      tracking.ThumbBounds = RECT{r.Left, r.Top, r.Right, r.Bottom};
      // Example: the thumb starts at 120 and the press is at 130, so the offset is 10. A later
      // move to 200 asks for the thumb at 190, keeping the grabbed spot under the cursor.
      tracking.ThumbGrabOffset = (bar.Vertical() ? point.y : point.x) - tracking.ThumbPos;
      // Starting at the current position means a drag that does not move the thumb sends nothing.
      tracking.LastTrackPos = bar.Info.nPos;
      bar.Info.nTrackPos = bar.Info.nPos;
      RepaintBar(bar, spThumb);
      ThumbDragging = true;
      return true;
    }
    default:
      SetCapture(Window());
      StartRepeating(bar, point);
      return true;
  }
}

// Lights the part that was pressed and scrolls once at once. It then arms the one-shot first
// delay, and TimerTick replaces that with the periodic repeat.
void TacScrollWnd::StartRepeating(TacScrollBar& bar, POINT point) {
  if (!BarIsActive(bar)) return;
  TacScrollTracking& tracking = ScrollTracking();
  tracking.ShownPortion = HitTestBar(bar, point);
  RepaintBar(bar, tracking.ShownPortion);
  // The pressed portion is passed as the scroll request code.
  SendScrollMessage(tracking.ScrollMsg, tracking.PressPortion, 0);
  tracking.ShownPortion = tracking.PressPortion;
  SetTimer(Window(), kFirstRepeatTimer, kFirstRepeatDelay, nullptr);
  tracking.RepeatTimer = kFirstRepeatTimer;
}

// The first-delay timer fires once and hands over to the repeat timer, unless the press has
// already ended. Any id other than the two repeat timers is treated as the hover poll.
void TacScrollWnd::TimerTick(UINT_PTR id) {
  TacScrollTracking& tracking = ScrollTracking();
  switch (id) {
    case kFirstRepeatTimer:
      KillTimer(Window(), kFirstRepeatTimer);
      if (tracking.PressPortion == spNone) return;
      SetTimer(Window(), kRepeatTimer, kRepeatInterval, nullptr);
      tracking.RepeatTimer = kRepeatTimer;
      return;
    case kRepeatTimer:
      if (tracking.PressPortion == spNone || tracking.TrackWindow != Window()) {
        KillTimer(Window(), kRepeatTimer);
        return;
      }
      // The mouse point is hit-tested again at each tick, because the thumb moves under a mouse
      // that is held still. Once the pressed part is no longer under the mouse, ShownPortion
      // becomes spNone and the scrolling pauses.
      MouseMove(tracking.LastMouse);
      if (tracking.ShownPortion != spNone) SendScrollMessage(tracking.ScrollMsg, tracking.ShownPortion, 0);
      return;
    default:
      HoverTick();
      return;
  }
}

// The point is in screen coordinates. A thumb drag takes every move; otherwise the move matters
// only while a bar is pressed.
void TacScrollWnd::MouseMove(POINT point) {
  TacScrollTracking& tracking = ScrollTracking();
  tracking.LastMouse = point;
  if (ThumbDragging) {
    DragThumb(point);
    return;
  }
  if (tracking.PressBar < 0) return;
  TacScrollBar& bar = *Bar(tracking.PressBar);
  const int portion = HitTestBar(bar, point);
  // Only arrow and track presses light up, and only while the mouse stays on the part that was
  // pressed.
  if (tracking.PressPortion >= spFirstArrow && tracking.PressPortion <= spTrackAfter) {
    tracking.ShownPortion = portion == tracking.PressPortion ? tracking.PressPortion : spNone;
  }
  // The bar is repainted only when the part under the mouse changes, not on every move.
  if (portion != tracking.LastMovePortion) RepaintBar(bar, tracking.ShownPortion);
  tracking.LastMovePortion = portion;
}

// Clamps the thumb between the end of the first arrow and the start of the second, minus the
// thumb's size. Example: bounds from 0 to 200, arrows of 17 and a thumb of 30 give a range of 17
// to 153. The thumb is painted at once, but a scroll is sent only when the mapped position
// changes.
void TacScrollWnd::DragThumb(POINT point) {
  TacScrollTracking& tracking = ScrollTracking();
  TacScrollBar& bar = *Bar(tracking.PressBar);
  const bool vertical = bar.Vertical();
  const RECT& bounds = tracking.ThumbBounds;
  const int trackStart = (vertical ? bounds.top : bounds.left) + bar.PlainArrow();
  const int trackEnd = (vertical ? bounds.bottom : bounds.right) - bar.PlainArrow();
  const int wanted = (vertical ? point.y : point.x) - tracking.ThumbGrabOffset;
  const int x = std::max(trackStart, std::min(wanted, trackEnd - tracking.ThumbSize));
  {
    RECT window{};
    GetWindowRect(Window(), &window);
    // The drawing context covers the whole window, so the bar's screen rectangle is moved into
    // window coordinates.
    const TRect r{bounds.left - window.left, bounds.top - window.top, bounds.right - window.left,
                  bounds.bottom - window.top};
    WholeWindowDC dc(Window());
    // The thumb offset is given from the bar's own start.
    DrawBar(bar, dc.get(), r, x - (vertical ? bounds.top : bounds.left), spThumb, true);
  }
  const int position = DragPosition(bar.Range(), x - trackStart, trackEnd - trackStart, tracking.ThumbSize);
  if (position == tracking.LastTrackPos) return;
  bar.Info.nTrackPos = position;
  tracking.LastTrackPos = position;
  SendScrollMessage(tracking.ScrollMsg, SB_THUMBTRACK, position);
}

// Returns false when this window holds no press. Arrow and track presses stop their timers, and a
// thumb drag reports its final position. Any other portion resets the whole record and sends
// nothing. Only the press fields are cleared afterwards, so hover state survives.
bool TacScrollWnd::Release() {
  TacScrollTracking& tracking = ScrollTracking();
  if (tracking.PressPortion == spNone || tracking.TrackWindow != Window()) return false;
  if (GetCapture() == Window() && !KeepsCaptureAfterBarRelease()) ReleaseCapture();
  const int portion = tracking.PressPortion;
  if (portion >= spFirstArrow && portion <= spTrackAfter) {
    KillTimer(Window(), kFirstRepeatTimer);
    KillTimer(Window(), kRepeatTimer);
  } else if (portion != spThumb) {
    // This reset also clears the hover fields and TrackWindow.
    tracking = TacScrollTracking();
    return true;
  }
  if (ThumbDragging) {
    ThumbDragging = false;
    SendScrollMessage(tracking.ScrollMsg, SB_THUMBPOSITION, tracking.LastTrackPos);
  }
  SendScrollMessage(tracking.ScrollMsg, SB_ENDSCROLL, 0);
  const int bar = tracking.PressBar;
  tracking.PressPortion = tracking.ShownPortion = spNone;
  tracking.RepeatTimer = 0;
  tracking.ScrollMsg = 0;
  tracking.PressBar = -1;
  // The bar is repainted only if it is still found.
  if (TacScrollBar* pressed = Bar(bar)) RepaintBar(*pressed, spNone);
  return true;
}

// Acts only when the mouse enters a different bar. It keeps that bar's screen rectangle for the
// poll, because no leave message is used here.
void TacScrollWnd::HoverEnter(int kind) {
  TacScrollTracking& tracking = ScrollTracking();
  if (tracking.HoverBar == kind) return;
  const TRect r = BarRect(*Bar(kind));
  tracking.HoverLastPortion = tracking.HoverPortion = spNone;
  tracking.HoverRect = RECT{r.Left, r.Top, r.Right, r.Bottom};
  tracking.HoverBar = kind;
  SetTimer(Window(), kHoverTimer, kHoverInterval, nullptr);
  tracking.HoverTimer = kHoverTimer;
  PaintBars();
}

// Polls the cursor. Inside the hovered bar, it repaints when the part under the cursor changes and
// keeps the press lighting if that bar is the pressed one. Outside, it stops the poll, clears the
// hover and repaints both bars.
void TacScrollWnd::HoverTick() {
  TacScrollTracking& tracking = ScrollTracking();
  // During a drag the thumb is painted by DragThumb, so the hover leaves the bar alone.
  if (ThumbDragging) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  if (tracking.HoverBar >= 0 && Contains(tracking.HoverRect, cursor)) {
    TacScrollBar& bar = *Bar(tracking.HoverBar);
    tracking.HoverPortion = HitTestBar(bar, cursor);
    if (tracking.HoverPortion != tracking.HoverLastPortion) {
      RepaintBar(bar, tracking.PressBar == tracking.HoverBar ? tracking.ShownPortion : spNone);
    }
    tracking.HoverLastPortion = tracking.HoverPortion;
    return;
  }
  KillTimer(Window(), kHoverTimer);
  tracking.HoverTimer = 0;
  tracking.HoverBar = -1;
  tracking.HoverLastPortion = tracking.HoverPortion = spNone;
  PaintBars();
}

// Brackets each scroll with skin commands before and after it. deliveringScroll_ is restored to
// its earlier value, so nested sends keep the outer setting.
void TacScrollWnd::SendScrollMessage(UINT msg, int code, int position) {
  HWND window = Window();
  SendSkinCommand(window, SMC_BEFORE_SCROLL);
  // The request carries 16 bits of position, so larger ones are set first. A dragged thumb's
  // position is set too: Wine's list box scrolls to the bar's track position, which is the bar's
  // position while the system itself is not tracking it.
  if (position > 0xFFFF || code == SB_THUMBTRACK) {
    SetScrollPos(window, msg == WM_HSCROLL ? SB_HORZ : SB_VERT, position, FALSE);
  }
  // The window repaints its frame as it scrolls; those nested paints leave the bars to us.
  const bool wasDelivering = std::exchange(deliveringScroll_, true);
  SendMessageW(window, msg, MAKEWPARAM(code, position), 0);
  // The window may have detached the handler while it handled the scroll, and then nothing more is
  // touched.
  if (Detached()) return;
  deliveringScroll_ = wasDelivering;
  SendSkinCommand(window, SMC_AFTER_SCROLL, MAKELPARAM(code, msg));
  // The window moved its native bar as it scrolled, and may have drawn it over ours.
  if (!ThumbDragging) RefreshBars(true);
}

}  // namespace sundrel
