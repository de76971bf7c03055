/*
 * Paints a dialog's up-down control into its cache as two halves, each with a skin background and
 * a centred arrow glyph whose state follows the cursor and the mouse button. Button messages
 * record MouseDown and invalidate the window. WM_PAINT runs Paint and then ShowCache with
 * LeftOffset, so the left strip of that width is never copied to the screen.
 */
#include "skinning/dialog_controls/ac_spin_wnd.h"

#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/mask_glyph.h"
#include "skin/model/skin_model.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

void TacSpinWnd::ReadHalfStates() {
  POINT cursor{};
  GetCursorPos(&cursor);
  RECT upper = WindowRect(), lower = WindowRect();
  // The upper half takes the odd row: for a height of 21, (21+1)/2 = 11 rows go up top and 10
  // below.
  upper.bottom = WindowRect().top + (Size().cy + 1) / 2;
  lower.top = upper.bottom;
  // States are 0 normal, 1 hot and 2 pressed; a half has a state only while the screen cursor lies
  // inside it.
  const int pressed = MouseDown ? 2 : 1;
  UpperState = PtInRect(&upper, cursor) ? pressed : 0;
  LowerState = PtInRect(&lower, cursor) ? pressed : 0;
}

void TacSpinWnd::Paint() {
  UpdateGeometry();
  ReadHalfStates();
  const int middle = (Size().cy + 1) / 2;
  const RECT upper{LeftOffset, 0, Size().cx, middle};
  const RECT lower{LeftOffset, middle, Size().cx, Size().cy};
  // If either half fails (empty size or no bitmap), painting stops and the picture is not marked
  // current.
  if (!PaintStateBackground(*this, UpperState, &upper) || !PaintStateBackground(*this, LowerState, &lower)) return;
  const TsSkinManager* manager = SkinManager();
  const SkinModel& skin = manager->Skin();
  const TacPixels pixels = PixelsOfDibSection(SkinData()->CacheBmp()->Handle());
  const struct {
    int mask;
    RECT r;
    int state;
  } arrows[] = {{skin.Indexes().ScrollBtnTop.GlyphMask, upper, UpperState},
                {skin.Indexes().ScrollBtnBottom.GlyphMask, lower, LowerState}};
  // Pending GDI drawing is flushed before the DIB's pixels are touched directly.
  GdiFlush();
  for (const auto& arrow : arrows) {
    // A skin without a valid arrow mask leaves that half without a glyph.
    if (!manager->IsValidMaskIndex(arrow.mask)) continue;
    const TSize cell = manager->GetMaskCellSize(arrow.mask);
    // Centred in the half: for a half from x 2 to 17 and a 7-pixel cell, x = (2+17-7)/2 = 6.
    DrawMaskGlyph(pixels, {(arrow.r.left + arrow.r.right - cell.cx) / 2, (arrow.r.top + arrow.r.bottom - cell.cy) / 2},
                  arrow.state, skin.Masks()[static_cast<size_t>(arrow.mask)], &skin.MasterBitmap(),
                  IsWindowEnabled(Window()) ? kGlyphNormal : 0);
  }
  SkinData()->MarkPictureCurrent();
}

void TacSpinWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const UINT msg = message.Msg;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      MouseDown = msg == WM_LBUTTONDOWN;
      TacMainWnd::SkinnedWndProc(message, passOn);
      // The repaint happens only while attached, so the pressed look appears at once.
      if (!Detached()) InvalidateRect(Window(), nullptr, FALSE);
      return;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return;
    case WM_PAINT:
      Paint();
      ShowCache(*this, reinterpret_cast<HDC>(message.WParam), LeftOffset);
      return;
    default:
      break;
  }
  TacMainWnd::SkinnedWndProc(message, passOn);
  // Every mouse move repaints, so the hot half follows the cursor.
  if (msg == WM_MOUSEMOVE && !Detached()) InvalidateRect(Window(), nullptr, FALSE);
}

}  // namespace sundrel
