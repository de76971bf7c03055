/*
 * Shared painting helpers for the dialog child handlers. Each handler draws into the cache bitmap
 * held by its skin data, laying a skin section over its parent's picture (PaintStateBackground,
 * CopyParentPicture, PaintDisabledWhenNeeded). It adds text with DrawCaptionInCache and copies the
 * cache to a device context with CopyCacheToDC or ShowCache. Other helpers build skin data for a
 * named section, read window fonts into TFont, and pass messages on with native redraw suppressed.
 */
#include "skinning/dialog_controls/dialog_paint.h"

#include <algorithm>

#include "base/handles_win32.h"
#include "base/utf.h"
#include "controls/control_skin.h"
#include "controls/s_common_data.h"
#include "controls/section_paint_win32.h"
#include "framework/graphics.h"
#include "paint/dib_pixels_win32.h"
#include "paint/disabled_look.h"
#include "skin_manager/skin_command_win32.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

void PassOnRedrawGuarded(TacMainWnd& handler, TMessage& message, const TPassOn& passOn) {
  const HWND window = handler.Window();
  // Redraw is off while the native window handles the message, so its own drawing does not show.
  // Afterwards the picture is marked stale and repainted at once, unless the handler was detached
  // meanwhile.
  SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  passOn(message);
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  if (handler.Detached()) return;
  handler.SkinData()->MarkPictureStale();
  handler.RepaintNow();
}

void ReplaceKeyColor(const TacPixels& pixels, TColor color) {
  // Only 24-bit pixels are handled; any other format is left as it is.
  if (!pixels.Is24Bit()) return;
  const uint8_t key[3] = {0xFF, 0x00, 0xFF};  // clFuchsia as blue, green, red
  // TColor keeps red in the low byte, and this reorders it to the blue, green, red order of DIB
  // pixels: 0x00112233 gives bytes 0x11, 0x22, 0x33, with red 0x33 last.
  const uint8_t fill[3] = {static_cast<uint8_t>((color >> 16) & 0xFF), static_cast<uint8_t>((color >> 8) & 0xFF),
                           static_cast<uint8_t>(color & 0xFF)};
  for (int y = 0; y < pixels.Height; ++y) {
    uint8_t* p = pixels.Row(y);
    for (int x = 0; x < pixels.Width; ++x, p += 3) {
      if (p[0] == key[0] && p[1] == key[1] && p[2] == key[2]) std::copy(fill, fill + 3, p);
    }
  }
}

bool PaintStateBackground(TacMainWnd& handler, int state, const RECT* part) {
  handler.UpdateGeometry();
  TsCommonData& data = *handler.SkinData();
  // A missing cache is made first. It is forced to 24 bits and sized to the window, and an empty
  // window or a failed bitmap returns false.
  if (data.CacheBmp() == nullptr) data.PrepareCache();
  TBitmap& cache = *data.CacheBmp();
  cache.SetPixelFormat(TPixelFormat::pf24bit);
  const SIZE size = handler.Size();
  if (size.cx <= 0 || size.cy <= 0) return false;
  if (cache.Width() != size.cx || cache.Height() != size.cy) cache.SetSize(size.cx, size.cy);
  if (cache.Handle() == nullptr) return false;
  const HWND parentWindow = handler.ParentWindow();
  const TacParentImage parent = parentWindow != nullptr ? AskParentImage(parentWindow) : TacParentImage{};
  const RECT r = part != nullptr ? *part : RECT{0, 0, size.cx, size.cy};
  // The section is laid at the part's place in the parent. A lower half at (2, 11) in a window at
  // (40, 60) reads the parent from (42, 71).
  PaintControlSkin(data, parent, true, true, cache,
                   TPoint{handler.PosInParent().x + r.left, handler.PosInParent().y + r.top},
                   TRect{r.left, r.top, r.right, r.bottom}, state);
  // A dialog that is not skinned itself lends no picture and names no colour: what shows through
  // the section's holes is the system's dialog face, as around the native controls.
  if (!parent.Ready && (parentWindow == nullptr || AskBackFillColor(parentWindow) == clFuchsia)) {
    GdiFlush();
    ReplaceKeyColor(PixelsOfDibSection(cache.Handle()), ColorToRGB(clBtnFace));
  }
  return true;
}

void CopyParentPixels(const TacPixels& pixels, const TacParentImage& parent, POINT placeInParent, const RECT& area) {
  if (!parent.Ready) return;
  const TacPixels& source = parent.Image;
  // Rows and columns are clipped to both the target and the parent image, so only the overlap is
  // copied and other pixels keep their values.
  for (int y = std::max<int>(area.top, 0); y < area.bottom && y < pixels.Height; ++y) {
    const int sy = parent.Y + placeInParent.y + y;
    if (sy < 0 || sy >= source.Height) continue;
    for (int x = std::max<int>(area.left, 0); x < area.right && x < pixels.Width; ++x) {
      const int sx = parent.X + placeInParent.x + x;
      if (sx < 0 || sx >= source.Width) continue;
      // Three bytes per pixel are copied, stepping by each side's own bytes per pixel.
      const uint8_t* from = source.Row(sy) + static_cast<ptrdiff_t>(sx) * source.BytesPerPixel;
      uint8_t* to = pixels.Row(y) + static_cast<ptrdiff_t>(x) * pixels.BytesPerPixel;
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
    }
  }
}

