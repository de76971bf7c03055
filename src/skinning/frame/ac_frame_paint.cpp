// The frame's picture of the whole window, how its frame reaches the screen, a single caption
// button repainted alone, the title under its cover, and the region cut from the skin's corners.
#include "controls/s_common_data.h"
#include "controls/section_paint_win32.h"
#include "paint/dib_pixels_win32.h"
#include "skin/section/control_picture.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/frame/ac_frame.h"
#include "skinning/frame/frame_geometry.h"
#include "skinning/frame/title_cover.h"

namespace sundrel {

namespace {

// Draws the bitmap into R with the colour given left out.
void DrawTransparent(HDC dc, const RECT& r, TBitmap& glyph, COLORREF transparent) {
  // Stretches the whole glyph onto R, so a glyph and a rectangle of different sizes scale it.
  TransparentBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, glyph.Canvas().Handle(), 0, 0, glyph.Width(),
                 glyph.Height(), transparent);
}

}  // namespace

// A missing cache, a missing bitmap or the stale mark always count as out of date. Otherwise the
// picture must match the window's current size.
bool TacFrame::PictureOutOfDate() {
  const HWND window = host_.SystemMenuWindow();
  const TsCommonData& data = host_.FrameSkinData();
  const TBitmap* cache = data.CacheBmp();
  if (cache == nullptr || cache->Handle() == nullptr || data.PictureStale()) return true;
  // A minimized window's picture is its title band alone.
  if (IsIconic(window)) return false;
  const SIZE size = WindowSizeNow();
  return cache->Width() != size.cx || cache->Height() != size.cy;
}

bool TacFrame::EnsurePicture() {
  if (!PictureOutOfDate()) return false;
  PaintPicture();
  return true;
}

void TacFrame::PaintPicture() {
  const TsSkinManager* manager = host_.FrameManager();
  TsCommonData& data = host_.FrameSkinData();
  if (manager == nullptr) return;
  const TacFrameSizes sizes = host_.FrameSizes();
  SIZE size = WindowSizeNow();
  // A minimized window's picture holds only the title band plus one row: TitleHeight 20 and
  // FrameHeight 4 give 25 rows.
  if (IsIconic(host_.SystemMenuWindow())) size.cy = sizes.TitleHeight + sizes.FrameHeight + 1;
  if (data.CacheBmp() == nullptr) data.PrepareCache();
  TBitmap& cache = *data.CacheBmp();
  cache.SetPixelFormat(TPixelFormat::pf24bit);
  if (cache.Width() != size.cx || cache.Height() != size.cy) cache.SetSize(size.cx, size.cy);
  // If the bitmap couldn't be made, nothing is painted and the picture is not marked current.
  if (cache.Handle() == nullptr) return;
  const SkinModel& skin = manager->Skin();
  const int state = active_ ? 1 : 0;
  // The border image is used when there is a title, or when the host asks for it without one and
  // the frame has width. Otherwise BorderIndex -1 paints the section with no border.
  const bool border = sizes.TitleHeight > 0 || (host_.BorderWithoutTitle() && sizes.FrameWidth > 0);
  const TacControlSkin control{{data.SkinIndex, data.SkinSection(), data.TextureIndex, data.HotTextureIndex},
                               border ? data.BorderIndex : -1,
                               host_.OwnColor()};
  // Paints straight into the DIB section's pixels, in the active or inactive state.
  PaintControlPicture(skin, control, {},
                      {PixelsOfDibSection(cache.Handle()), TRect{0, 0, size.cx, size.cy}, {}, state, {}}, true, false);
  if (TRect grip{};
      host_.ShowsGrip() && GripCellOf(*manager, host_.SystemMenuWindow(), sizes.FrameWidth, sizes.FrameHeight, grip)) {
    PaintGrip(cache, *manager, grip);
  }
  // The title's layers go in this order: band, icon, kept button background, buttons, extra
  // glyphs, caption. Each is drawn over the previous ones.
  if (sizes.TitleHeight > 0) {
    const std::vector<TacCaptionButton> buttons = CaptionButtons();
    const int bandHeight = sizes.TitleHeight + sizes.FrameHeight;
    const int buttonsWidth = CaptionButtonsWidth(buttons, size.cx);
    PaintTitleBand(cache, *manager,
                   {host_.TitleSection(), data.SkinIndex, data.SkinSection(), bandHeight, buttonsWidth, state});
    if (const RECT icon = host_.IconRect(); !IsRectEmpty(&icon)) {
      host_.PaintIcon(cache.Canvas().Handle(), icon);
      // GDI may batch drawing. Flushing puts the icon into the DIB before the next steps work on
      // its pixels.
      GdiFlush();
    }
    // The band and icon behind the buttons are kept before the buttons go on, so
    // RepaintButtonAlone can restore a single button's background.
    buttonsBackground_.Keep(cache, buttonsWidth, bandHeight);
    PaintCaptionButtons(
        cache, *manager, buttons, [this](int hitCode) { return ButtonState(hitCode); }, active_);
    PaintExtraButtonGlyphs(cache, buttons);
    PaintCaption(cache);
  }
  GdiFlush();
  // Only a finished paint clears the stale mark.
  data.MarkPictureCurrent();
}

