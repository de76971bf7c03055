// Painting the skinned bars: each bar is composed off-screen in one bitmap (track halves split at
// the thumb's centre, arrow buttons with their glyphs, the thumb with its grip) over the window's
// own picture and copied to the frame in one block, so the layers never flicker.
#include <algorithm>
#include <string_view>

#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "framework/bitmap.h"
#include "paint/blend.h"
#include "paint/dib_pixels_win32.h"
#include "paint/solid_fill.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/mask_glyph.h"
#include "skin/model/skin_model.h"
#include "skin/section/section_paint.h"
#include "skinning/scroll/ac_scroll_wnd.h"

namespace sundrel {

namespace {

// Keeps 60 percent of a disabled bar, the rest from what lies behind it.
constexpr int kDisabledKeep = 60;

// Pairs a skin element's cached indexes with the section name that painting is given. Indexes is a
// reference, so a PartSection must not outlive the CachedIndexes it was taken from.
struct PartSection {
  const ElementIndexes& Indexes;
  std::string_view Name;
};

// Five parts of one bar. Track1 and Track2 are the track before and after the thumb's centre.
// First is the arrow at the start of the bar (top or left) and Second the one at its end. Slider
// is the thumb.
struct BarSections {
  PartSection Track1, Track2, First, Second, Slider;
};

// The returned references point into cached, so cached must stay alive while the sections are
// used. DrawBar passes the skin's own indexes, which live as long as the skin.
BarSections SectionsOf(const CachedIndexes& cached, bool vertical) {
  if (vertical) {
    return {{cached.ScrollBar1V, "SCROLLBAR1V"},
            {cached.ScrollBar2V, "SCROLLBAR2V"},
            {cached.ScrollBtnTop, "SCROLLBTNTOP"},
            {cached.ScrollBtnBottom, "SCROLLBTNBOTTOM"},
            {cached.ScrollSliderV, "SCROLLSLIDERV"}};
  }
  return {{cached.ScrollBar1H, "SCROLLBAR1H"},
          {cached.ScrollBar2H, "SCROLLBAR2H"},
          {cached.ScrollBtnLeft, "SCROLLBTNLEFT"},
          {cached.ScrollBtnRight, "SCROLLBTNRIGHT"},
          {cached.ScrollSliderH, "SCROLLSLIDERH"}};
}

// The arrow length that painting uses: a skin may ask for buttons as long as its button image.
int SkinArrowLength(const TacScrollBar& bar, const SkinModel& skin) {
  // A non-negative ArrowLength is used as it is. A negative one multiplies the base, so with a
  // 17-pixel system width and a 20-pixel button cell, -1 gives 20 and -2 gives 40.
  if (bar.ArrowLength >= 0) return bar.ArrowLength;
  int base = SystemArrowWidth();
  const ElementIndexes& arrow = bar.Vertical() ? skin.Indexes().ScrollBtnTop : skin.Indexes().ScrollBtnLeft;
  // The button image widens the base only when its section's ReservedBoolean is set and it has a
  // valid border mask. A vertical cell is the mask height over MaskType+1: a 60-pixel mask with
  // MaskType 2 gives 20. A horizontal cell is the width over ImageCount, which is taken as at
  // least 1 so a zero count cannot divide by zero.
  if (skin.IsValidSkinIndex(arrow.SkinIndex) && skin.Sections()[arrow.SkinIndex].ReservedBoolean &&
      skin.IsValidMaskIndex(arrow.BordersMask)) {
    const TsMaskData& mask = skin.Masks()[arrow.BordersMask];
    const int cell =
        bar.Vertical() ? mask.R.Height() / (mask.MaskType + 1) : mask.R.Width() / std::max(mask.ImageCount, 1);
    base = std::max(base, cell);
  }
  return base * -bar.ArrowLength;
}

// Composes one bar in a bitmap of its own.
class BarPicture {
 public:
  // r is the bar's rectangle in window coordinates, and the bitmap is exactly that size. pixels_
  // is the DIB memory of bitmap_, so bitmap_ must be declared (and thus built) before pixels_.
  // windowPicture_ is the window's own picture, used as the background.
  BarPicture(const SkinModel& skin, const TacScrollBar& bar, const TRect& r, const TacParentImage& windowPicture)
      : skin_(skin),
        vertical_(bar.Vertical()),
        r_(r),
        bitmap_(r.Width(), r.Height()),
        pixels_(PixelsOfDibSection(bitmap_.Handle())),
        windowPicture_(windowPicture) {}

