/*
 * Builds and paints the skinned frame's parts into a cached picture of the whole window, then puts
 * only the frame part of it on screen. Caption-button images are chosen from the skin and laid out
 * right to left. The resulting list feeds width, hit testing and painting. The title band, grip
 * and window region come from the skin's masks, drawn into the cache's DIB pixels from the skin's
 * master bitmap. TacButtonsBackground must Keep the picture's right end after a full paint before
 * Repaint can redraw a single button over it.
 */
#include "skinning/frame/frame_parts.h"

#include <algorithm>

#include "paint/dib_pixels_win32.h"
#include "paint/key_region_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/corner_holes.h"
#include "skin/mask/mask_glyph.h"
#include "skin/mask/mask_rect.h"
#include "skin/section/control_picture.h"
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

// The size buttons take when the skin has no image for them.
constexpr int kMissingButtonSide = 21;
constexpr int kFadedGlyph = 2;

}  // namespace

TacButtonMasks CaptionButtonMasks(const TsSkinManager& manager, int skinIndex, const std::string& section,
                                  bool fullCaption) {
  TacButtonMasks masks;
  // Without a GLOBALINFO section every mask stays -1, so no caption button has an image.
  if (manager.GetSkinIndex("GLOBALINFO") < 0) return masks;
  const auto global = [&manager](const char* name) { return manager.GetMaskIndexDirect("GLOBALINFO", name); };
  const auto big = [&] {
    masks.Close = global("BICONCLOSE");
    masks.Maximize = global("BICONMAX");
    masks.Minimize = global("BICONMIN");
    masks.Help = global("BICONHELP");
  };
  // A GLOBALINFO close image picks the source: without one, all four come from the FORM section;
  // with one, a full caption takes the big (BICON) set and any other caption the small (SICON)
  // set.
  if (global("BICONCLOSE") < 0) {
    const auto own = [&](const char* name) { return manager.GetMaskIndex(skinIndex, "FORM", name); };
    masks.Close = own("BICONCLOSE");
    masks.Maximize = own("BICONMAX");
    masks.Minimize = own("BICONMIN");
    masks.Help = own("BICONHELP");
  } else if (fullCaption) {
    big();
  } else {
    masks.Close = global("SICONCLOSE");
    masks.Maximize = global("SICONMAX");
    masks.Minimize = global("SICONMIN");
    masks.Help = global("SICONHELP");
    // A missing small help image falls back to the big one alone. A missing small close image
    // swaps in the whole big set, overwriting the small images already found.
    if (masks.Help < 0) masks.Help = global("BICONHELP");
    if (masks.Close < 0) big();
  }
  // Restore is looked up in GLOBALINFO whichever branch ran, and only then in the frame's own
  // section.
  masks.Restore = global("BICONNORM");
  if (masks.Restore < 0) masks.Restore = manager.GetMaskIndex(skinIndex, section, "BICONNORM");
  return masks;
}

std::vector<TacCaptionButton> LayoutCaptionButtons(const TsSkinManager& manager,
                                                   const std::vector<TacButtonSlot>& slots, int windowWidth,
                                                   int frameWidth, int frameHeight, int titleHeight) {
  std::vector<TacCaptionButton> buttons;
  // No slots or no caption gives an empty list, which the other calls treat as no buttons.
  if (slots.empty() || titleHeight == 0) return buttons;
  const int space = manager.SkinData().BISpace;
  const auto cellOf = [&manager](int mask) {
    return manager.IsValidMaskIndex(mask) ? manager.GetMaskCellSize(mask)
                                          : TSize{kMissingButtonSide, kMissingButtonSide};
  };
  const int height = cellOf(slots.front().MaskIndex).cy;
  // Every button takes the first slot's height, centred in frame plus caption and moved down 2 for
  // glyphs under 16 high: title 18, frame 4 and height 14 give (18+4-14)/2+2 = 6.
  const int top = (titleHeight + frameHeight - height) / 2 + (height < 16 ? 2 : 0);
  // A 200-wide window with frame 4, BISpace 2 and 21-wide buttons puts the first at 173..194 and
  // the next at 150..171.
  int right = windowWidth - frameWidth - space;
  for (const TacButtonSlot& slot : slots) {
    const int width = cellOf(slot.MaskIndex).cx;
    // An invalid image is stored as -1, so painting skips the button.
    buttons.push_back(TacCaptionButton{slot.HitCode, manager.IsValidMaskIndex(slot.MaskIndex) ? slot.MaskIndex : -1,
                                       slot.Enabled, TRect{right - width, top, right, top + height}});
    right -= width + space;
  }
  return buttons;
}

