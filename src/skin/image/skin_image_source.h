// Where the image files that a skin's options name come from: the image entries unpacked from a
// packed skin, or the loose files of a skin folder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "skin/records/skin_limits.h"

namespace sundrel {

class SkinImageSource {
 public:
  virtual ~SkinImageSource() = default;
  // The bytes of the file that an options value names, or nothing when there is no such file.
  // The bytes stay valid until the next call.
  virtual std::optional<std::span<const uint8_t>> FindImage(std::string_view name) = 0;
};

// The image entries of a pack, looked up as the pack reader's users do: an entry matches when
// its name, upper-cased, equals the wanted name exactly, and the first match wins. So
// "Master.bmp" answers "MASTER.BMP", never "Master.bmp".
class PackedImages final : public SkinImageSource {
 public:
  struct Entry {
    std::string name;               // as stored in the pack
    std::span<const uint8_t> data;  // owned by the pack reader
  };
  explicit PackedImages(std::vector<Entry> entries);
  std::optional<std::span<const uint8_t>> FindImage(std::string_view name) override;

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> byUpperName_;
};

// Loose files of a skin folder. Only plain file names are looked up, in the folder (IsPlainFileName
// of base/path_text.h): a name with a path, a drive, ".." or a device is missing, so a skin can
// neither read outside its folder nor open a device. Files that do not open are missing. Only
// the file read last is kept; all files read together may hold kMaxSkinFileBytes, and the file
// that goes beyond raises ESkinTooLarge (SSkinFilesTooLarge).
class FolderImages final : public SkinImageSource {
 public:
  // The folder ends with a path delimiter (or is empty: names relative to the current folder).
  explicit FolderImages(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::span<const uint8_t>> FindImage(std::string_view name) override;

 private:
  std::string folder_;
  int64_t bytesRead_ = 0;
  std::vector<uint8_t> last_;
};

// A file read whole, or nothing when it does not open, cannot be read, does not tell its size
// (a device) or is larger than any skin image may be.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace sundrel
