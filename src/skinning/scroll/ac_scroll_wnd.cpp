/*
 * Gives a window skinned scroll bars in its non-client area. Both bar records are made when the
 * handler attaches and dropped, with the tracking record, when it detaches. The non-client size
 * calculation hides the scroll styles from the window's own calculation and reserves the bars'
 * room itself. It sets Edges and each bar's Visible flag, and every bar rectangle is derived from
 * these in screen coordinates. Hit testing, frame painting, mouse and timer messages go through
 * HandleScrollMessage into the mouse code. After other messages the bars are read again wherever
 * scrolling may have moved them.
 */
#include "skinning/scroll/ac_scroll_wnd.h"

#include <windowsx.h>

#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "framework/win_control.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

namespace {

TRect ToTRect(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The test is half-open: points on the right or bottom edge are outside.
bool Contains(const TRect& r, POINT point) {
  return point.x >= r.Left && point.x < r.Right && point.y >= r.Top && point.y < r.Bottom;
}

}  // namespace

TacScrollWnd::TacScrollWnd(HWND window, const std::string& sectionName, TsSkinManager* manager, TsCommonData* skinData)
    : TacMainWnd(window, sectionName, manager, skinData) {}

TacScrollWnd::~TacScrollWnd() {
  Retire();
}

// Both bars are made fresh. Each one's wanted flag comes from the window style, and the side of
// the vertical bar comes from the extended style.
void TacScrollWnd::BeforeAttach() {
  deliveringScroll_ = false;
  horzBar_ = std::make_unique<TacScrollBar>();
  vertBar_ = std::make_unique<TacScrollBar>();
  vertBar_->Kind = bkVertical;
  const LONG style = GetWindowLongW(Window(), GWL_STYLE);
  BarsOnLeft = (GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  for (TacScrollBar* bar : {horzBar_.get(), vertBar_.get()}) {
    bar->Owner = this;
    bar->ReadInfo(Window());
    bar->Flags = (style & (bar->Vertical() ? WS_VSCROLL : WS_HSCROLL)) != 0 ? kBarWanted : 0;
  }
  // Cleared so that style messages reach the window again.
  StyleGuard = false;
}

void TacScrollWnd::AfterDetach() {
  // The tracking record must not outlive the window it names: a hover left on a window that went
  // would block hot tracking of that kind of bar everywhere.
  ForgetTrackedWindow(Window());
  // Owner is cleared before the bars are released.
  for (TacScrollBar* bar : {horzBar_.get(), vertBar_.get()}) {
    if (bar != nullptr) bar->Owner = nullptr;
  }
  horzBar_.reset();
  vertBar_.reset();
}

void TacScrollWnd::RefreshBars(bool repaint) {
  // Does nothing while no bars exist. Both bars are made and dropped together, so checking one is
  // enough.
  if (horzBar_ == nullptr) return;
  horzBar_->ReadInfo(Window());
  vertBar_->ReadInfo(Window());
  if (repaint) PaintBars();
}

// Compares the stored info with a fresh read from the window. The track position is not compared,
// so a thumb being tracked alone does not count as a change.
bool TacScrollWnd::BarsChanged() const {
  if (horzBar_ == nullptr) return false;
  for (const TacScrollBar* bar : {horzBar_.get(), vertBar_.get()}) {
    // A copy is read, so the stored info stays as it was for the comparison.
    TacScrollBar now = *bar;
    now.ReadInfo(Window());
    const SCROLLINFO &a = now.Info, &b = bar->Info;
    if (a.nMin != b.nMin || a.nMax != b.nMax || a.nPage != b.nPage || a.nPos != b.nPos) return true;
  }
  return false;
}

TRect TacScrollWnd::WindowRectNow() const {
  RECT r{};
  GetWindowRect(Window(), &r);
  return ToTRect(r);
}

TacBarRects TacScrollWnd::Rects() const {
  // A hidden bar gives zero thickness to the layout.
  const int horz = horzBar_->Visible ? horzBar_->PlainThickness() : 0;
  const int vert = vertBar_->Visible ? vertBar_->PlainThickness() : 0;
  return BarRects(WindowRectNow(), Edges, horz, vert, BarsOnLeft);
}

TRect TacScrollWnd::BarRect(const TacScrollBar& bar) const {
  if (!bar.Visible) return {};
  const TacBarRects rects = Rects();
  return bar.Vertical() ? rects.Vert : rects.Horz;
}

TRect TacScrollWnd::CornerRect() const {
  return horzBar_ != nullptr ? Rects().Corner : TRect{};
}

// Uses the system's own state for the bar; if that cannot be read, the bar counts as inactive.
bool TacScrollWnd::BarIsActive(const TacScrollBar& bar) const {
  SCROLLBARINFO info{};
  info.cbSize = sizeof(info);
  if (!GetScrollBarInfo(Window(), bar.Vertical() ? OBJID_VSCROLL : OBJID_HSCROLL, &info)) return false;
  return (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) == 0;
}

bool TacScrollWnd::ControlEnabled() const {
  const TControl* control = OwnerControl();
  return IsWindowEnabled(Window()) && (control == nullptr || control->Enabled());
}

// A corner counts as a size grip in two cases: the window has no parent, or its parent is a
// top-level window and the corner meets the corner of the parent's client area. The corner of a
// nested child never counts.
bool TacScrollWnd::IsSizeGripCorner(const TRect& corner) const {
  if (corner.IsEmpty()) return false;
  HWND parent = GetParent(Window());
  if (parent == nullptr) return true;
  if ((GetWindowLongW(parent, GWL_STYLE) & WS_CHILD) != 0) return false;
  RECT client{};
  GetClientRect(parent, &client);
  // The parent's client area is mapped to the screen, because bar rectangles are in screen
  // coordinates.
  MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return MeetsParentCorner(corner, Edges, ToTRect(client), BarsOnLeft);
}

// Returns spNone when the point is beside the bar. Otherwise the distance from the bar's start
// goes to the geometry; for example, a vertical bar with its top at 100 and a point at y 130 gives
// 30.
int TacScrollWnd::HitTestBar(const TacScrollBar& bar, POINT point) const {
  const TRect r = BarRect(bar);
  const bool vertical = bar.Vertical();
  const int across = vertical ? point.x : point.y;
  if (across < (vertical ? r.Left : r.Top) || across >= (vertical ? r.Right : r.Bottom)) return spNone;
  const int along = vertical ? point.y - r.Top : point.x - r.Left;
  return HitTestAlong(bar.Range(), vertical ? r.Height() : r.Width(), bar.PlainArrow(), bar.MinThumb, along);
}

void TacScrollWnd::CalcSize(TMessage& message, const TPassOn& passOn) {
  // On entry the rectangle is the window's proposed rectangle; on return it is the client
  // rectangle with the bars taken out.
  auto* rect = reinterpret_cast<RECT*>(message.LParam);
  const TRect window = ToTRect(*rect);
  const LONG style = GetWindowLongW(Window(), GWL_STYLE);
  const bool wantsHorz = (style & WS_HSCROLL) != 0, wantsVert = (style & WS_VSCROLL) != 0;
  if (wantsHorz || wantsVert) {
    // The window's own calculation must leave the bars out: their place is reserved here.
    StyleGuard = true;
    // Changing the style sends style messages, and StyleGuard makes HandleScrollMessage swallow
    // them.
    SetWindowLongW(Window(), GWL_STYLE, style & ~(WS_HSCROLL | WS_VSCROLL));
    passOn(message);
    SetWindowLongW(Window(), GWL_STYLE, style);
    StyleGuard = false;
  } else {
    passOn(message);
  }
  // Before attach or after detach, only the window's own calculation applies.
  if (horzBar_ == nullptr) return;
  horzBar_->Flags = wantsHorz ? kBarWanted : 0;
  vertBar_->Flags = wantsVert ? kBarWanted : 0;
  const TacBarsLayout layout = TakeBarsFromClient(window, ToTRect(*rect), wantsHorz, wantsVert,
                                                  horzBar_->PlainThickness(), vertBar_->PlainThickness(), BarsOnLeft);
  Edges = layout.Edges;
  horzBar_->Visible = layout.HorzVisible;
  vertBar_->Visible = layout.VertVisible;
  *rect = RECT{layout.Client.Left, layout.Client.Top, layout.Client.Right, layout.Client.Bottom};
}

bool TacScrollWnd::HitTest(TMessage& message) {
  // The hit-test point is in screen coordinates.
  const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
  for (TacScrollBar* bar : {horzBar_.get(), vertBar_.get()}) {
    if (!Contains(BarRect(*bar), point)) continue;
    // An inactive bar answers HTNOWHERE, so pressing it starts nothing. A hidden bar has an empty
    // rectangle and is never hit.
    message.Result = !BarIsActive(*bar) ? HTNOWHERE : bar->Vertical() ? HTVSCROLL : HTHSCROLL;
    return true;
  }
  const TRect corner = CornerRect();
  // Answering as the bottom-right border lets the corner resize the window.
  if (Contains(corner, point) && IsSizeGripCorner(corner)) {
    message.Result = HTBOTTOMRIGHT;
    return true;
  }
  return false;
}

bool TacScrollWnd::HandleScrollMessage(TMessage& message, const TPassOn& passOn) {
  const bool onBar = message.WParam == HTHSCROLL || message.WParam == HTVSCROLL;
  switch (message.Msg) {
    case SM_SKINCMD:
      switch (SkinCommandCode(message.WParam)) {
        case SMC_PARENT_UPDATED:
          // Only a paint that was deferred is redone, as a full redraw of the frame and the
          // children.
          if (!SkinData()->PaintDeferred()) return false;
          SkinData()->SetPaintDeferred(false);
          RedrawWindow(Window(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
          return false;
        case SMC_REFRESH:
          // The bars repaint with the frame that the control redraws.
          if (message.LParam == reinterpret_cast<LPARAM>(SkinManager())) SkinData()->UpdateIndexes();
          return false;
        default:
          return HandleSkinCommand(message, passOn);
      }
    case WM_STYLECHANGED:
      // Swallows the notifications that CalcSize causes by toggling the style.
      if (StyleGuard) return true;
      if (message.WParam == static_cast<WPARAM>(GWL_EXSTYLE)) {
        BarsOnLeft = (reinterpret_cast<const STYLESTRUCT*>(message.LParam)->styleNew & WS_EX_LEFTSCROLLBAR) != 0;
      }
      return false;
    case WM_STYLECHANGING:
      // A style change made by CalcSize is swallowed.
      return StyleGuard;
    case WM_NCCALCSIZE:
      CalcSize(message, passOn);
      return true;
    case WM_NCHITTEST:
      if (HitTest(message)) return true;
      return false;
    case WM_NCPAINT:
      // The window's own frame painting would draw the native bars: ours go on top of it.
      passOn(message);
      if (!Detached() && IsWindowVisible(Window()) && !DeliveringScroll()) PaintBars();
      return true;
    case WM_NCMOUSEMOVE:
      // Any non-client move claims the tracking record for this window.
      ScrollTracking().TrackWindow = Window();
      if (onBar) HoverEnter(message.WParam == HTVSCROLL ? bkVertical : bkHorizontal);
      return false;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (!onBar) return false;
      // A double-click counts as one more press, so fast clicks on an arrow each scroll.
      return Press(*Bar(message.WParam == HTVSCROLL ? bkVertical : bkHorizontal),
                   POINT{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      // No system scroll-bar menu over a skinned bar.
      return onBar;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are masked off, and only vertical-scroll commands
      // are swallowed.
      return (message.WParam & 0xFFF0) == SC_VSCROLL;
    case WM_TIMER:
      // The handler's own timers are handled here; any other timer goes to the window first.
      if (IsBarTimer(message.WParam)) {
        TimerTick(message.WParam);
      } else {
        passOn(message);
        if (Detached()) return true;
      }
      // After any timer the bars are read again and repainted, in case the window scrolled. This
      // is skipped during a scroll delivery or a drag.
      if (!DeliveringScroll() && !ThumbDragging) RefreshBars(true);
      return true;
    case WM_MOUSEMOVE: {
      const TacScrollTracking& tracking = ScrollTracking();
      // Moves are taken only during a drag or while this window holds a press.
      if (!ThumbDragging && (tracking.PressPortion == spNone || tracking.TrackWindow != Window())) return false;
      POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
      // The client point is converted to the screen, because the tracking record uses screen
      // coordinates.
      ClientToScreen(Window(), &point);
      MouseMove(point);
      return true;
    }
    case WM_LBUTTONUP:
      if (Release()) {
        // The window still sees the button going up after the bar releases it.
        passOn(message);
        return true;
      }
      return false;
    default:
      return false;
  }
}

namespace {

// The messages about the window's life and caption, which the base handles whatever the skin.
bool IsLifeOrCaptionMessage(UINT msg) {
  return msg == WM_DESTROY || msg == WM_NCDESTROY || msg == WM_UPDATEUISTATE || msg == WM_SETTEXT;
}

}  // namespace

// Without a skin, life and caption messages still go to the base and every other message passes
// through.
void TacScrollWnd::UnskinnedWndProc(TMessage& message, const TPassOn& passOn) {
  if (IsLifeOrCaptionMessage(message.Msg)) {
    HandleBaseMessage(message, passOn);
    return;
  }
  // A detached handler that still hears a message keeps out of the way.
  if (Detached()) return;
  passOn(message);
}

void TacScrollWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  if (IsLifeOrCaptionMessage(message.Msg)) {
    HandleBaseMessage(message, passOn);
    return;
  }
  // Skin commands not handled here are passed on to the window.
  if (HandleScrollMessage(message, passOn)) return;
  if (message.Msg == SM_SKINCMD) {
    passOn(message);
    return;
  }
  const UINT msg = message.Msg;
  passOn(message);
  if (Detached()) return;
  // A wheel turn or a focus change can move or show the bars. A wheel turn during a scroll
  // delivery is left alone, but a focus change always refreshes.
  if (msg == WM_MOUSEWHEEL || msg == CM_FOCUSCHANGED) {
    if (!DeliveringScroll() || msg == CM_FOCUSCHANGED) RefreshBars(true);
  }
}

}  // namespace sundrel
