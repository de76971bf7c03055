/*
 * Builds a skin's section, mask and pattern tables from options text or from a stored skin, keeps
 * name indexes over them and answers the lookups that skinned elements make. Each load first
 * clears everything, then runs its steps inside Built, whose Finish clamps the numbers and calls
 * Reindex even when a step throws, so the lookups match whatever the tables hold. Inherited
 * lookups walk the sections' ParentClass chain in FindInherited. Recolour swaps each shared
 * picture for a single recoloured copy, tracked by PictureRecolouring, and changes the other
 * colours in place.
 */
#include "skin/model/skin_model.h"

#include <map>

#include "skin/image/decoded_images.h"
#include "skin/model/mask_geometry.h"
#include "skin/model/mask_table.h"
#include "skin/model/pattern_table.h"
#include "skin/model/section_table.h"
#include "skin/model/skin_info.h"
#include "skin/model/stored_skin_tables.h"
#include "skin/model/value_limits.h"
#include "skin/options/options_text.h"

namespace sundrel {

namespace {

// Holes and greys keep their colour, so the key colour stays exact and greys stay grey. Skin
// pictures are drawn in runs of few colours, so a pixel of the colour before it takes the same
// result without asking again: a picture of the largest size costs about a second otherwise.
void RecolourPixels(TacMemBitmap& bitmap, const std::function<TColor(TColor)>& change) {
  const TacPixels pixels = bitmap.Pixels();
  // Both start as clFuchsia, which maps to itself, so a key-coloured first pixel needs no call to
  // change.
  TColor before = clFuchsia, after = clFuchsia;
  for (int y = 0; y < pixels.Height; ++y) {
    uint8_t* p = pixels.Row(y);
    for (int x = 0; x < pixels.Width; ++x, p += pixels.BytesPerPixel) {
      // Pixel bytes lie in blue, green, red order; only these three are read and written, so any
      // further byte of a pixel is left as it was.
      const TColor pixel = RGBColor(p[2], p[1], p[0]);
      if (pixel != before) {
        const bool grey = p[0] == p[1] && p[1] == p[2];
        before = pixel;
        after = pixel == clFuchsia || grey ? pixel : change(pixel);
      }
      p[0] = static_cast<uint8_t>(BlueOf(after));
      p[1] = static_cast<uint8_t>(GreenOf(after));
      p[2] = static_cast<uint8_t>(RedOf(after));
    }
  }
}

// Pictures are shared by records (and the master bitmap) and never changed in place: each is
// recoloured once, into a new picture that takes its place wherever the skin's images show it.
// Patterns are not recoloured and keep the old one.
class PictureRecolouring {
 public:
  explicit PictureRecolouring(const std::function<TColor(TColor)>& change) : change_(change) {}
  void operator()(SharedPicture& picture) {
    if (!picture) return;
    // The first sighting of a picture adds an empty entry here, and later records holding the same
    // picture find its copy filled in. For example, the master bitmap and two masks sharing
    // picture P cost one copy and one pixel pass, and all three end up holding the same new
    // picture.
    SharedPicture& recoloured = done_[picture];
    if (!recoloured) {
      auto copy = std::make_shared<TacMemBitmap>(*picture);
      RecolourPixels(*copy, change_);
      recoloured = std::move(copy);
    }
    picture = recoloured;
  }