int CaptionButtonsWidth(const std::vector<TacCaptionButton>& buttons, int windowWidth) {
  // The last button is the leftmost, because layout runs leftwards.
  return buttons.empty() ? 0 : windowWidth - buttons.back().Rect.Left;
}

int CaptionButtonAt(const std::vector<TacCaptionButton>& buttons, int x) {
  for (const TacCaptionButton& button : buttons) {
    // An imageless button is skipped unless it is an extra title button, so x over it falls
    // through to HTNOWHERE.
    if (button.MaskIndex < 0 && button.HitCode < kTitleButtonHitBase) continue;
    // A disabled button answers HTCAPTION, so that spot acts as plain caption.
    if (x >= button.Rect.Left && x < button.Rect.Right) return button.Enabled ? button.HitCode : HTCAPTION;
  }
  return HTNOWHERE;
}

void PaintCaptionButtons(TBitmap& cache, const TsSkinManager& manager, const std::vector<TacCaptionButton>& buttons,
                         const std::function<int(int)>& stateOf, bool active) {
  const SkinModel& skin = manager.Skin();
  for (const TacCaptionButton& button : buttons) {
    if (button.MaskIndex < 0) continue;
    const int mode = active && button.Enabled ? kGlyphNormal : kFadedGlyph;
    // stateOf maps each hit code to its state index, so the caller decides which button looks hot
    // or pressed.
    DrawMaskGlyph(PixelsOfDibSection(cache.Handle()), TPoint{button.Rect.Left, button.Rect.Top},
                  stateOf(button.HitCode), skin.Masks()[static_cast<size_t>(button.MaskIndex)], &skin.MasterBitmap(),
                  mode);
  }
}

namespace {

int GripMask(const TsSkinManager& manager) {
  return manager.GetMaskIndexDirect("GLOBALINFO", "GRIPIMAGE");
}

}  // namespace

bool GripCellOf(const TsSkinManager& manager, HWND window, int frameWidth, int frameHeight, TRect& cell) {
  const int mask = GripMask(manager);
  if (!manager.IsValidMaskIndex(mask)) return false;
  const TSize size = manager.GetMaskCellSize(mask);
  const SIZE windowSize = WindowSize(window);
  const int left = windowSize.cx - size.cx - frameWidth;
  // The cell's bottom-right corner meets the frame's inner corner: a 300×200 window, frame 4×4 and
  // a 16×16 cell give (280,180)-(296,196).
  const int top = windowSize.cy - size.cy - frameHeight;
  cell = TRect{left, top, left + size.cx, top + size.cy};
  return true;
}

void PaintGrip(TBitmap& cache, const TsSkinManager& manager, const TRect& cell) {
  const SkinModel& skin = manager.Skin();
  // The mask is not checked here, so call this only after GripCellOf returned true.
  DrawMaskGlyph(PixelsOfDibSection(cache.Handle()), TPoint{cell.Left, cell.Top}, 0,
                skin.Masks()[static_cast<size_t>(GripMask(manager))], &skin.MasterBitmap(), kGlyphNormal);
}

void TacButtonsBackground::Keep(TBitmap& cache, int width, int height) {
  // left_ records where the kept strip starts in the picture, so Repaint can map picture x to kept
  // x.
  left_ = cache.Width() - width;
  height = std::min(height, cache.Height());
  kept_.SetPixelFormat(TPixelFormat::pf24bit);
  kept_.SetSize(width, height);
  // Without either bitmap nothing is copied; Repaint checks the same handles and then declines.
  if (kept_.Handle() == nullptr || cache.Handle() == nullptr) return;
  BitBlt(kept_.Canvas().Handle(), 0, 0, width, height, cache.Canvas().Handle(), left_, 0, SRCCOPY);
  // Finishes the batched GDI copy before the picture's pixels are touched directly.
  GdiFlush();
}

bool TacButtonsBackground::Repaint(HWND window, TBitmap& cache, const TsSkinManager& manager,
                                   const TacCaptionButton& button, int state, bool active, int leftmost) {
  const TRect& r = button.Rect;
  if (kept_.Handle() == nullptr || cache.Handle() == nullptr) return false;
  // The button must lie right of both the kept strip's start and leftmost, within the kept height
  // and inside the picture. Otherwise false asks for the whole frame.
  if (r.Left < std::max(left_, leftmost) || r.Bottom > kept_.Height() || r.Right > cache.Width()) return false;
  const int width = r.Right - r.Left;
  const int height = r.Bottom - r.Top;
  const HDC picture = cache.Canvas().Handle();
  // The background goes back first, so the new glyph is drawn over what lay behind the button
  // rather than over the old glyph.
  BitBlt(picture, r.Left, r.Top, width, height, kept_.Canvas().Handle(), r.Left - left_, r.Top, SRCCOPY);
  GdiFlush();
  PaintCaptionButtons(
      cache, manager, {button}, [state](int) { return state; }, active);
  WholeWindowDC dc(window);
  // Only the button's rectangle reaches the window, so the rest of the frame on screen is
  // untouched.
  BitBlt(dc.get(), r.Left, r.Top, width, height, picture, r.Left, r.Top, SRCCOPY);
  return true;
}

