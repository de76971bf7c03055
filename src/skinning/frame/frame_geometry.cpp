/*
 * Reads a form's frame and caption sizes from the system metrics that its border style and window
 * styles select, and a window's current size and client offset from its window rectangle. The
 * style bits are read only once the form's handle exists, so before that the form reads as neither
 * a tool window nor captioned.
 */
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

LONG StyleOf(TCustomForm& form, int which) {
  // Gives 0 while no handle exists, so every style bit then reads as clear.
  return form.HandleAllocated() ? GetWindowLongW(form.Handle(), which) : 0;
}

}  // namespace

bool HasFrame(const TCustomForm& form) {
  return form.BorderStyle() != bsNone;
}

int FrameWidth(const TCustomForm& form) {
  if (!HasFrame(form)) return 0;
  return GetSystemMetrics(form.BorderStyle() == bsSizeable ? SM_CXFRAME : SM_CXDLGFRAME);
}

int FrameHeight(const TCustomForm& form) {
  if (!HasFrame(form)) return 0;
  return GetSystemMetrics(form.BorderStyle() == bsSizeable ? SM_CYFRAME : SM_CYDLGFRAME);
}

bool IsToolWindow(TCustomForm& form) {
  return (StyleOf(form, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
}

int TitleHeight(TCustomForm& form) {
  if (!HasFrame(form) || (StyleOf(form, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) return 0;
  return GetSystemMetrics(IsToolWindow(form) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

SIZE WindowSize(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

POINT ClientOffset(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The client origin on screen less the window's top-left: a window at (100,50) whose client area
  // starts at (108,81) gives (8,31).
  return POINT{origin.x - bounds.left, origin.y - bounds.top};
}

// An 18-pixel caption gives 16, a 30-pixel one gives 32, and anything under 9 gets no icon.
int TitleIconSide(int titleHeight) {
  if (titleHeight < 9) return 0;
  if (titleHeight <= 16) return 8;
  if (titleHeight <= 27) return 16;
  return 32;
}

}  // namespace sundrel
