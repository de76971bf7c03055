/*
 * Looks up a skin's image bytes by name, either among the entries of a pack held in memory or
 * among the files of a folder read from disk.
 */
#include "skin/image/skin_image_source.h"

#include "base/errors.h"
#include "base/path_text.h"
#include "base/stream.h"
#include "skin/options/options_text.h"

namespace sundrel {

namespace {

// The largest uncompressed bitmap within the image size limits, with room for its headers.
constexpr int64_t kMaxImageFileSize = int64_t{4096} * 4096 * 4 + 65536;

}  // namespace

PackedImages::PackedImages(std::vector<Entry> entries) : entries_(std::move(entries)) {
  // try_emplace keeps the first of several entries whose upper-cased names match.
  for (size_t i = 0; i < entries_.size(); ++i) byUpperName_.try_emplace(UpperCase(entries_[i].name), i);
}

std::optional<std::span<const uint8_t>> PackedImages::FindImage(std::string_view name) {
  // The wanted name is not upper-cased, so only an upper-case name can match.
  const auto it = byUpperName_.find(std::string(name));
  if (it == byUpperName_.end()) return std::nullopt;
  return entries_[it->second].data;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  try {
    TFileStream file(path, FileMode::OpenRead, FileShare::DenyWrite);
    const int64_t size = file.Size();
    // A negative size, which a device reports, counts as a missing file.
    if (size < 0 || size > kMaxImageFileSize) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.ReadBuffer(bytes.data(), size);
    return bytes;
  } catch (const EStreamError&) {
    return std::nullopt;
  }
}

std::optional<std::span<const uint8_t>> FolderImages::FindImage(std::string_view name) {
  // Drops the previous file's bytes, even when this lookup fails.
  last_.clear();
  if (!IsPlainFileName(name)) return std::nullopt;
  std::optional<std::vector<uint8_t>> file = ReadWholeFile(folder_ + std::string(name));
  if (!file) return std::nullopt;
  bytesRead_ += static_cast<int64_t>(file->size());
  // The running total also counts files that later fail to decode.
  if (bytesRead_ > kMaxSkinFileBytes) {
    throw ESkinTooLarge(FormatText(SSkinFilesTooLarge, {std::to_string(kMaxSkinFileBytes)}));
  }
  last_ = std::move(*file);
  return std::span<const uint8_t>(last_);
}

}  // namespace sundrel
