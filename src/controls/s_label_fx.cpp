/*
 * Draws a label with an optional blurred shadow. TsShadow and TsKind hold the shadow and
 * text-colour settings and invalidate the owning label on each real change; in smSkin1 mode,
 * Resolve substitutes the skin manager's shadow values. When measuring, DoDrawText widens the
 * rectangle by the room the shadow needs and stores that room in offsetTopLeft_ and
 * offsetRightBottom_. When drawing, DrawWithShadow renders white text on black into work_, builds
 * a blurred mask from it, refills work_ with the background, shades it through the mask, copies it
 * to the canvas and draws the text on top. The offsets come from the measuring pass, so measuring
 * must precede drawing.
 */
#include "controls/s_label_fx.h"

#include <algorithm>

#include "framework/win_control.h"
#include "paint/dc_paint_win32.h"
#include "paint/dib_pixels_win32.h"
#include "paint/keyed_copy.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"

namespace sundrel {

void TsShadow::Changed() {
  label_->Invalidate();
}

void TsShadow::SetMode(TsShadowMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Changed();
}

void TsShadow::SetColor(TColor color) {
  if (color == own_.Color) return;
  own_.Color = color;
  Changed();
}

void TsShadow::SetBlurCount(int count) {
  if (count == own_.BlurCount) return;
  own_.BlurCount = count;
  Changed();
}

void TsShadow::SetDistance(int distance) {
  if (distance == own_.Distance) return;
  own_.Distance = distance;
  Changed();
}

TsShadowParams TsShadow::Resolve() const {
  TsShadowParams params = own_;
  // In smSkin1 all three values come from the skin together, but only while the skin is active and
  // its Shadow1Blur is not -1; otherwise the label's own values stay.
  if (mode_ == smSkin1) {
    const TsSkinManager* manager = DefaultManager();
    if (manager != nullptr && !manager->IsDestroying() && manager->SkinData().Active &&
        manager->SkinData().Shadow1Blur != -1) {
      const TsSkinData& skin = manager->SkinData();
      params = TsShadowParams{skin.Shadow1Color, skin.Shadow1Blur, skin.Shadow1Offset};
    }
  }
  // clNone is left as is because DoDrawText reads it as no shadow; other colours, including system
  // colours, become plain RGB.
  if (params.Color != clNone) params.Color = ColorToRGB(params.Color);
  return params;
}

void TsKind::SetKindType(TsKindType type) {
  if (type == kindType_) return;
  kindType_ = type;
  label_->Invalidate();
}

void TsKind::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  label_->Invalidate();
}

// ktStandard uses the label's Color and ktCustom the kind's colour. ktSkin uses the second font
// colour of the GLOBALINFO section when a skin is active and that colour is not -1; otherwise it
// falls back to the kind's colour.
TColor TsLabelFX::TextColor() const {
  switch (kind_.KindType()) {
    case ktStandard:
      return ColorToRGB(Color());
    case ktCustom:
      return ColorToRGB(kind_.Color());
    case ktSkin:
      break;
  }
  if (SkinActive()) {
    const TsSkinManager* manager = DefaultManager();
    const int global = manager->GetSkinIndex("GLOBALINFO");
    if (manager->IsValidSkinIndex(global)) {
      const TColor contour = manager->Skin().Sections()[static_cast<size_t>(global)].FontColor[1];
      if (contour != -1) return ColorToRGB(contour);
    }
  }
  return ColorToRGB(kind_.Color());
}

// An opaque label fills work_ with its Color. A transparent one copies the matching part of the
// parent's picture when that picture is ready, offset by the parent's origin plus the label's
// position and rect's corner. Failing that, it copies what is already on the label's canvas.
void TsLabelFX::FillWithBackground(const RECT& rect) {
  HDC work = work_.Canvas().Handle();
  const TRect whole{0, 0, work_.Width(), work_.Height()};
  if (!Transparent()) {
    FillRectSolid(work, whole, Color());
    return;
  }
  const TacParentImage parent = ParentImage();
  if (parent.Ready) {
    const int x = parent.X + Left() + rect.left;
    const int y = parent.Y + Top() + rect.top;
    // Pending GDI drawing is flushed before the DIB's pixels are touched directly.
    GdiFlush();
    CopyRectKeyed(PixelsOfDibSection(work_.Handle()), parent.Image, 0, 0, clNoKey,
                  TRect{x, y, x + work_.Width() - 1, y + work_.Height() - 1});
    return;
  }
  BitBlt(work, 0, 0, work_.Width(), work_.Height(), Canvas().Handle(), rect.left, rect.top, SRCCOPY);
}

