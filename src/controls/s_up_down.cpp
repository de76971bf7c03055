/*
 * A two-half stepper: the left half steps down and the right half steps up. A left-button press
 * picks the half under the pointer, moves the position by the increment within the range, and
 * reports a real change through OnChange. Releasing the button clears the pressed half. Each half
 * is drawn through the skin section when there is one, otherwise as a plain raised or sunken edge,
 * and then gets a triangle arrow pointing away from the middle.
 */
#include "controls/s_up_down.h"

#include <algorithm>

#include "controls/section_paint_win32.h"
#include "paint/dc_paint_win32.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

TsUpDown::TsUpDown(TComponent* owner) : TWinControl(owner), skinData_(this, false) {
  skinHook_ = skinData_.PlugInto(MessageHooks());
}

void TsUpDown::SetRange(int min, int max) {
  // A max below min is raised to min, so SetRange(5, 2) gives the range 5..5. Unchanged bounds
  // return early and skip the repaint.
  max = std::max(min, max);
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  // The position is pulled into the new range; for example, 12 becomes 10 when the range is 0..10.
  position_ = std::clamp(position_, min_, max_);
  Invalidate();
}

void TsUpDown::SetPosition(int position) {
  // Clamps only: it neither repaints nor calls OnChange, so the click handler compares the
  // position before and after.
  position_ = std::clamp(position, min_, max_);
}

RECT TsUpDown::HalfRect(int half) const {
  // An odd width gives the extra pixel to the right half: a width of 15 makes the halves 0..7 and
  // 7..15.
  const int middle = Width() / 2;
  return half == 0 ? RECT{0, 0, middle, Height()} : RECT{middle, 0, Width(), Height()};
}

void TsUpDown::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (!skinData_.IsSkinned(true)) break;
      message.Result = 1;  // both halves cover it all
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The click's x is read as a signed short so that a negative coordinate stays negative.
      // Anything left of the middle picks half 0, anything else half 1.
      pressed_ = static_cast<short>(LOWORD(message.LParam)) < Width() / 2 ? 0 : 1;
      Invalidate();
      const int previous = position_;
      SetPosition(position_ + (pressed_ == 0 ? -increment_ : increment_));
      // OnChange fires only when clamping let the position move, so a press at either end of the
      // range stays silent.
      if (position_ != previous && OnChange) OnChange(this);
      break;
    }
    case WM_LBUTTONUP:
      pressed_ = -1;
      Invalidate();
      break;
  }
  TWinControl::WndProc(message);
}

void TsUpDown::PaintWindow(HDC dc) {
  for (int half = 0; half < 2; ++half) {
    // Only the pressed half is drawn in state 2. With pressed_ at -1, both halves use state 0.
    const int state = half == pressed_ ? 2 : 0;
    PaintArrow(dc, HalfRect(half), half, state);
  }
}

void TsUpDown::PaintArrow(HDC dc, const RECT& r, int half, int state) {
  const TsSkinManager* manager = skinData_.GetSkinManager();
  TColor arrow = clWindowText;
  if (const TsGeneralData* section = skinData_.Section()) {
    PaintSectionToDC(manager, skinData_.SkinIndex, skinData_.SkinSection(), skinData_.GetParentImage(), dc,
                     TPoint{Left() + r.left, Top() + r.top}, TRect{r.left, r.top, r.right, r.bottom}, state, true);
    // The arrow takes the section's normal font colour at rest and its hot font colour when
    // pressed.
    arrow = state == 0 ? section->FontColor[0] : section->HotFontColor[0];
  } else {
    FillRectSolid(dc, TRect{r.left, r.top, r.right, r.bottom}, Color());
    DrawEdge(dc, const_cast<RECT*>(&r), state == 2 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  // A small triangle pointing away from the middle.
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const int toward = half == 0 ? -1 : 1;
  // For half 0 centred at (10, 8), the tip is at (8, 8) and the base runs at x 12 from y 4 to y
  // 12.
  POINT points[] = {{cx + 2 * toward, cy}, {cx - 2 * toward, cy - 4}, {cx - 2 * toward, cy + 4}};
  UniqueBrush brush(CreateSolidBrush(ColorRefOf(arrow)));
  SavedDC saved(dc);
  SelectObject(dc, brush.get());
  SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, points, 3);
}

}  // namespace sundrel