void TacFrame::PaintExtraButtonGlyphs(TBitmap& picture, const std::vector<TacCaptionButton>& buttons) {
  for (const TacCaptionButton& button : buttons) {
    TsTitleButton* extra = ExtraButtonOf(button.HitCode);
    if (extra == nullptr || extra->Glyph.Handle() == nullptr) continue;
    TBitmap& glyph = extra->Glyph;
    // The glyph is centred on the button: a button from 300 to 321 and an 11-pixel glyph give left
    // (300 + 321 - 11) / 2 = 305.
    const int left = (button.Rect.Left + button.Rect.Right - glyph.Width()) / 2;
    const int top = (button.Rect.Top + button.Rect.Bottom - glyph.Height()) / 2;
    // The glyph's bottom-left pixel names its transparent colour.
    const COLORREF transparent = GetPixel(glyph.Canvas().Handle(), 0, glyph.Height() - 1);
    DrawTransparent(picture.Canvas().Handle(), RECT{left, top, left + glyph.Width(), top + glyph.Height()}, glyph,
                    transparent);
    GdiFlush();
  }
}

void TacFrame::PaintCaption(TBitmap& picture) {
  const std::string caption = host_.CaptionText();
  if (caption.empty()) return;
  const TacFrameSizes sizes = host_.FrameSizes();
  const RECT icon = host_.IconRect();
  // The caption runs from 4 pixels past the icon's width plus the frame to 6 pixels short of the
  // buttons. A 16-pixel icon, FrameWidth 4, width 400 and ButtonsWidth 80 give left 24 and right
  // 314.
  const RECT r{(icon.right - icon.left) + sizes.FrameWidth + 4, sizes.FrameHeight,
               WindowSizeNow().cx - ButtonsWidth() - 6, sizes.TitleHeight};
  // A window too narrow for any caption gets none.
  if (r.right <= r.left) return;
  TCanvas& canvas = picture.Canvas();
  host_.SetCaptionFont(canvas.Font());
  const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | host_.CaptionAlignFlag();
  const TsSkinManager* manager = host_.FrameManager();
  DrawSectionText(canvas, caption, IsWindowEnabled(host_.SystemMenuWindow()) != FALSE, manager, active_,
                  manager->GetSkinIndex(host_.TitleSection()), flags, r);
  GdiFlush();
}

bool TacFrame::RepaintButtonAlone(int hitCode) {
  const HWND window = host_.SystemMenuWindow();
  // Answers false, without painting, when the window is hidden or minimized or the picture is out
  // of date.
  if (!IsWindowVisible(window) || IsIconic(window) || PictureOutOfDate()) return false;
  // An extra title button's glyph is drawn over its image: the frame's painting does that.
  if (ExtraButtonOf(hitCode) != nullptr) return false;
  for (const TacCaptionButton& button : CaptionButtons()) {
    if (button.HitCode != hitCode) continue;
    return buttonsBackground_.Repaint(window, *host_.FrameSkinData().CacheBmp(), *host_.FrameManager(), button,
                                      ButtonState(hitCode), active_, host_.SystemMenuArea().right);
  }
  // A hit code with no button shown answers true with nothing painted.
  return true;
}

void TacFrame::UpdateRegion() {
  // The dirty mark is cleared first, so a window that takes no region isn't tried again on every
  // frame paint.
  regionDirty_ = false;
  const HWND window = host_.SystemMenuWindow();
  const TsSkinManager* manager = host_.FrameManager();
  if (manager == nullptr || IsIconic(window) || !host_.TakesRegion()) return;
  UniqueRegion region = FrameRegion(*manager, WindowSizeNow(), host_.FrameSkinData().BorderIndex, host_.TitleSection());
  // The system owns the region from here on.
  if (SetWindowRgn(window, region.get(), IsWindowVisible(window))) static_cast<void>(region.release());
}

bool TacFrame::PaintFrame() {
  if (regionDirty_) UpdateRegion();
  const bool painted = EnsurePicture();
  TBitmap* cache = host_.FrameSkinData().CacheBmp();
  if (cache == nullptr || cache->Handle() == nullptr) return painted;
  const TacFrameSizes sizes = host_.FrameSizes();
  // Only the frame strips are copied; the client area is the host's to paint.
  CopyFrameStrips(host_.SystemMenuWindow(), *cache, sizes.FrameWidth, sizes.FrameHeight);
  return painted;
}

void TacFrame::ChangeTitleUnderCover(TMessage& message, const TPassOn& passOn) {
  const HWND window = host_.SystemMenuWindow();
  // The cover shows only for a visible window, over the picture's rows down to the client area's
  // top.
  TacTitleCover* cover = IsWindowVisible(window) ? TacTitleCover::Instance() : nullptr;
  if (cover != nullptr) {
    EnsurePicture();
    TBitmap& picture = *host_.FrameSkinData().CacheBmp();
    cover->ShowOver(window, picture, RECT{0, 0, picture.Width(), ClientOffset(window).y});
  }
  passOn(message);
  // A new caption changes the picture: it is painted anew now, after the system stored the text.
  if (message.Msg == WM_SETTEXT) host_.FrameSkinData().MarkPictureStale();
  // The frame is repainted before the cover is taken away, so the system's own title never shows.
  host_.RepaintFrame();
  if (cover != nullptr) cover->Conceal();
}

}  // namespace sundrel