 private:
  // Held by reference: the function given to the constructor must outlive this object, as it does
  // in Recolour, where both are locals.
  const std::function<TColor(TColor)>& change_;
  std::map<SharedPicture, SharedPicture> done_;  // keeps the old pictures alive, so no address is reused
};

void RecolourTextColors(std::array<TColor, 5>& colors, const std::function<TColor(TColor)>& change) {
  for (TColor& color : colors) {
    // -1 marks a text colour that is not set, and it stays unset.
    if (color != -1) color = change(color);
  }
}

void RecolourGradient(TsGradArray& steps, const std::function<TColor(TColor)>& change) {
  for (TsGradStep& step : steps) {
    step.StartColor = change(step.StartColor);
    step.EndColor = change(step.EndColor);
  }
}

}  // namespace

void SkinModel::Load(std::string_view optionsText, SkinImageSource& images) {
  Clear();
  Built([&] {
    // Refused before any parsing or decoding, so no memory is taken for an oversized text.
    if (static_cast<int64_t>(optionsText.size()) > kMaxOptionsTextSize) {
      throw ESkinTooLarge(
          FormatText(SOptionsTextTooLarge, {std::to_string(optionsText.size()), std::to_string(kMaxOptionsTextSize)}));
    }
    const OptionsText options(optionsText);
    // Every picture decoded while loading claims from the model's budget, which Clear has just
    // reset.
    DecodedImages pictures(images, pictureBudget_);
    master_ = LoadMasterBitmap(options, pictures);
    AppendMaskRecords(options, pictures, masks_, warnings_);
    AppendPatternRecords(options, pictures, patterns_, masks_);
    AppendSectionRecords(options, system_, sections_);
    ReadSkinInformation(options, info_);
  });
}

void SkinModel::LoadStoredSkin(const TsStoredSkin& skin) {
  Clear();
  Built([&] {
    master_ = StoredMasterBitmap(skin, pictureBudget_);
    AppendStoredMaskRecords(skin.Images, pictureBudget_, masks_);
    AppendStoredPatternRecords(skin.Patterns, pictureBudget_, patterns_);
    AppendStoredSectionRecords(skin.GeneralData, system_, sections_);
    ReadStoredSkinInformation(skin, info_);
  });
}

void SkinModel::Clear() {
  sections_.clear();
  masks_.clear();
  patterns_.clear();
  master_.reset();
  warnings_.clear();
  pictureBudget_ = PictureBudget();
  // What the next skin does not say must not be left over from this one.
  TsSkinData blank;
  blank.SkinFolder = std::move(info_.SkinFolder);
  blank.Active = info_.Active;
  info_ = std::move(blank);
  // Rebuilds the indexes over the now empty tables, so every lookup answers -1 and the cached
  // indexes match them.
  Reindex();
}

void SkinModel::Recolour(const std::function<TColor(TColor)>& change) {
  PictureRecolouring recolour(change);
  // The master bitmap goes first; masks holding the same picture then get its recoloured copy from
  // the shared map.
  recolour(master_);
  for (TsMaskData& mask : masks_) recolour(mask.Image);
  for (TsGeneralData& section : sections_) {
    section.Color = change(section.Color);
    section.HotColor = change(section.HotColor);
    RecolourTextColors(section.FontColor, change);
    RecolourTextColors(section.HotFontColor, change);
    RecolourGradient(section.GradientArray, change);
    RecolourGradient(section.HotGradientArray, change);
  }
  info_.Shadow1Color = change(info_.Shadow1Color);
  info_.BorderColor = change(info_.BorderColor);
}

void SkinModel::ShiftColours(int hueOffset, int saturation) {
  constexpr TColor kNoColour = -1;
  if (hueOffset != 0) {
    // Hue first and saturation second, each a separate pass; -1 passes through unchanged in both.
    Recolour([hueOffset](TColor color) { return color == kNoColour ? color : ShiftHue(hueOffset, color); });
  }
  // The amount towards grey: the negated setting, as a remainder with the dividend's sign.
  const int towardsGrey = -saturation % 101;
  // For example, a saturation of 50 gives -50, -30 gives 30, 150 gives -49, and 101 gives 0, which
  // skips the step.
  if (towardsGrey != 0) {
    Recolour([towardsGrey](TColor color) { return color == kNoColour ? color : ShiftSaturation(color, towardsGrey); });
  }
}

void SkinModel::Finish() {
  for (TsMaskData& mask : masks_) LimitMaskValues(mask);
  for (TsGeneralData& section : sections_) LimitSectionValues(section);
  LimitSkinInformation(info_);
  Reindex();
}

void SkinModel::Reindex() {
  sectionIndex_.Clear();
  maskIndex_.Clear();
  textureIndex_.Clear();
  patternIndex_.Clear();
  for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.Add(sections_[i].SectionName, static_cast<int>(i));
  for (size_t i = 0; i < masks_.size(); ++i) {
    const TsMaskData& mask = masks_[i];
    maskIndex_.Add(mask.SectionName, mask.PropertyName, static_cast<int>(i));
    // Textures are indexed twice: in the mask index like any image, and again here so that texture
    // lookups see only them.
    if (mask.ImgType == itisaTexture) textureIndex_.Add(mask.SectionName, mask.PropertyName, static_cast<int>(i));
  }
  for (size_t i = 0; i < patterns_.size(); ++i) {
    patternIndex_.Add(patterns_[i].SectionName, patterns_[i].PropertyName, static_cast<int>(i));
  }
  // Runs last, so any lookup it makes through the model sees the rebuilt name indexes.
  indexes_ = ResolveCachedIndexes(*this);
}

int SkinModel::FindInherited(const NamePairIndex& index, int skinIndex, std::string_view sectionName,
                             std::string_view propertyName) const {
  if (propertyName.empty()) return -1;
  // A chain without repeats passes each section at most once; one longer than that is a loop.
  for (size_t step = 0; skinIndex >= 0 && step <= sections_.size(); ++step) {
    const int found = index.Find(sectionName, propertyName);
    // An index beyond the table has no parent to follow, so the probe's answer, found or -1, is
    // final.
    if (found >= 0 || !IsValidSkinIndex(skinIndex)) return found;
    const std::string& parent = sections_[skinIndex].ParentClass;
    // A section naming itself as parent would repeat at once, so it ends the walk.
    if (parent.empty() || parent == sectionName) return -1;
    sectionName = parent;
    // A parent that names no section gives -1 here and ends the loop. A cycle such as A to B to A
    // is cut off after sections_.size() + 1 probes, answering -1.
    skinIndex = GetSkinIndex(parent);
  }
  return -1;
}

int SkinModel::GetMaskIndex(int skinIndex, std::string_view sectionName, std::string_view propertyName) const {
  return FindInherited(maskIndex_, skinIndex, sectionName, propertyName);
}

int SkinModel::GetMaskIndexDirect(std::string_view sectionName, std::string_view propertyName) const {
  if (sectionName.empty() || propertyName.empty()) return -1;
  return maskIndex_.Find(sectionName, propertyName);
}

int SkinModel::GetTextureIndex(int skinIndex, std::string_view sectionName, std::string_view propertyName) const {
  if (sectionName.empty()) return -1;
  return FindInherited(textureIndex_, skinIndex, sectionName, propertyName);
}

int SkinModel::GetPatternIndex(int skinIndex, std::string_view sectionName, std::string_view propertyName) const {
  return FindInherited(patternIndex_, skinIndex, sectionName, propertyName);
}

const TacMemBitmap& SkinModel::MasterBitmap() const {
  // A function-local empty bitmap, so the returned reference stays valid when the skin has none.
  static const TacMemBitmap kNone;
  return master_ ? *master_ : kNone;
}

TSize SkinModel::GetMaskCellSize(int maskIndex) const {
  return IsValidMaskIndex(maskIndex) ? CellSize(masks_[maskIndex]) : TSize{};
}

int SkinModel::MaskWidthLeft(int maskIndex) const {
  return IsValidMaskIndex(maskIndex) ? StripWidthLeft(masks_[maskIndex]) : 0;
}

int SkinModel::MaskWidthRight(int maskIndex) const {
  return IsValidMaskIndex(maskIndex) ? StripWidthRight(masks_[maskIndex]) : 0;
}

int SkinModel::MaskWidthTop(int maskIndex) const {
  return IsValidMaskIndex(maskIndex) ? StripWidthTop(masks_[maskIndex]) : 0;
}

int SkinModel::MaskWidthBottom(int maskIndex) const {
  return IsValidMaskIndex(maskIndex) ? StripWidthBottom(masks_[maskIndex]) : 0;
}

const TsGeneralData* SkinModel::GlobalInfo() const {
  const int index = GetSkinIndex("GLOBALINFO");
  // The pointer points into the section table and is good only until the next load or Clear
  // changes it.
  return index < 0 ? nullptr : &sections_[index];
}

TColor SkinModel::GetGlobalColor() const {
  const TsGeneralData* global = GlobalInfo();
  return ResolveColor(global ? global->Color : clBtnFace, system_);
}

TColor SkinModel::GetGlobalFontColor() const {
  const TsGeneralData* global = GlobalInfo();
  // With no GLOBALINFO, clFuchsia is returned as it is, without resolving; otherwise the first of
  // the five text colours is resolved.
  return global ? ResolveColor(global->FontColor[0], system_) : clFuchsia;
}

TColor SkinModel::GetGlobalHotColor() const {
  const TsGeneralData* global = GlobalInfo();
  return ResolveColor(global ? global->HotColor : clWindow, system_);
}

}  // namespace sundrel
