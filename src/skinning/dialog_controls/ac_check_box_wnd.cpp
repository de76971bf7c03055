/*
 * Paints check boxes and radio buttons into the cache bitmap. The cache gets the state background,
 * the caption to the right of the image cell, a focus rectangle, the skin's check image in the
 * press or hover state, and the disabled look. Check and state changes repaint through a redraw
 * guard, and mouse enter and leave mark the picture stale before the base handler runs. Focus, the
 * space key and clicks repaint after it, and WM_NCHITTEST starts hover tracking.
 */
#include "skinning/dialog_controls/ac_check_box_wnd.h"

#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/mask_glyph.h"
#include "skin/model/skin_model.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

bool ShowsBoxImages(LONG style) {
  // The type sits in the low bits of the style. BS_CHECKBOX (2), BS_AUTOCHECKBOX (3), BS_3STATE
  // (5) and BS_AUTO3STATE (6) pass. BS_RADIOBUTTON (4) and BS_AUTORADIOBUTTON (9) fail; for 9, 9 &
  // 2 is 0 and 9 & 5 is 1.
  return (style & 3) == 3 || (style & 2) != 0 || (style & 5) == 5;
}

const char* CheckImageName(bool box, int checkState) {
  // A grayed state uses the box image for radio buttons too.
  if (checkState == 2) return "BOXGRAYED";
  if (box) return checkState == 1 ? "BOXCHECKED" : "BOXUNCHECKED";
  return checkState == 1 ? "RADIOCHECKED" : "RADIOUNCHECKED";
}

int TacCheckBoxWnd::CheckState() const {
  const LRESULT state = SendMessageW(Window(), BM_GETSTATE, 0, 0);
  // The indeterminate bit is tested before the checked bit.
  if ((state & BST_INDETERMINATE) != 0) return 2;
  return (state & BST_CHECKED) != 0 ? 1 : 0;
}

int TacCheckBoxWnd::ImageState() const {
  if (HasButtonState(Window(), BST_PUSHED)) return 2;
  return GetFocus() == Window() || IsHoveredControl(Window()) ? 1 : 0;
}

void TacCheckBoxWnd::PaintCache() {
  const HWND window = Window();
  if (!PaintStateBackground(*this, SkinData()->CurrentState())) return;
  const TsSkinManager* manager = SkinManager();
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const int imageState = ImageState();
  const int mask = manager->GetMaskIndexDirect("GLOBALINFO", CheckImageName(ShowsBoxImages(style), CheckState()));
  // A missing image still leaves the text where a 16 x 16 box would push it.
  const TSize cell = manager->IsValidMaskIndex(mask) ? manager->GetMaskCellSize(mask) : TSize{16, 16};
  TBitmap& cache = *SkinData()->CacheBmp();
  if (!Caption().empty()) {
    // The text starts 2 pixels right of the image cell and ends 4 pixels short of the right edge.
    // With a 16-pixel cell it starts at x = 18.
    const RECT r{cell.cx + 2, 0, Size().cx - 4, Size().cy};
    const UINT flags = (style & BS_MULTILINE) != 0 ? DT_WORDBREAK | DT_CENTER : DT_SINGLELINE | DT_VCENTER;
    DrawCaptionInCache(*this, WindowFont(window), Caption(), flags, r, imageState == 1);
    if (HasButtonState(window, BST_FOCUS)) {
      RECT focus = r;
      InflateRect(&focus, 0, -2);
      DrawFocusRect(cache.Canvas().Handle(), &focus);
    }
  }
  if (manager->IsValidMaskIndex(mask)) {
    // Pending GDI drawing, such as the caption, is flushed before the glyph writes straight into
    // the DIB section's pixels.
    GdiFlush();
    const SkinModel& skin = manager->Skin();
    // The glyph sits at the left edge and is centred vertically. For example, a 13-pixel cell in a
    // 23-pixel-high control goes at y = 5.
    DrawMaskGlyph(PixelsOfDibSection(cache.Handle()), {0, (Size().cy - cell.cy) / 2}, imageState,
                  skin.Masks()[static_cast<size_t>(mask)], &skin.MasterBitmap(), kGlyphNormal);
  }
  PaintDisabledWhenNeeded(*this);
  SkinData()->MarkPictureCurrent();
}

void TacCheckBoxWnd::Paint(HDC given) {
  // A hidden window asked to paint without a DC keeps its old cache but still shows it.
  if (given != nullptr || IsWindowVisible(Window())) PaintCache();
  ShowCache(*this, given);
}

void TacCheckBoxWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const HWND window = Window();
  const UINT msg = message.Msg;
  switch (msg) {
    case WM_ENABLE:
    case BM_SETCHECK:
    case BM_SETSTATE:
      if (!IsWindowVisible(window)) break;
      PassOnRedrawGuarded(*this, message, passOn);
      return;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(message.WParam));
      return;
    case SM_SKINCMD:
      if (const int code = SkinCommandCode(message.WParam); code == SMC_MOUSE_ENTER || code == SMC_MOUSE_LEAVE) {
        // The picture is marked stale before the base handler updates the hover state, so the
        // repaint after it rebuilds the picture.
        SkinData()->MarkPictureStale();
        TacMainWnd::SkinnedWndProc(message, passOn);
        RepaintNow();
        return;
      }
      break;
    default:
      break;
  }
  TacMainWnd::SkinnedWndProc(message, passOn);
  // A handler that has been detached by the base handler touches the window no more.
  if (Detached()) return;
  if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS || (msg == WM_KEYDOWN && message.WParam == VK_SPACE) ||
      msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) {
    RepaintNow();
  } else if (msg == WM_NCHITTEST) {
    TrackHover();
  }
}

}  // namespace sundrel