bool TsLabelFX::DrawWithShadow(const std::string& text, RECT rect, UINT flags, const TsShadowParams& shadow) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // A false return makes DoDrawText draw plain text instead.
  if (!ShadowBufferSize(width, height)) return false;
  work_.SetPixelFormat(TPixelFormat::pf24bit);
  work_.SetSize(width, height);
  TCanvas& work = work_.Canvas();
  FillRectSolid(work.Handle(), TRect{0, 0, width, height}, clBlack);
  work.Font().Assign(Canvas().Font());
  // White text on black is the mask source: the text's coverage becomes the shadow's shape.
  work.Font().SetColor(clWhite);
  // Shifts the text by the shadow distance and the stored offsets. With Distance 2 and BlurCount
  // 3, offsetTopLeft_ is -1 and offsetRightBottom_ is 5, so the text starts at 3,3 inside the
  // buffer.
  RECT textRect{-offsetTopLeft_ + shadow.Distance, -offsetTopLeft_ + shadow.Distance,
                width - offsetRightBottom_ + shadow.Distance, height - offsetRightBottom_ + shadow.Distance};
  work.DrawText(text, textRect, flags);
  GdiFlush();
  if (!mask_.Build(PixelsOfDibSection(work_.Handle()), shadow.BlurCount)) return false;
  FillWithBackground(rect);
  GdiFlush();
  ShadeWithMask(PixelsOfDibSection(work_.Handle()), mask_, shadow.Color);
  BitBlt(Canvas().Handle(), rect.left, rect.top, width, height, work.Handle(), 0, 0, SRCCOPY);
  // The text itself goes back to its unshifted place; in the example above that is one pixel in
  // from rect's top-left.
  RECT onTop{rect.left - offsetTopLeft_, rect.top - offsetTopLeft_, rect.right - offsetRightBottom_,
             rect.bottom - offsetRightBottom_};
  Canvas().Font().SetColor(TextColor());
  Canvas().DrawText(text, onTop, flags);
  return true;
}

void TsLabelFX::DoDrawText(RECT& rect, UINT flags) {
  if (shadow_.Mode() == smNone) {
    TsCustomLabel::DoDrawText(rect, flags);
    return;
  }
  if (!Enabled()) {
    // A disabled label shows no shadow, only the framework's embossed text.
    TCustomLabel::DoDrawText(rect, flags);
    return;
  }
  const TsShadowParams shadow = shadow_.Resolve();
  const bool calculating = (flags & DT_CALCRECT) != 0;
  const std::string caption = Caption();
  const bool blank = caption.empty() || (ShowAccelChar() && caption == "&");
  // The blank caption is replaced by a space only for measuring.
  const std::string text = calculating && blank ? std::string(" ") : caption;
  const bool withShadow = shadow.Color != clNone && shadow.BlurCount != 0;
  if (calculating) {
    Canvas().DrawText(text, rect, flags);
    if (!withShadow) return;
    // With Distance 2 and BlurCount 3 this gives min(0,-1) = -1, and the next line gives max(0,5)
    // = 5.
    offsetTopLeft_ = std::min(0, shadow.Distance - shadow.BlurCount);
    offsetRightBottom_ = std::max(0, shadow.Distance + shadow.BlurCount);
    // The rectangle grows by 5 - (-1) = 6 pixels in each direction in that example.
    rect.right += offsetRightBottom_ - offsetTopLeft_;
    rect.bottom += offsetRightBottom_ - offsetTopLeft_;
    return;
  }
  // When the shadow cannot be drawn, the plain text below is drawn instead.
  if (withShadow && DrawWithShadow(text, rect, flags, shadow)) return;
  Canvas().Font().SetColor(TextColor());
  Canvas().DrawText(text, rect, flags);
}

}  // namespace sundrel
