// Finding a skin and building its tables: from a pack or a folder in SkinDirectory, or from one
// of the internal skins. An external skin that cannot be loaded never leaves a half-built skin
// behind: the user is told why, and the internal skin takes its place.
#include <algorithm>
#include <charconv>

#include "base/errors.h"
#include "base/os_file.h"
#include "paint/shared_slots.h"
#include "skin/image/skin_image_source.h"
#include "skin_manager/pack_warning_win32.h"
#include "skin_manager/program_folder_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin_manager/system_colors_win32.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"
#include "skin/pack/skin_pack.h"

namespace sundrel {

namespace {

constexpr const char* kOptionsFile = "Options.dat";
constexpr const char* SOptionsUnreadable = "its \"Options.dat\" cannot be read";

// Ends every line with CR LF, the last one included, and an empty list gives an empty text.
// Example: {"a","b"} becomes "a\r\nb\r\n".
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

// Defined where SkinModel is complete, so the header can hold model_ with only a forward
// declaration.
void TsSkinManager::SkinModelDeleter::operator()(SkinModel* model) const {
  delete model;
}

// Every model is built on the current Windows system colours.
SkinModel* TsSkinManager::CreateSkinModel() {
  return new SkinModel(WindowsSystemColors());
}

std::string TsSkinManager::ResolvedDirectory() const {
  return ResolveSkinDirectory(skinDirectory_, ProgramFolder());
}

// An empty value means the default folder, and an unchanged value does nothing. Otherwise the
// model's SkinFolder is reset to the resolved folder at once.
void TsSkinManager::SetSkinDirectory(const std::string& directory) {
  const std::string wanted = directory.empty() ? kDefaultSkinDirectory : directory;
  if (wanted == skinDirectory_) return;
  skinDirectory_ = wanted;
  model_->SkinInfo().SkinFolder = ResolvedDirectory();
}

// A pack file with the skin's name is chosen over a folder skin or an internal skin.
void TsSkinManager::LoadNamedSkin() {
  if (CurrentFileSystem().FileExists(PackFileName(skinDirectory_, skinName_))) {
    LoadPackedSkin();
  } else {
    LoadSkin();
  }
}

// Does nothing while inactive. SkinChanging stays set for the whole load and is put back when the
// scope ends.
void TsSkinManager::LoadPackedSkin() {
  if (!active_) return;
  SlotScope changing(Shared().SkinChanging, true);
  const std::string file = PackFileName(skinDirectory_, skinName_);
  LoadExternal(file, [&] {
    bool warned = false;
    // warned records whether the reader reported anything, which decides between a silent fallback
    // and a raised error.
    TacSkinConvertor reader([&warned](const std::string& text) {
      warned = true;
      ShowPackWarning(text);
    });
    reader.UnpackFile(file, true);
    // With no options, false after a warning makes LoadExternal load the internal skin without a
    // second box. Otherwise the exception is shown as a skin-not-loaded warning.
    if (reader.Options() == nullptr) {
      if (warned) return false;  // not a pack at all, and the user was told
      throw Exception(SPackWithoutOptions);
    }
    PackedImages images = PackedImagesOf(reader);
    // A packed skin gets the resolved directory plus a backslash as SkinFolder, and loose files
    // for common sections are looked up there.
    BuildTables([&] { model_->Load(OptionsTextOf(reader), images); }, images, ResolvedDirectory() + "\\");
    return true;
  });
}

void TsSkinManager::LoadSkin() {
  if (!active_) return;
  SlotScope changing(Shared().SkinChanging, true);
  const std::string folder = ResolvedDirectory() + "\\" + skinName_ + "\\";
  const std::string optionsFile = folder + kOptionsFile;
  if (CurrentFileSystem().FileExists(optionsFile)) {
    LoadFolderSkin(optionsFile, folder);
  } else {
    LoadInternalSkin();
  }
}

void TsSkinManager::LoadFolderSkin(const std::string& optionsFile, const std::string& folder) {
  LoadExternal(folder, [&] {
    const std::optional<std::vector<uint8_t>> options = ReadWholeFile(optionsFile);
    // An unreadable options file ends in LoadExternal's catch, so the user sees the reason and the
    // internal skin follows.
    if (!options) throw Exception(SOptionsUnreadable);
    FolderImages images(folder);
    // The view points into options, which lives until the lambda returns and so outlasts
    // BuildTables.
    const std::string_view text(reinterpret_cast<const char*>(options->data()), options->size());
    BuildTables([&] { model_->Load(text, images); }, images, folder);
    return true;
  });
}

// Both kinds of failure end in LoadInternalSkin, but only a thrown one shows a box here, since a
// false answer has warned already. An exception from LoadInternalSkin itself is not caught and
// reaches the caller.
void TsSkinManager::LoadExternal(const std::string& where, const std::function<bool()>& load) {
  try {
    if (load()) return;
  } catch (...) {
    // Whatever stopped the load, also a failed allocation, the program goes on with its own skin.
    ShowPackWarning(FormatText(SSkinNotLoaded, {where, CurrentExceptionMessage()}));
  }
  LoadInternalSkin();
}

void TsSkinManager::LoadInternalSkin() {
  // An unknown name falls back to the first internal skin and takes its name. With no internal
  // skins, the manager turns inactive with empty tables.
  int index = internalSkins_.IndexOfSkinName(skinName_);
  if (index < 0) {
    if (internalSkins_.Count() == 0) {
      // No skin of that name anywhere: the controls keep their native look.
      active_ = false;
      ClearTables();
      return;
    }
    index = 0;
    skinName_ = internalSkins_.Items(0).Name;
  }
  TsStoredSkin& skin = internalSkins_.Items(index);
  // Empty Data means the skin is kept as collections in the item, so nothing is unpacked and there
  // are no pack images.
  if (skin.Data.Size() == 0) {
    // Stored unpacked: the item's own collections are the skin.
    PackedImages noImages({});
    BuildTables([&] { model_->LoadStoredSkin(skin); }, noImages, "");
    return;
  }
  // Reader warnings go straight to the warning box. A missing Options.dat raises with the skin's
  // name, and ChangeSkin answers that by removing the skin.
  TacSkinConvertor reader(ShowPackWarning);
  reader.AttachSource(skin.Data);
  reader.Unpack();
  reader.DetachSource();
  if (reader.Options() == nullptr) throw Exception(FormatText(SSkinNotLoaded, {skin.Name, SPackWithoutOptions}));
  PackedImages images = PackedImagesOf(reader);
  BuildTables([&] { model_->Load(OptionsTextOf(reader), images); }, images, "");
}

void TsSkinManager::BuildTables(const std::function<void()>& load, SkinImageSource& skinImages,
                                const std::string& skinFolder) {
  // SkinFolder is set before the load runs, so the folder is recorded even when the load fails.
  model_->SkinInfo().SkinFolder = skinFolder;
  try {
    load();
    // Common sections are laid over the skin's own options after they load. Their images come from
    // the skin's source, or else from loose files in skinFolder.
    if (!commonSections_.empty()) {
      FolderImages looseFiles(skinFolder);
      model_->ApplyCommonSections(JoinLines(commonSections_), skinImages, looseFiles);
    }
    // Hue and saturation are applied last, so they also shift the colours that the common sections
    // brought in.
    model_->ShiftColours(hueOffset_, saturation_);
  } catch (...) {
    // Any failure empties the tables before rethrowing, so no half-built skin remains.
    ClearTables();
    throw;
  }
  // Images left out do not fail the load: they are listed one per line in a single warning, after
  // the tables are complete.
  const std::vector<std::string>& leftOut = model_->Warnings();
  if (!leftOut.empty()) ShowPackWarning(FormatText(SSkinImagesLeftOut, {skinName_, JoinLines(leftOut)}));
}

void TsSkinManager::ClearTables() {
  model_->Clear();
}

bool TsSkinManager::SkinActive() const {
  return model_->SkinInfo().Active;
}

void TsSkinManager::SetSkinActive(bool active) {
  model_->SkinInfo().Active = active;
}

// The version is formatted by to_chars, which does not depend on the locale. For example, "5.4" is
// written as such.
std::string TsSkinManager::SkinInfo() const {
  if (!SkinActive()) return kNoSkinInfo;
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), model_->SkinInfo().Version);
  return std::string(text, written.ptr);
}

}  // namespace sundrel
