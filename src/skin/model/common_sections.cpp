// The skin manager's CommonSections: extra options text laid over every skin once it is built.
#include <string>

#include "base/int_parse.h"
#include "skin/image/decoded_images.h"
#include "skin/model/mask_table.h"
#include "skin/model/pattern_table.h"
#include "skin/model/section_table.h"
#include "skin/model/skin_model.h"
#include "skin/options/options_text.h"

namespace sundrel {

namespace {

// Spaces are not part of any name or value there (comment lines keep theirs).
std::string WithoutSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool lineStart = true;
  bool comment = false;
  for (const char c : text) {
    // Whether a line is a comment is decided by its first character alone, and the flag is set for
    // the character after each '\r' or '\n'; so "A = 1\n; x y" becomes "A=1\n; x y".
    if (lineStart) comment = c == ';';
    lineStart = c == '\r' || c == '\n';
    if (c != ' ' || comment) out += c;
  }
  return out;
}

// A common section gives only what it writes: integers other than -1, and any text.
class CommonSectionValues final : public SectionValues {
 public:
  // Keeps references to the options text and its key numbers, so it must not outlive them.
  CommonSectionValues(const OptionsText& options, const SectionKeys& keys, int section)
      : options_(options), keys_(keys), section_(section) {}

  std::optional<int32_t> Integer(SectionKey key) const override {
    const auto value = Text(key);
    const auto number = value ? TryStrToInt(*value) : std::nullopt;
    // A missing key, text that is not a number and -1 all give nothing, which leaves the record's
    // field as it was.
    return number == -1 ? std::nullopt : number;
  }
  // Unlike a skin section, a common section does not treat -1 as a value here either.
  std::optional<int32_t> OwnInteger(SectionKey key) const override { return Integer(key); }
  std::optional<std::string_view> Text(SectionKey key) const override { return options_.Value(section_, keys_[key]); }
  std::optional<bool> Boolean(SectionKey key) const override {
    const auto value = Text(key);
    // Any text other than "TRUE" (in any case) gives false, not nothing.
    return value ? std::optional<bool>(SameTextNoCase(*value, "TRUE")) : std::nullopt;
  }

 private:
  const OptionsText& options_;
  const SectionKeys& keys_;
  int section_;
};

const TsGeneralData* FindByUpperName(const std::vector<TsGeneralData>& sections, std::string_view name) {
  // An empty or absent PARENTCLASS matches no section, so the new record starts from the defaults;
  // otherwise the first section with that name in any case is taken.
  if (name.empty()) return nullptr;
  for (const TsGeneralData& section : sections) {
    if (SameTextNoCase(section.SectionName, name)) return &section;
  }
  return nullptr;
}

}  // namespace

void SkinModel::ApplyCommonSections(std::string_view text, SkinImageSource& skinImages, SkinImageSource& looseFiles) {
  const OptionsText common(WithoutSpaces(text));
  const SectionKeys keys(common);
  Built([&] {
    for (const std::string_view name : common.SectionNames()) {
      const int section = common.FindSection(name);
      const CommonSectionValues values(common, keys, section);
      // A section the skin already has is overlaid on its record; only new names add records.
      const int existing = GetSkinIndex(name);
      if (existing >= 0) {
        // Into a copy, so that a gradient that stops the overlay leaves no record half updated.
        TsGeneralData updated = sections_[existing];
        ReadSectionKeys(values, system_, updated);
        sections_[existing] = std::move(updated);
        continue;
      }
      const std::string_view parent = common.Value(section, "PARENTCLASS").value_or("");
      const TsGeneralData* base = FindByUpperName(sections_, parent);
      TsGeneralData record = base ? *base : DefaultSectionRecord();
      record.SectionName = name;
      record.ParentClass = parent;
      ReadSectionKeys(values, system_, record);
      sections_.push_back(std::move(record));
      // The index is the position just pushed, so later lookups by name find this record.
      sectionIndex_.Add(name, static_cast<int>(sections_.size() - 1));
    }

    DecodedImages files(looseFiles, pictureBudget_);
    DecodedImages pictures(skinImages, pictureBudget_);
    common.ForEachValue([&](std::string_view section, std::string_view key, std::string_view value) {
      if (SameTextNoCase(section, "GLOBALINFO") || !MayNameImage(section, key)) return;
      // Without a "#" or without a master bitmap the value can only be a whole file; a value of
      // "#" alone is skipped.
      if (value.find('#') == std::string_view::npos || MasterBitmap().Empty()) {
        AppendWholeFileRecord(section, key, value, files, masks_);
      } else if (value != "#") {
        AppendImageOrWarn(
            section, key, [&] { AppendBracketedRecord(section, key, value, masks_); }, warnings_);
      }
    });
    // Runs after the first pass, so texture masks made from JPEG files come after every mask
    // record that pass appended.
    common.ForEachValue([&](std::string_view section, std::string_view key, std::string_view value) {
      if (MayNameImage(section, key)) AppendPatternRecord(section, key, value, pictures, patterns_, masks_);
    });
  });
}

}  // namespace sundrel
