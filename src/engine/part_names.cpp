#include "engine/part_names.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>

#include "base/errors.h"
#include "base/os_file.h"
#include "base/path_text.h"

namespace sundrel {

namespace {

struct ListedPart {
  int32_t number;
  std::string path;  // as listed
};

struct PartSet {
  std::string base;               // as the set's first listed part spells it
  std::vector<ListedPart> parts;  // in list order, as often as each was listed
};

// The sets that the parts among the paths belong to, in the order each first appears; the sets
// are told apart by their base, so the same name in two folders makes two sets.
std::vector<PartSet> SetsInOrder(const std::vector<std::string>& paths) {
  std::vector<PartSet> sets;
  for (const std::string& path : paths) {
    const std::optional<PartName> part = ParsePartName(path);
    if (!part) continue;
    auto set =
        std::find_if(sets.begin(), sets.end(), [&](const PartSet& s) { return SameFileName(s.base, part->base); });
    if (set == sets.end()) set = sets.insert(sets.end(), {part->base, {}});
    set->parts.push_back({part->number, path});
  }
  return sets;
}

// A part that was not listed, spelt as the set's first listed part.
std::string UnlistedPart(const PartSet& set, int32_t number) {
  const ListedPart& first = set.parts.front();
  return first.path.substr(0, first.path.size() - std::to_string(first.number).size()) + std::to_string(number);
}

// The parts of the set of this base that are regular files in its folder, by number, each named
// as the folder spells it.
std::map<int32_t, std::string> PartsOnDisk(FileSystem& files, const std::string& base) {
  const std::string folder = ExtractFilePath(base);
  const std::string name = ExtractFileName(base);
  std::map<int32_t, std::string> parts;
  // An empty folder text means the current folder.
  for (const FolderEntry& entry : files.ListFolder(folder.empty() ? "." : folder)) {
    const std::optional<PartName> part = ParsePartName(entry.name);
    if (entry.isFolder || !part || !SameFileName(part->base, name)) continue;
    std::string path = folder + entry.name;
    if (files.KindOf(path) == EntryKind::File) parts.emplace(part->number, std::move(path));
  }
  return parts;
}

// The size of the file, or -1 when it cannot be opened.
int64_t SizeOf(FileSystem& files, const std::string& path) {
  const OpenResult opened = files.Open(path, FileMode::OpenRead, FileShare::DenyNone);
  return opened.file ? opened.file->Seek(0, SeekOrigin::End) : -1;
}

std::string Named(const char* text, const std::string& part) {
  return FormatText(text, {ExtractFileName(part)});
}

// The most common size, the larger one among equally common: a part cut short is the likely
// odd one out.
int64_t CommonSize(const std::map<int32_t, int64_t>& sizes) {
  std::map<int64_t, int> counts;
  for (const auto& [number, size] : sizes) ++counts[size];
  int64_t common = -1;
  int best = 0;
  for (const auto& [size, count] : counts) {
    if (count >= best) common = size, best = count;
  }
  return common;
}

// `listed` holds each listed number once, with its path.
void CheckSizes(FileSystem& files, const std::map<int32_t, std::string>& listed, bool lastListed,
                std::vector<MergeFinding>& findings) {
  const auto& [highest, highestPath] = *listed.rbegin();
  std::map<int32_t, int64_t> below;  // the parts that must all have the split's part size
  int64_t lastSize = -1;
  for (const auto& [number, path] : listed) {
    const int64_t size = SizeOf(files, path);
    if (size < 0) continue;
    if (lastListed && number == highest) {
      lastSize = size;
    } else {
      below[number] = size;
    }
  }
  if (below.empty()) return;
  const int64_t partSize = CommonSize(below);
  for (const auto& [number, size] : below) {
    const std::string& path = listed.at(number);
    if (size < partSize) findings.push_back({MergeFindingKind::CutShort, path, Named(SPartCutShort, path)});
    if (size > partSize) findings.push_back({MergeFindingKind::Larger, path, Named(SPartLarger, path)});
  }
  if (lastSize < 0) return;
  if (lastSize < partSize) {
    findings.push_back({MergeFindingKind::CutShort, highestPath, Named(SPartCutShort, highestPath)});
  }
  if (lastSize > partSize + highest - 1) {
    findings.push_back({MergeFindingKind::TooLarge, highestPath, Named(SPartTooLarge, highestPath)});
  }
}

void CheckSet(FileSystem& files, const PartSet& set, std::vector<MergeFinding>& findings) {
  std::map<int32_t, std::string> listed;
  std::set<int32_t> twice;
  int32_t highest = 0;
  for (const ListedPart& part : set.parts) {
    if (listed.count(part.number)) {
      if (twice.insert(part.number).second) {
        findings.push_back({MergeFindingKind::ListedTwice, part.path, Named(SPartListedTwice, part.path)});
      }
      continue;
    }
    if (part.number < highest) {
      findings.push_back(
          {MergeFindingKind::OutOfOrder, part.path,
           FormatText(SPartOutOfOrder, {ExtractFileName(part.path), ExtractFileName(listed.at(highest))})});
    }
    listed.emplace(part.number, part.path);
    highest = std::max(highest, part.number);
  }
  for (int32_t number = 1; number < highest; ++number) {
    if (listed.count(number)) continue;
    int32_t last = number;
    while (!listed.count(last + 1)) ++last;
    const std::string first = UnlistedPart(set, number);
    findings.push_back({MergeFindingKind::Missing, first,
                        last == number ? Named(SPartMissing, first)
                                       : FormatText(SPartsMissing, {ExtractFileName(first),
                                                                    ExtractFileName(UnlistedPart(set, last))})});
    number = last;
  }
  const std::map<int32_t, std::string> onDisk = PartsOnDisk(files, set.base);
  const auto next = highest != INT32_MAX ? onDisk.find(highest + 1) : onDisk.end();
  if (next != onDisk.end()) {
    findings.push_back({MergeFindingKind::NotListed, next->second, Named(SPartNotListed, next->second)});
  }
  CheckSizes(files, listed, next == onDisk.end(), findings);
}

}  // namespace

std::string PartPath(const std::string& base, int32_t number) {
  return base + kPartExtension + std::to_string(number);
}

std::optional<PartName> ParsePartName(const std::string& path) {
  const size_t digits = path.find_last_not_of("0123456789") + 1;
  const std::string_view extension(kPartExtension);
  if (digits == path.size() || path[digits] == '0' || digits < extension.size() ||
      !SameFileName(std::string_view(path).substr(digits - extension.size(), extension.size()), extension)) {
    return std::nullopt;
  }
  int32_t number = 0;
  const auto [end, error] = std::from_chars(path.data() + digits, path.data() + path.size(), number);
  if (error != std::errc()) return std::nullopt;
  return PartName{path.substr(0, digits - extension.size()), number};
}

std::vector<std::string> OrderChosenFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> ordered;
  for (PartSet& set : SetsInOrder(paths)) {
    std::stable_sort(set.parts.begin(), set.parts.end(),
                     [](const ListedPart& a, const ListedPart& b) { return a.number < b.number; });
    for (ListedPart& part : set.parts) ordered.push_back(std::move(part.path));
  }
  for (const std::string& path : paths) {
    if (!ParsePartName(path)) ordered.push_back(path);
  }
  return ordered;
}

std::vector<std::string> FindFollowingParts(const std::string& firstPart) {
  const std::optional<PartName> part = ParsePartName(firstPart);
  if (!part || part->number != 1) return {};
  const std::map<int32_t, std::string> onDisk = PartsOnDisk(CurrentFileSystem(), part->base);
  std::vector<std::string> following;
  for (auto at = onDisk.find(2); at != onDisk.end() && at->first == static_cast<int32_t>(following.size()) + 2; ++at) {
    following.push_back(at->second);
  }
  return following;
}

std::vector<std::string> HigherPartsOnDisk(const std::string& base, int32_t partCount) {
  const std::map<int32_t, std::string> onDisk = PartsOnDisk(CurrentFileSystem(), base);
  std::vector<std::string> paths;
  for (auto at = onDisk.upper_bound(partCount); at != onDisk.end(); ++at) paths.push_back(at->second);
  return paths;
}

std::vector<MergeFinding> CheckMergeList(const std::vector<std::string>& items) {
  FileSystem& files = CurrentFileSystem();
  std::vector<MergeFinding> findings;
  for (const PartSet& set : SetsInOrder(items)) CheckSet(files, set, findings);
  return findings;
}

}  // namespace sundrel