void CopyParentPicture(TacMainWnd& handler, const TacParentImage& parent, const RECT& area) {
  TBitmap* cache = handler.SkinData()->CacheBmp();
  if (cache == nullptr || cache->Handle() == nullptr) return;
  CopyParentPixels(PixelsOfDibSection(cache->Handle()), parent, handler.PosInParent(), area);
}

void PaintDisabledWhenNeeded(TacMainWnd& handler) {
  TBitmap* cache = handler.SkinData()->CacheBmp();
  // Only a disabled window with a parent and a cache gets the disabled look, and only if the
  // parent lends a ready picture.
  if (IsWindowEnabled(handler.Window()) || handler.ParentWindow() == nullptr || cache == nullptr ||
      cache->Handle() == nullptr) {
    return;
  }
  const TacParentImage parent = AskParentImage(handler.ParentWindow());
  if (!parent.Ready) return;
  GdiFlush();
  PaintDisabledLook(PixelsOfDibSection(cache->Handle()), dkBlended, clBtnFace,
                    TPoint{handler.PosInParent().x, handler.PosInParent().y}, parent);
}

void CopyCacheToDC(const TacMainWnd& handler, HDC dc, int x) {
  TBitmap* cache = handler.SkinData()->CacheBmp();
  if (dc == nullptr || cache == nullptr || cache->Handle() == nullptr) return;
  // Copies from column x onward to the same x in the target, so the target's first x columns are
  // not touched.
  BitBlt(dc, x, 0, cache->Width() - x, cache->Height(), cache->Canvas().Handle(), x, 0, SRCCOPY);
}

namespace {

void CopyCacheAfter(const TacMainWnd& handler, HDC dc, int x, const std::function<void(HDC)>& beforeCopy) {
  if (!beforeCopy) {
    CopyCacheToDC(handler, dc, x);
    return;
  }
  // The callback may change clipping, so SaveDC and RestoreDC undo that after the copy.
  const int saved = SaveDC(dc);
  beforeCopy(dc);
  CopyCacheToDC(handler, dc, x);
  RestoreDC(dc, saved);
}

}  // namespace

void ShowCache(const TacMainWnd& handler, HDC given, int x, const std::function<void(HDC)>& beforeCopy) {
  if (given != nullptr) {
    CopyCacheAfter(handler, given, x, beforeCopy);
    return;
  }
  // The paint's own context is clipped to what was invalid; a paint asked for directly has none.
  const PaintScope paint(handler.Window());
  const WindowDC dc(handler.Window());
  CopyCacheAfter(handler, dc.get(), x, beforeCopy);
}

std::unique_ptr<TsCommonData> PartSkinData(const TsSkinManager* manager, std::string_view section) {
  // The data belongs to a section alone. The manager and section are set before UpdateIndexes so
  // the indexes are looked up for them.
  auto data = std::make_unique<TsCommonData>(nullptr, false);
  data->SetSkinManager(const_cast<TsSkinManager*>(manager));
  data->SetSkinSection(std::string(section));
  data->UpdateIndexes();
  return data;
}

HFONT WindowFont(HWND window) {
  auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  // A window without a font of its own falls back to the stock DEFAULT_GUI_FONT.
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void AssignFont(TFont& font, HFONT handle) {
  LOGFONTW log{};
  // An invalid handle leaves the font unchanged.
  if (GetObjectW(handle, sizeof(log), &log) == 0) return;
  font.SetName(FromWide(log.lfFaceName));
  font.SetHeight(log.lfHeight);
  TFontStyles style = 0;
  // Weights from FW_BOLD (700) up count as bold, so a semibold weight of 600 does not.
  if (log.lfWeight >= FW_BOLD) style |= fsBold;
  if (log.lfItalic) style |= fsItalic;
  if (log.lfUnderline) style |= fsUnderline;
  if (log.lfStrikeOut) style |= fsStrikeOut;
  font.SetStyle(style);
  font.SetCharset(log.lfCharSet);
}

void DrawCaptionInCache(TacMainWnd& handler, HFONT font, std::string_view text, UINT flags, const RECT& r, bool hot) {
  TBitmap* cache = handler.SkinData()->CacheBmp();
  // No cache, or empty text, draws nothing.
  if (cache == nullptr || cache->Handle() == nullptr || text.empty()) return;
  TCanvas canvas;
  canvas.SetHandle(cache->Canvas().Handle());
  AssignFont(canvas.Font(), font);
  DrawSectionText(canvas, text, IsWindowEnabled(handler.Window()) != FALSE, handler.SkinManager(), hot,
                  handler.SkinData()->SkinIndex, flags, r);
}

bool IsHoveredControl(HWND window) {
  const TsSkinManager* manager = DefaultManager();
  // Without a default manager no window counts as hovered.
  return manager != nullptr && manager->ActiveControl() == window;
}

}  // namespace sundrel
