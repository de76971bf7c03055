// A whole skin is untrusted input: whatever the bytes of a pack, unpacking it and building its
// model either works or ends in one of the program's errors, the skin's pictures stay within its
// budget and its numbers within their ranges, and then painting every section and image in
// every state into a small bitmap, building the window regions of its borders and recolouring
// it touch nothing outside their bitmaps and compute nothing out of range (the fuzz tree runs
// this under AddressSanitizer and UndefinedBehaviorSanitizer).
//
// Bytes after the pack's last entry choose the hue and saturation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/errors.h"
#include "paint/key_region.h"
#include "skin/mask/corner_holes.h"
#include "skin/mask/corner_repair.h"
#include "skin/mask/mask_direct.h"
#include "skin/mask/mask_glyph.h"
#include "skin/mask/mask_rect.h"
#include "skin/mask/texture.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"
#include "skin/model/value_limits.h"
#include "skin/section/control_picture.h"
#include "skin/section/text_plan.h"

namespace {

using namespace sundrel;

void Check(bool condition) {
  if (!condition) std::abort();
}

// A control's picture and the parent picture behind it, small enough that painting a skin costs
// little, with the control partly outside its parent.
struct Canvas {
  TacMemBitmap bitmap = NewBitmap24(37, 23);
  TacMemBitmap parent = NewBitmap24(41, 19);
  const TacMemBitmap* master = nullptr;

  TacParentImage Parent() { return {parent.Pixels(), 9, -3, true}; }
  // The whole bitmap, and a rectangle inside it smaller than most borders' strips.
  std::vector<TRect> Targets() const { return {{0, 0, bitmap.Width(), bitmap.Height()}, {30, 5, 33, 7}}; }
};

void CheckLimits(const SkinModel& model) {
  Check(model.DecodedPictureBytes() <= kMaxSkinPictureBytes);
  for (const TsMaskData& mask : model.Masks()) {
    for (const int32_t c : {mask.R.Left, mask.R.Top, mask.R.Right, mask.R.Bottom}) {
      Check(c >= -kMaxSkinCoordinate && c <= kMaxSkinCoordinate);
    }
    Check(mask.R.Right >= mask.R.Left && mask.R.Bottom >= mask.R.Top);
    Check(mask.MaskType == 0 || mask.MaskType == 1);
    Check(mask.ImageCount >= 0 && mask.ImageCount <= kMaxSkinCoordinate);
  }
}

void PaintSections(const SkinModel& model, Canvas& canvas) {
  for (int i = 0; i < static_cast<int>(model.Sections().size()); ++i) {
    const std::string& name = model.Sections()[i].SectionName;
    const TacControlSkin control{
        {i, name, model.GetTextureIndex(i, name, "PATTERN"), model.GetTextureIndex(i, name, "HOTPATTERN")},
        model.GetMaskIndex(i, name, "BORDERSMASK")};
    for (int state = 0; state < 3; ++state) {
      for (const TRect& r : canvas.Targets()) {
        const TacPaintTarget target{canvas.bitmap.Pixels(), r, {r.Left - 4, r.Top + 2}, state, canvas.Parent()};
        PaintSection(model, control.Section, target, true);
        PaintScrollPart(model, control.Section, control.BorderIndex, target, state != 1);
        PaintControlPicture(model, control, {clFuchsia, RGBColor(1, 2, 3)}, target, state != 2, state != 0);
      }
      TacTextRequest text;
      text.Section = &model.Sections()[i];
      text.SectionName = name;
      text.Hot = state != 0;
      text.Enabled = state != 2;
      Check(!PlanSkinnedText(text).Passes.empty());
    }
  }
}

void PaintMask(const TsMaskData& mask, Canvas& canvas) {
  const TacPixels bitmap = canvas.bitmap.Pixels();
  const int width = bitmap.Width, height = bitmap.Height;
  for (int state = 0; state < 4; ++state) {
    std::vector<TRect> holes;
    PaintMaskDirect(bitmap, &holes, state != 1, state, mask, canvas.master);
    Check(!RectanglesWithout(width, height, holes).empty() || !holes.empty());
    for (const TRect& r : canvas.Targets()) {
      DrawMaskRect(bitmap, r, state != 2, canvas.Parent(), mask, canvas.master, state, state != 0);
    }
    DrawMaskGlyph(bitmap, {-3, -2}, state, mask, canvas.master, kGlyphNormal);
    DrawMaskGlyph(bitmap, {width - 5, 4}, state, mask, canvas.master, kGlyphNormal + 1);
    RepairCorners(bitmap, mask, canvas.master, state, kAllCorners, state == 0 ? clFuchsia : RGBColor(9, 8, 7),
                  canvas.Parent());
  }
  for (int mode = tmTile; mode <= tmWholeRows; ++mode) {
    TRect area = canvas.Targets().front();
    DrawTexture(bitmap, area, {}, mode, mask, canvas.master);
    DrawMaskedTexture(bitmap, canvas.Targets().back(), canvas.Parent(), mode, mask, canvas.master);
  }
  // A frame's region: its rectangle less the holes of the border's top and bottom corners.
  std::vector<TRect> holes;
  CollectCornerHoles(holes, width, mask, canvas.master, false, 0);
  CollectCornerHoles(holes, width, mask, canvas.master, true, height - mask.WB);
  RectanglesWithout(width, height, holes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream source;
  source.Write(data, static_cast<int64_t>(size));
  TacSkinConvertor reader([](const std::string&) {});
  reader.AttachSource(source);
  try {
    reader.Unpack();
  } catch (const Exception&) {
    return 0;
  }
  SkinModel model;
  try {
    model.LoadFromPack(reader);
  } catch (const EConvertError&) {
  } catch (const ESkinTooLarge&) {
    // The program refuses such a skin; what was built is painted all the same.
  }
  CheckLimits(model);

  const int64_t end = source.Position();
  const int hue = end + 2 <= static_cast<int64_t>(size) ? static_cast<int8_t>(data[end]) * 3 : 90;
  const int saturation = end + 2 <= static_cast<int64_t>(size) ? static_cast<int8_t>(data[end + 1]) : 30;
  model.ShiftColours(hue, saturation);

  Canvas canvas;
  canvas.master = &model.MasterBitmap();
  PaintSections(model, canvas);
  for (const TsMaskData& mask : model.Masks()) PaintMask(mask, canvas);
  NonKeyRectangles(canvas.bitmap.Pixels(), clFuchsia);
  return 0;
}
