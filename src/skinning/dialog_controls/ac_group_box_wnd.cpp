/*
 * Paints a group box through a cache bitmap in three layers: the picture behind the box, the skin
 * section from half the caption's height down, and the caption on the background behind the box.
 * PaintInto refills the cache, copies it to a context and then asks every child window to paint
 * again. PaintOnWindow clips out the inside of the box, so only the frame ring and the caption
 * strip reach the window. The window procedure marks the picture stale on resize, swallows
 * background erasing and answers the caption-height skin command; in a dialog it runs the native
 * paint first and then paints the skinned frame over it.
 */
#include "skinning/dialog_controls/ac_group_box_wnd.h"

#include <algorithm>

#include "base/handles_win32.h"
#include "base/utf.h"
#include "controls/control_skin.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "paint/dib_pixels_win32.h"
#include "paint/solid_fill.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

RECT TacGroupBoxWnd::CaptionRect() {
  // Size() must be current, because it caps the caption's right edge.
  UpdateGeometry();
  RECT text{0, 0, 0, 0};
  if (!Caption().empty()) {
    const UniqueDC measure(CreateCompatibleDC(nullptr));
    const SelectObjectGuard font(measure.get(), WindowFont(Window()));
    const std::wstring wide = ToWide(Caption());
    // DT_CALCRECT grows the zero rectangle to the text's extent. For a caption 40 wide and 13 high
    // in a box 200 wide, right = min(54, 199) = 54, giving {6, 0, 54, 15}. An empty caption gives
    // {6, 0, min(14, cx - 1), 6}.
    DrawTextW(measure.get(), wide.c_str(), static_cast<int>(wide.size()), &text, DT_CALCRECT | DT_CENTER);
  }
  const int right = std::min<int>(text.right - text.left + 14, Size().cx - 1);
  return RECT{6, 0, right, std::max<int>(4, text.bottom - text.top) + 2};
}

void TacGroupBoxWnd::PaintCache() {
  const RECT caption = CaptionRect();
  TsCommonData& data = *SkinData();
  // The cache bitmap is made on first use and resized only when the window's size differs from it.
  if (data.CacheBmp() == nullptr) data.PrepareCache();
  TBitmap& cache = *data.CacheBmp();
  cache.SetPixelFormat(TPixelFormat::pf24bit);
  // An empty window leaves the cache as it is and the picture still stale.
  if (Size().cx <= 0 || Size().cy <= 0) return;
  if (cache.Width() != Size().cx || cache.Height() != Size().cy) cache.SetSize(Size().cx, Size().cy);
  // Resizing can fail, so the handle is checked before any pixels are written.
  if (cache.Handle() == nullptr) return;
  const TacParentImage parent = ParentWindow() != nullptr ? AskParentImage(ParentWindow()) : TacParentImage{};
  const TPoint at{PosInParent().x, PosInParent().y};
  // What lies behind the whole box first: the caption strip shows it above the frame.
  if (parent.Ready) {
    CopyParentPicture(*this, parent, RECT{0, 0, Size().cx, Size().cy});
  } else {
    // clFuchsia stands for "no colour" here: if neither a parent nor a parent colour is found, the
    // box is filled with the dialog face colour.
    const TColor fill = ParentWindow() != nullptr ? AskBackFillColor(ParentWindow()) : clFuchsia;
    FillSolidRect(PixelsOfDibSection(cache.Handle()), {0, 0, Size().cx, Size().cy},
                  ColorToRGB(fill != clFuchsia ? fill : clBtnFace));
  }
  // The frame starts halfway down the caption, so its top line runs through the caption's middle.
  // With a caption 15 high, top = 7: the section fills rows 7 to the bottom, and the parent offset
  // moves down by the same 7 rows to keep the two aligned.
  const int top = (caption.bottom - caption.top) / 2;
  PaintControlSkin(data, parent, false, true, cache, TPoint{at.X, at.Y + top}, TRect{0, top, Size().cx, Size().cy}, 0);
  if (!Caption().empty()) {
    // The caption sits on what lies behind the box, not on the frame's line.
    CopyParentPicture(*this, parent, caption);
    DrawCaptionInCache(*this, WindowFont(Window()), Caption(), DT_SINGLELINE | DT_VCENTER | DT_CENTER, caption, false);
  }
  PaintDisabledWhenNeeded(*this);
  // The picture is marked current only after every layer is in the cache.
  data.MarkPictureCurrent();
}

void TacGroupBoxWnd::PaintInto(HDC dc) {
  PaintCache();
  CopyCacheToDC(*this, dc);
  // The controls inside were painted over the old picture: they paint again over the new one.
  for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    SendSkinCommand(child, SMC_PARENT_UPDATED);
  }
}

void TacGroupBoxWnd::PaintOnWindow() {
  const TsSkinManager* manager = SkinManager();
  const int border = SkinData()->BorderIndex;
  const bool hasBorder = manager != nullptr && manager->IsValidMaskIndex(border);
  const RECT caption = CaptionRect();
  const WholeWindowDC dc(Window());
  const SavedDC saved(dc.get());
  // The inner edges come from the border mask's widths, or 2 pixels without a valid mask; the top
  // edge is the caption's height. The SavedDC puts the clip back when it goes out of scope.
  ExcludeClipRect(dc.get(), hasBorder ? manager->MaskWidthLeft(border) : 2, caption.bottom - caption.top,
                  Size().cx - (hasBorder ? manager->MaskWidthRight(border) : 2),
                  Size().cy - (hasBorder ? manager->MaskWidthBottom(border) : 2));
  PaintInto(dc.get());
}

void TacGroupBoxWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  switch (message.Msg) {
    case WM_SIZE:
      SkinData()->MarkPictureStale();
      break;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case SM_SKINCMD:
      // Other controls ask for this height to place themselves under the caption.
      if (SkinCommandCode(message.WParam) == SMC_GET_CAPTION_HEIGHT) {
        const RECT caption = CaptionRect();
        message.Result = caption.bottom - caption.top;
        return;
      }
      break;
    case WM_NCPAINT:
      // Outside a dialog, non-client painting is dropped: the box paints itself in WM_PAINT
      // instead.
      if (!ForDialog()) return;
      TacMainWnd::SkinnedWndProc(message, passOn);
      if (!Detached() && IsWindowVisible(Window())) PaintOnWindow();
      return;
    case WM_PAINT:
      if (ForDialog()) {
        // The native group box would draw its own frame: the skinned one goes back on top.
        TacMainWnd::SkinnedWndProc(message, passOn);
        if (!Detached() && IsWindowVisible(Window())) PaintOnWindow();
        return;
      }
      // A nonzero wParam is a context supplied by the sender; otherwise a BeginPaint scope gives
      // one and validates the window.
      if (message.WParam != 0) {
        PaintInto(reinterpret_cast<HDC>(message.WParam));
      } else {
        const PaintScope paint(Window());
        PaintInto(paint.get());
      }
      return;
    default:
      break;
  }
  TacMainWnd::SkinnedWndProc(message, passOn);
}

}  // namespace sundrel
