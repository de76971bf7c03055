/*
 * Paints a control's skin section into a bitmap and repairs the rounded corners of its cached
 * picture. Both entry points fetch the control's skin manager and its parent's picture, and return
 * without drawing when the manager, the bitmap or the skin or mask index is unusable. The fill
 * colours are worked out from the parent. clFuchsia stands for "no colour", meaning the parent
 * picture's pixels are used. PaintControlSkin resets the shared BackFillColor and KeyFillColor
 * slots to clFuchsia for the duration of the paint.
 */
#include "controls/control_skin.h"

#include "controls/skin_utilities.h"
#include "framework/win_control.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/section/control_picture.h"

namespace sundrel {

namespace {

TWinControl* ParentOf(const TsCommonData& data) {
  return data.OwnerControl() != nullptr ? data.OwnerControl()->Parent() : nullptr;
}

// The owner's colour, resolved; for a form's skin provider, the form's.
TColor OwnerColour(const TsCommonData& data) {
  if (const TControl* owner = data.OwnerControl()) return ColorToRGB(owner->Color());
  if (const auto* windowOwner = dynamic_cast<const TacSkinDataWindowOwner*>(data.OwnerObject())) {
    if (const TWinControl* form = TWinControl::FindControl(windowOwner->SkinDataWindow())) {
      return ColorToRGB(form->Color());
    }
  }
  return clFuchsia;
}

// With no parent, the default colours are returned. An unready parent picture sets both fills to
// the parent's own colour.
TacPaintColours PaintColours(const TsCommonData& data, const TacParentImage& parent) {
  TacPaintColours colours;
  TWinControl* parentControl = ParentOf(data);
  if (parentControl == nullptr) return colours;
  if (!parent.Ready) {
    colours.BackFill = colours.KeyFill = ColorToRGB(parentControl->Color());
  } else if (!data.NeedsParentImage()) {
    // An opaque control over a picture: only its own pixels count, and where it has none, the
    // colour that the parent shows.
    colours.BackFill = GetParentColor(parentControl);
  }
  return colours;
}

// clFuchsia: the holes take the parent picture's pixels.
TColor CornerFill(const TsCommonData& data, const TacParentImage& parent) {
  TWinControl* parentControl = ParentOf(data);
  if (parentControl == nullptr) return clFuchsia;
  if (!parent.Ready) return ColorToRGB(parentControl->Color());
  // Returns clFuchsia when the control needs a rebuild or a shared back fill colour is already
  // set, so the corners are taken from the picture.
  if (data.MustRebuild() || Shared().BackFillColor != clFuchsia) return clFuchsia;
  return GetParentColor(parentControl);
}

}  // namespace

void PaintControlSkin(TsCommonData& data, const TacParentImage& parent, bool fillCentre, bool useParent,
                      TBitmap& bitmap, TPoint offset, const TRect& r, int state) {
  const TsSkinManager* manager = data.GetSkinManager();
  if (manager == nullptr || bitmap.Handle() == nullptr || !manager->IsValidSkinIndex(data.SkinIndex)) return;
  // The parent's answers may write the slots; the picture is composed with clean ones and
  // leaves them as it found them.
  const SlotScope<TColor> backFill(Shared().BackFillColor, clFuchsia);
  const SlotScope<TColor> keyFill(Shared().KeyFillColor, clFuchsia);
  const TacPaintColours colours = PaintColours(data, parent);
  // The last field is the owner's colour only when CustomColor is set, and clFuchsia otherwise.
  const TacControlSkin control{{data.SkinIndex, data.SkinSection(), data.TextureIndex, data.HotTextureIndex},
                               data.BorderIndex,
                               data.CustomColor() ? OwnerColour(data) : clFuchsia};
  PaintControlPicture(manager->Skin(), control, colours,
                      {PixelsOfDibSection(bitmap.Handle()), r, offset, state, parent}, fillCentre, useParent);
}

void RepairCorners(TsCommonData& data, int state, int corners) {
  const TsSkinManager* manager = data.GetSkinManager();
  const TControl* owner = data.OwnerControl();
  const TBitmap* cache = data.CacheBmp();
  // Controls narrower or shorter than 2 pixels are left untouched.
  if (manager == nullptr || !manager->IsValidMaskIndex(data.BorderIndex) || cache == nullptr ||
      cache->Handle() == nullptr || owner == nullptr || owner->Width() < 2 || owner->Height() < 2) {
    return;
  }
  TacParentImage parent = data.GetParentImage();
  const TColor fill = CornerFill(data, parent);
  // When copying from the parent picture, the offset is moved to the owner's place in its parent.
  // For example, X 0 with Left 10 becomes 10.
  if (fill == clFuchsia) {
    parent.X += owner->Left();
    parent.Y += owner->Top();
  }
  const SkinModel& skin = manager->Skin();
  // BorderIndex was checked with IsValidMaskIndex above, so it indexes Masks() directly.
  RepairCorners(PixelsOfDibSection(cache->Handle()), skin.Masks()[static_cast<size_t>(data.BorderIndex)],
                &skin.MasterBitmap(), state, corners, fill, parent);
}

}  // namespace sundrel
