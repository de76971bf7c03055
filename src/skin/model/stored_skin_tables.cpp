/*
 * Turns the item collections of a skin stored in the program's resources into the model's mask,
 * pattern and section records and its skin information, appending to the tables in collection
 * order. Every decoded picture claims its memory from the budget under the item's Name, or under
 * "MasterBitmap" for the master bitmap, before it is decoded.
 */
#include "skin/model/stored_skin_tables.h"

#include "skin/image/decoded_images.h"
#include "skin/model/image_reference.h"
#include "skin/model/mask_geometry.h"
#include "skin/model/mask_table.h"
#include "skin/model/section_table.h"
#include "skin/options/options_text.h"

namespace sundrel {

namespace {

// Cut from the master bitmap unless the item has a name, and so a picture of its own.
std::optional<TsMaskData> MaskWithPictureOf(const TsSkinImage& item, PictureBudget& budget) {
  // An unnamed item gets only its rectangle and no picture of its own, so nothing is decoded or
  // claimed for it.
  if (item.Name.empty()) {
    TsMaskData record;
    record.R = {item.Left, item.Top, item.Right, item.Bottom};
    return record;
  }
  SharedPicture picture = DecodePicture(item.Image, budget.ClaimFor(item.Name));
  // A picture that cannot be decoded drops the whole record, and the caller appends nothing.
  if (!picture) return std::nullopt;
  return MaskWithOwnImage(std::move(picture));
}

void AppendStoredMaskRecord(const TsSkinImage& item, PictureBudget& budget, std::vector<TsMaskData>& masks) {
  std::optional<TsMaskData> record = MaskWithPictureOf(item, budget);
  if (!record) return;
  TsMaskData& r = *record;
  r.SectionName = UpperCase(item.SectionName);
  r.PropertyName = UpperCase(item.PropertyName);
  r.ImageCount = item.ImageCount;
  r.MaskType = item.MaskType;
  // A count of 0 overrides the item's MaskType too: three cells with a lower half of masks.
  if (r.ImageCount == 0) {
    r.ImageCount = 3;
    r.MaskType = 1;
  }
  r.BorderWidth = item.BorderWidth;
  r.WL = item.WL;
  r.WT = item.WT;
  r.WR = item.WR;
  r.WB = item.WB;
  const TacImgType type = KnownImgType(item.ImgType);
  // PATTERN keys always become textures; the item's StretchMode is kept only when the item itself
  // was a texture, and is 0 otherwise.
  if (IsPatternKey(r.PropertyName)) {
    r.ImgType = itisaTexture;
    r.StretchMode = type == itisaTexture ? item.StretchMode : 0;
  } else {
    r.ImgType = type;
    r.StretchMode = item.StretchMode;
  }
  // Runs after all four strip widths are copied, since it fills in those not given.
  CompleteStripWidths(r);
  masks.push_back(std::move(*record));
}

// The picture an item shows: its own, else that of the first item of the same name that has one.
const PictureBytes* PatternPicture(const TsSkinPatterns& items, const TsSkinPattern& item) {
  if (!item.Image.empty()) return &item.Image;
  // Searched in collection order, so the donor may come after the item; the item itself is passed
  // over because its Image is empty.
  for (int i = 0; i < items.Count(); ++i) {
    const TsSkinPattern& other = items.Items(i);
    if (other.Name == item.Name && !other.Image.empty()) return &other.Image;
  }
  return nullptr;
}

}  // namespace

SharedPicture StoredMasterBitmap(const TsStoredSkin& skin, PictureBudget& budget) {
  return DecodePicture(skin.MasterBitmap, budget.ClaimFor("MasterBitmap"));
}

void AppendStoredMaskRecords(const TsSkinImages& items, PictureBudget& budget, std::vector<TsMaskData>& masks) {
  for (int i = 0; i < items.Count(); ++i) AppendStoredMaskRecord(items.Items(i), budget, masks);
}

void AppendStoredPatternRecords(const TsSkinPatterns& items, PictureBudget& budget,
                                std::vector<TsPatternData>& patterns) {
  for (int i = 0; i < items.Count(); ++i) {
    const TsSkinPattern& item = items.Items(i);
    const PictureBytes* bytes = PatternPicture(items, item);
    // Each item decodes its bytes separately and claims its own share, so two items showing the
    // same picture cost it twice.
    SharedPicture picture = bytes ? DecodePicture(*bytes, budget.ClaimFor(item.Name)) : nullptr;
    if (picture) patterns.push_back({std::move(picture), UpperCase(item.SectionName), UpperCase(item.PropertyName)});
  }
}

void AppendStoredSectionRecords(const TsSkinGenerals& items, const SystemColors& system,
                                std::vector<TsGeneralData>& sections) {
  for (int i = 0; i < items.Count(); ++i) sections.push_back(StoredSectionRecord(items.Items(i), system));
}

void ReadStoredSkinInformation(const TsStoredSkin& skin, TsSkinData& info) {
  info.Version = skin.Version;
  info.Author = skin.Author;
  info.Description = skin.Description;
  info.Shadow1Color = skin.Shadow1Color;
  info.Shadow1Offset = skin.Shadow1Offset;
  info.Shadow1Blur = skin.Shadow1Blur;
  info.Shadow1Transparency = skin.Shadow1Transparency;
  info.BorderColor = skin.BorderColor;
}

}  // namespace sundrel