void PaintTitleBand(TBitmap& cache, const TsSkinManager& manager, const TacTitleBand& band) {
  const SkinModel& skin = manager.Skin();
  const int width = cache.Width();
  const TRect strip{0, 0, width, band.Height};
  const int titleIndex = manager.GetSkinIndex(band.TitleSection);
  // The title section fills the whole band across the picture's width.
  PaintSection(skin, {titleIndex, band.TitleSection}, {PixelsOfDibSection(cache.Handle()), strip, {}, band.State, {}},
               true);
  const int bar = manager.GetMaskIndex(band.SkinIndex, band.Section, "TITLEBAR");
  if (!manager.IsValidMaskIndex(bar)) return;
  // The bar spans the buttons plus its left margin on both sides: a margin of 6 and buttons 70
  // wide give an 82-wide bar at the right end.
  const int barWidth = 2 * manager.MaskWidthLeft(bar) + band.ButtonsWidth;
  DrawMaskRect(PixelsOfDibSection(cache.Handle()), TRect{width - barWidth, 0, width, strip.Bottom}, true, {},
               skin.Masks()[static_cast<size_t>(bar)], &skin.MasterBitmap(), band.State, false);
}

UniqueRegion FrameRegion(const TsSkinManager& manager, SIZE size, int borderMask, const std::string& titleSection) {
  const SkinModel& skin = manager.Skin();
  std::vector<TRect> holes;
  // Adds one mask's transparent corner runs at the top, and when asked also at the bottom, offset
  // by the mask's bottom width. An invalid mask adds nothing.
  const auto collect = [&](int mask, bool withBottom) {
    if (!manager.IsValidMaskIndex(mask)) return;
    const TsMaskData& data = skin.Masks()[static_cast<size_t>(mask)];
    CollectCornerHoles(holes, size.cx, data, &skin.MasterBitmap(), false, 0);
    if (withBottom) {
      CollectCornerHoles(holes, size.cx, data, &skin.MasterBitmap(), true, size.cy - manager.MaskWidthBottom(mask));
    }
  };
  collect(borderMask, true);
  // The title section's border image cuts only top corners.
  collect(manager.GetMaskIndex(manager.GetSkinIndex(titleSection), titleSection, "BORDERSMASK"), false);
  return RegionWithout(size.cx, size.cy, holes);
}

void CopyFrameStrips(HWND window, TBitmap& cache, int frameWidth, int frameHeight) {
  if (cache.Handle() == nullptr) return;
  const POINT offset = ClientOffset(window);
  RECT client{};
  GetClientRect(window, &client);
  const int width = cache.Width();
  const int height = cache.Height();
  const int clientBottom = offset.y + client.bottom;
  // A 300×200 picture with offset (4,30), a 292×166 client area and frame 4 gives a top strip with
  // y from 0 to 30. The sides cover x 0..4 and 296..300 over y 30..196, and the bottom strip
  // covers y 196..200.
  const RECT strips[] = {
      {0, 0, width, offset.y},
      {0, offset.y, frameWidth, clientBottom},
      {width - frameWidth, offset.y, width, clientBottom},
      {0, height - frameHeight, width, height},
  };
  WholeWindowDC dc(window);
  const HDC source = cache.Canvas().Handle();
  for (const RECT& strip : strips) {
    // Empty strips, such as sides of a frameless window, are skipped.
    if (strip.right <= strip.left || strip.bottom <= strip.top) continue;
    BitBlt(dc.get(), strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, source, strip.left,
           strip.top, SRCCOPY);
  }
}

void HandSystemMenuToPainter(TsSkinManager* manager, TPopupMenu& menu) {
  // The menu is handed over only when there is a manager that skins popups and has a painter;
  // otherwise it is left as it is.
  if (manager != nullptr && manager->SkinnedPopups() && manager->MenuPainter() != nullptr) {
    manager->MenuPainter()->InitPopupMenu(menu, true);
  }
}

}  // namespace sundrel
