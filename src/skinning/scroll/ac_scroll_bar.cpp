/*
 * Reads a bar's scroll state from its window and turns negative size settings into multiples of
 * system metrics. It also holds the process-wide tracking record and clears it when the window it
 * names goes away, stopping that window's bar timers and mouse capture.
 */
#include "skinning/scroll/ac_scroll_bar.h"

namespace sundrel {

namespace {

// A negative value is a multiple of the system size, and any other value is used as it is. With a
// system size of 17, -1 gives 17, -2 gives 34, and 0 or 12 stay unchanged.
int32_t Scaled(int32_t value, int32_t system) {
  return value >= 0 ? value : system * -value;
}

}  // namespace

int SystemArrowWidth() {
  // A function-local static, so the metric is read on the first call and never again.
  static const int width = GetSystemMetrics(SM_CXHSCROLL);
  return width;
}

void TacScrollBar::ReadInfo(HWND window) {
  Info.cbSize = sizeof(SCROLLINFO);
  Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
  // When the read fails, everything is zeroed, so geometry sees an empty bar instead of stale
  // numbers.
  if (!GetScrollInfo(window, Vertical() ? SB_VERT : SB_HORZ, &Info)) {
    Info.nMin = Info.nMax = Info.nPos = Info.nTrackPos = 0;
    Info.nPage = 0;
  }
}

TacScrollRange TacScrollBar::Range() const {
  return {Info.nMin, Info.nMax, Info.nPage, Info.nPos, Info.nTrackPos};
}

int32_t TacScrollBar::PlainThickness() const {
  return Scaled(Thickness, GetSystemMetrics(Vertical() ? SM_CXVSCROLL : SM_CYHSCROLL));
}

int32_t TacScrollBar::PlainArrow() const {
  return Scaled(ArrowLength, SystemArrowWidth());
}

TacScrollTracking& ScrollTracking() {
  static TacScrollTracking tracking;
  return tracking;
}

void ForgetTrackedWindow(HWND window) {
  TacScrollTracking& tracking = ScrollTracking();
  if (window == nullptr || tracking.TrackWindow != window) return;
  for (UINT_PTR timer : {kFirstRepeatTimer, kRepeatTimer, kHoverTimer}) KillTimer(window, timer);
  if (GetCapture() == window) ReleaseCapture();
  // The reset puts PressBar and HoverBar back to -1 and every portion back to spNone.
  tracking = TacScrollTracking();
}

}  // namespace sundrel