  int Length() const { return vertical_ ? r_.Height() : r_.Width(); }

  // From..to along the bar.
  TRect Along(int from, int to) const {
    // Coordinates are local to the bitmap: for a vertical bar 17 wide, Along(0, 17) is {0, 0, 17,
    // 17}.
    return vertical_ ? TRect{0, from, r_.Width(), to} : TRect{from, 0, to, r_.Height()};
  }

  // A track part over the window's own picture.
  void Track(const PartSection& part, const TRect& sub, int state) {
    // The offset is the part's place within the window (r_ plus sub), so the background is read
    // from the matching spot in the window's picture.
    const TacSectionRef section{part.Indexes.SkinIndex, part.Name, part.Indexes.Pattern, part.Indexes.HotPattern};
    PaintScrollPart(skin_, section, part.Indexes.BordersMask,
                    {pixels_, sub, {r_.Left + sub.Left, r_.Top + sub.Top}, state, windowPicture_}, true);
  }

  // A button (or the thumb) over the track already painted, its glyph centred in glyphArea.
  void Button(const PartSection& part, const TRect& sub, int state, const TRect& glyphArea, bool enabled) {
    const TacSectionRef section{part.Indexes.SkinIndex, part.Name, part.Indexes.Pattern, part.Indexes.HotPattern};
    // The bitmap itself is given as the parent image at offset 0,0, so the button blends over
    // whatever the bitmap already holds. The tracks must therefore be painted before any button.
    PaintScrollPart(skin_, section, part.Indexes.BordersMask,
                    {pixels_, sub, {sub.Left, sub.Top}, state, TacParentImage{pixels_, 0, 0, true}}, true);
    if (!skin_.IsValidMaskIndex(part.Indexes.GlyphMask)) return;
    // The glyph is centred by integer halves: a 7x4 cell in a 17x17 area lands at (5, 6) from the
    // area's corner. Disabled bars draw it with flags 0 instead of kGlyphNormal.
    const TSize cell = skin_.GetMaskCellSize(part.Indexes.GlyphMask);
    const TPoint at{glyphArea.Left + (glyphArea.Width() - cell.cx) / 2,
                    glyphArea.Top + (glyphArea.Height() - cell.cy) / 2};
    DrawMaskGlyph(pixels_, at, state, skin_.Masks()[part.Indexes.GlyphMask], &skin_.MasterBitmap(),
                  enabled ? kGlyphNormal : 0);
  }

  // The percentage becomes a 0..255 blend value, 60*255/100 = 153. The window's picture is read at
  // the bar's own place in it. Without a ready picture, the bar is shaded toward the track colour
  // instead.
  void Disabled(TColor trackColour) {
    const TRect whole{0, 0, r_.Width(), r_.Height()};
    if (windowPicture_.Ready) {
      MergeBitmapRect(pixels_, windowPicture_.Image, kDisabledKeep * 255 / 100, {0, 0},
                      {windowPicture_.X + r_.Left, windowPicture_.Y + r_.Top, windowPicture_.X + r_.Right,
                       windowPicture_.Y + r_.Bottom});
    } else {
      ShadeRect(pixels_, {0, 0, whole.Right - 1, whole.Bottom - 1}, kDisabledKeep, trackColour);
    }
  }

  // Flushes batched GDI work so the bitmap is complete, then copies it to r_'s place in dc in one
  // block.
  void CopyTo(HDC dc) {
    GdiFlush();
    BitBlt(dc, r_.Left, r_.Top, r_.Width(), r_.Height(), bitmap_.Canvas().Handle(), 0, 0, SRCCOPY);
  }

