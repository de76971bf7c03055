/*
 * Splits a stream into numbered part files and merges listed files into one. Each run is guarded
 * by an UndoableWrites that is committed only after every file was written and closed. Both runs
 * allocate one copy buffer and move all bytes through a single WorkMeter, which reports progress
 * and checks the cancel flag. An exception anywhere leaves the UndoableWrites uncommitted, so its
 * destructor puts the folder back. MergeOutputName proposes an output name from a part's name.
 */
#include "engine/split_merge.h"

#include <new>
#include <numeric>

#include "base/errors.h"
#include "base/os_file.h"
#include "base/path_text.h"
#include "engine/part_names.h"
#include "engine/undoable_writes.h"
#include "engine/work_meter.h"

namespace sundrel {

namespace {

constexpr const char* SMergeIntoListedFile = "Cannot create file \"%s\". It is one of the files to merge";

// A failed allocation of the megabyte buffer is raised as a stream error rather than escaping as
// bad_alloc.
std::vector<char> AllocateCopyBuffer() {
  try {
    return std::vector<char>(kCopyBufferSize);
  } catch (const std::bad_alloc&) {
    throw EStreamError(SMemoryStreamError);
  }
}

// Closing explicitly makes a failed flush or close raise inside the run, before Commit could keep
// the part.
void WritePart(TStream& source, const std::string& name, int64_t size, std::span<char> buffer, WorkMeter& meter) {
  TFileStream part(name, FileMode::Create, FileShare::Exclusive);
  meter.Copy(source, part, size, buffer);
  part.Close();
}

// The sizes of the listed files as they are now, for the progress total. A file that cannot be
// opened counts nothing here and fails where the merge reaches it, as it always did.
std::vector<int64_t> ListedSizes(const std::vector<std::string>& items) {
  FileSystem& files = CurrentFileSystem();
  std::vector<int64_t> sizes;
  for (const std::string& item : items) {
    const OpenResult opened = files.Open(item, FileMode::OpenRead, FileShare::DenyNone);
    sizes.push_back(opened.file ? std::max<int64_t>(opened.file->Seek(0, SeekOrigin::End), 0) : 0);
  }
  return sizes;
}

void AppendFile(TFileStream& output, const std::string& item, int64_t expectedSize, std::span<char> buffer,
                WorkMeter& meter) {
  TFileStream input(item, FileMode::OpenRead, FileShare::DenyWrite);
  const int64_t size = input.Size();
  // The total was summed from sizes read before the run. A file that changed since moves the total
  // by the difference so that done still ends equal to total: expected 100, now 120, adds 20.
  meter.CorrectTotal(expectedSize, size);
  meter.Copy(input, output, size, buffer);
}

void WriteMerged(const std::vector<std::string>& items, const std::vector<int64_t>& sizes,
                 const std::string& outputPath, const WorkObserver* observer) {
  TFileStream output(outputPath, FileMode::Create, FileShare::Exclusive);
  std::vector<char> buffer = AllocateCopyBuffer();
  WorkMeter meter(observer, std::accumulate(sizes.begin(), sizes.end(), int64_t{0}));
  for (size_t i = 0; i < items.size(); ++i) AppendFile(output, items[i], sizes[i], buffer, meter);
  output.Close();
}

}  // namespace

SplitPlan PlanSplit(int64_t sourceSize, int32_t partCount) {
  // A count of 1 or more below the size gives every part at least one byte: 10 bytes into 3 parts
  // gives parts of 3 bytes, the last taking 4.
  if (sourceSize <= 0 || partCount < 1 || partCount >= sourceSize) return {};
  return {partCount, sourceSize / partCount};
}

std::string NormalizeFolderText(const std::string& folderText) {
  return IncludeTrailingPathDelimiter(TrimControlChars(folderText));
}

std::string PartBaseName(const std::string& folderText, const std::string& sourcePath) {
  return NormalizeFolderText(folderText) + ExtractFileName(sourcePath);
}

int32_t SplitFile(TStream& source, int32_t partCount, const std::string& folderText, const std::string& sourcePath,
                  const WorkObserver* observer, HigherParts higherParts) {
  const SplitPlan plan = PlanSplit(source.Size(), partCount);
  // Nothing is to be written: returns 0 before any name is reserved or a buffer allocated.
  if (plan.partCount == 0) return 0;
  const std::string base = PartBaseName(folderText, sourcePath);
  std::vector<char> buffer = AllocateCopyBuffer();
  // Declared before the parts are opened, so that they are closed when it undoes them.
  UndoableWrites writes;
  // All part names, and any higher leftovers, are set aside before the first write, so a refused
  // name throws while the folder is still untouched.
  for (int32_t k = 1; k <= plan.partCount; ++k) writes.WillCreate(PartPath(base, k));
  if (higherParts == HigherParts::Remove) {
    for (const std::string& part : HigherPartsOnDisk(base, plan.partCount)) writes.WillRemove(part);
  }
  WorkMeter meter(observer, source.Size());

  source.SetPosition(0);
  for (int32_t k = 1; k <= plan.partCount; ++k) {
    // The last part takes whatever remains from the current position; for 10 bytes in 3 parts that
    // is 3, 3 and 4.
    const int64_t size = k == plan.partCount ? source.Size() - source.Position() : plan.partSize;
    WritePart(source, PartPath(base, k), size, buffer, meter);
  }
  writes.Commit();
  return plan.partCount;
}

void MergeParts(const std::vector<std::string>& items, const std::string& outputPath, const WorkObserver* observer) {
  FileSystem& files = CurrentFileSystem();
  for (const std::string& item : items) {
    // Compared through the file system rather than as text, so another spelling of the output's
    // path is refused as well.
    if (files.SameFile(item, outputPath)) {
      throw EFCreateError(FormatText(SMergeIntoListedFile, {files.ExpandFileName(outputPath)}));
    }
  }

  // Unwatched, the total is never shown, so the files need not be opened twice.
  const std::vector<int64_t> sizes = observer != nullptr ? ListedSizes(items) : std::vector<int64_t>(items.size());
  UndoableWrites writes;
  writes.WillCreate(outputPath);
  // The output is closed when this returns or unwinds, as removing it needs on Windows.
  WriteMerged(items, sizes, outputPath, observer);
  writes.Commit();
}

std::optional<std::string> MergeOutputName(const std::string& firstItem) {
  const std::string text = TrimControlChars(firstItem);
  const std::string_view extension(kPartExtension);
  // Scans from the left, so the first ".vexl" decides: "a.vexl1.vexl2" proposes "a".
  for (size_t at = 0; at + extension.size() <= text.size(); ++at) {
    if (SameFileName(std::string_view(text).substr(at, extension.size()), extension)) return text.substr(0, at);
  }
  return std::nullopt;
}

}  // namespace sundrel