 private:
  const SkinModel& skin_;
  bool vertical_;
  TRect r_;
  TBitmap bitmap_;
  TacPixels pixels_;
  TacParentImage windowPicture_;
};

}  // namespace

// Returns early without bars or skin, while a rebuild is pending, while the owning component
// loads, or while the window is hidden. A stale picture is prepared first so the bars blend over a
// current one. A bar shows a pressed portion only when the tracking record's press is on that bar.
void TacScrollWnd::PaintBars(HDC dc, int thumbOverride) {
  if (horzBar_ == nullptr || !Skinned()) return;
  TsCommonData& data = *SkinData();
  // The deferred flag follows MustRebuild on every call, so it clears itself once no rebuild is
  // needed.
  data.SetPaintDeferred(data.MustRebuild());
  if (data.PaintDeferred()) return;
  const auto* component = dynamic_cast<const TComponent*>(OwnerControl());
  if ((component != nullptr && component->IsLoading()) || !IsWindowVisible(Window())) return;
  if (data.PictureStale()) SendSkinCommand(Window(), SMC_PREPARE_CACHE);
  std::optional<WholeWindowDC> own;
  // own is filled only when no dc was given, and it keeps the window DC for the rest of this call.
  if (dc == nullptr) dc = own.emplace(Window()).get();
  const TacScrollTracking& tracking = ScrollTracking();
  for (TacScrollBar* bar : {horzBar_.get(), vertBar_.get()}) {
    if (bar->Visible) PaintBar(*bar, dc, thumbOverride, tracking.PressBar == bar->Kind ? tracking.ShownPortion : -1);
  }
  const TRect corner = CornerRect();
  if (!corner.IsEmpty()) PaintCorner(dc, corner);
}

// Paints a single bar at once through its own window DC, with the thumb placed from the scroll
// information.
void TacScrollWnd::RepaintBar(TacScrollBar& bar, int pressedPortion) {
  if (!bar.Visible || !Skinned() || !IsWindowVisible(Window())) return;
  WholeWindowDC dc(Window());
  PaintBar(bar, dc.get(), -1, pressedPortion);
}

// During a thumb drag the drag paints the bar, and a vertical bar is left alone while a scroll
// request is being delivered. BarRect is in screen coordinates and is shifted by the window's
// corner: a bar at (500,300) in a window at (480,200) becomes (20,100). Scroll information is read
// again before the thumb is computed.
void TacScrollWnd::PaintBar(TacScrollBar& bar, HDC dc, int thumbOverride, int pressedPortion) {
  const TsSkinManager* manager = SkinManager();
  if (ThumbDragging || !bar.Visible || manager == nullptr || (bar.Vertical() && DeliveringScroll())) return;
  const ElementIndexes& track =
      bar.Vertical() ? manager->Skin().Indexes().ScrollBar1V : manager->Skin().Indexes().ScrollBar1H;
  if (!manager->IsValidSkinIndex(track.SkinIndex)) return;
  RECT window{};
  GetWindowRect(Window(), &window);
  TRect r = BarRect(bar);
  r = {r.Left - window.left, r.Top - window.top, r.Right - window.left, r.Bottom - window.top};
  const int length = bar.Vertical() ? r.Height() : r.Width();
  if (length < 2) return;
  bar.ReadInfo(Window());
  const TacThumb thumb = ThumbGeometry(bar.Range(), length, bar.PlainArrow(), bar.MinThumb);
  DrawBar(bar, dc, r, thumbOverride != -1 ? thumbOverride : thumb.Start, pressedPortion, false);
}

// Press and hover are ignored unless the tracking record belongs to this window, and hover also
// needs an enabled bar. dragged keeps both arrows in their normal state and shows the thumb as
// pressed.
void TacScrollWnd::DrawBar(const TacScrollBar& bar, HDC dc, const TRect& r, int thumbStart, int pressedPortion,
                           bool dragged) {
  const TsSkinManager* manager = SkinManager();
  if (manager == nullptr || r.IsEmpty()) return;
  const SkinModel& skin = manager->Skin();
  const BarSections sections = SectionsOf(skin.Indexes(), bar.Vertical());
  const TacScrollTracking& tracking = ScrollTracking();
  const bool tracked = tracking.TrackWindow == Window();
  const bool enabled = BarIsActive(bar) && ControlEnabled();
  if (!tracked) pressedPortion = spNone;
  const auto hovered = [&](int portion) {
    return tracked && enabled && tracking.HoverBar == bar.Kind && tracking.HoverPortion == portion;
  };
  const auto arrowState = [&](int portion) {
    if (dragged) return 0;
    return pressedPortion == portion ? 2 : hovered(portion) ? 1 : 0;
  };

  BarPicture picture(skin, bar, r, AskParentImage(Window()));
  const int w = picture.Length(), b = SkinArrowLength(bar, skin), glyph = SystemArrowWidth();
  // The full layout needs both arrows to fit with room left over. With w 30 and b 17, 34 is not
  // less than 30, so each arrow takes half (15 pixels) and no thumb is drawn.
  if (2 * b < w) {
    const TacThumb thumb = ThumbGeometry(bar.Range(), w, bar.PlainArrow(), bar.MinThumb);
    // The track splits at the thumb's centre, clamped into the bar: a thumb starting at 40 with
    // size 20 splits at 50. A half shows pressed while a page click on its side is held.
    const int split = std::clamp(thumbStart + thumb.Size / 2, 0, w);
    picture.Track(sections.Track1, picture.Along(0, split), pressedPortion == spTrackBefore ? 2 : 0);
    picture.Track(sections.Track2, picture.Along(split, w), pressedPortion == spTrackAfter ? 2 : 0);
    // Each arrow button is b long, but its glyph is centred in a system-arrow-wide area at its end
    // of the bar.
    picture.Button(sections.First, picture.Along(0, b), arrowState(spFirstArrow), picture.Along(0, glyph), enabled);
    picture.Button(sections.Second, picture.Along(w - b, w), arrowState(spSecondArrow), picture.Along(w - glyph, w),
                   enabled);
    // The thumb is drawn only on an enabled bar when it has a size and ThumbMovable allows it.
    // Otherwise the track shows alone.
    if (enabled && thumb.Size > 0 && ThumbMovable(thumb, w, bar.PlainArrow())) {
      const TRect place = picture.Along(thumbStart, thumbStart + thumb.Size);
      const int state = dragged || pressedPortion == spThumb ? 2 : hovered(spThumb) ? 1 : 0;
      picture.Button(sections.Slider, place, state, place, enabled);
    }
  } else {
    const int half = w / 2;
    picture.Track(sections.Track1, picture.Along(0, half), 0);
    picture.Track(sections.Track2, picture.Along(half, w), 0);
    picture.Button(sections.First, picture.Along(0, half), arrowState(spFirstArrow), picture.Along(0, half), enabled);
    picture.Button(sections.Second, picture.Along(half, w), arrowState(spSecondArrow), picture.Along(half, w), enabled);
  }
  // The shade colour comes from the Track1 section, whether or not the window's picture is used.
  if (!enabled) picture.Disabled(ColorToRGB(skin.Sections()[sections.Track1.Indexes.SkinIndex].Color));
  picture.CopyTo(dc);
}

// Uses the same screen-to-window shift as the bars. The square gets the window's picture at blend
// 0, or the global hot colour when no picture is ready. The grip glyph is placed flush in the
// bottom-right only for a size-grip corner whose skin has a grip image.
void TacScrollWnd::PaintCorner(HDC dc, const TRect& corner) {
  const TsSkinManager* manager = SkinManager();
  RECT window{};
  GetWindowRect(Window(), &window);
  const TRect r{corner.Left - window.left, corner.Top - window.top, corner.Right - window.left,
                corner.Bottom - window.top};
  TBitmap square(r.Width(), r.Height());
  const TacPixels pixels = PixelsOfDibSection(square.Handle());
  const TacParentImage own = AskParentImage(Window());
  if (own.Ready) {
    MergeBitmapRect(pixels, own.Image, 0, {0, 0}, {own.X + r.Left, own.Y + r.Top, own.X + r.Right, own.Y + r.Bottom});
  } else {
    FillSolidRect(pixels, {0, 0, r.Width(), r.Height()}, manager->GetGlobalHotColor());
  }
  const SkinModel& skin = manager->Skin();
  const int grip = skin.GetMaskIndex(skin.Indexes().GlobalInfo, "GLOBALINFO", "GRIPIMAGE");
  if (skin.IsValidMaskIndex(grip) && IsSizeGripCorner(corner)) {
    const TSize cell = skin.GetMaskCellSize(grip);
    DrawMaskGlyph(pixels, {r.Width() - cell.cx, r.Height() - cell.cy}, 0, skin.Masks()[grip], &skin.MasterBitmap(),
                  kGlyphNormal);
  }
  GdiFlush();
  BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), square.Canvas().Handle(), 0, 0, SRCCOPY);
}

}  // namespace sundrel
