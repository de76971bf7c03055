#include "engine/undoable_writes.h"

#include "base/errors.h"
#include "base/os_file.h"

namespace sundrel {

namespace {

// Far more kept names than any folder holds by accident; past them something is wrong.
constexpr int kMaxAsideAttempts = 1000;

// Renames the file to the first free name of its kind; answers that name, or nothing when the
// system refuses for another reason than a taken name. A folder takes a name as well as a file.
std::string MoveAside(FileSystem& files, const std::string& path) {
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    const std::string aside = path + ".keep" + (attempt == 1 ? "" : std::to_string(attempt));
    if (files.RenameFile(path, aside)) return aside;
    if (!files.FileExists(aside) && !files.FolderExists(aside)) return {};
  }
  return {};
}

}  // namespace

UndoableWrites::~UndoableWrites() {
  Undo();
}

void UndoableWrites::SetAside(const std::string& path, bool created, const char* readOnlyText,
                              const char* notKeptText) {
  FileSystem& files = CurrentFileSystem();
  if (files.IsReadOnly(path)) throw EFCreateError(FormatText(readOnlyText, {files.ExpandFileName(path)}));
  std::string onDisk = files.NameOnDisk(path);
  std::string aside = MoveAside(files, path);
  if (aside.empty()) throw EFCreateError(FormatText(notKeptText, {files.ExpandFileName(path)}));
  entries_.push_back({std::move(onDisk), std::move(aside), created});
}

void UndoableWrites::WillCreate(const std::string& path) {
  FileSystem& files = CurrentFileSystem();
  switch (files.KindOf(path)) {
    case EntryKind::Missing:
      entries_.push_back({path, {}, true});
      return;
    case EntryKind::File:
      SetAside(path, true, SFileReadOnly, SFileNotKept);
      return;
    case EntryKind::Folder:
      throw EFCreateError(FormatText(SFileIsFolder, {files.ExpandFileName(path)}));
    case EntryKind::Other:
      throw EFCreateError(FormatText(SFileNotRegular, {files.ExpandFileName(path)}));
  }
}

void UndoableWrites::WillRemove(const std::string& path) {
  if (CurrentFileSystem().KindOf(path) == EntryKind::File) SetAside(path, false, SRemoveReadOnly, SRemoveNotKept);
}

void UndoableWrites::Commit() {
  FileSystem& files = CurrentFileSystem();
  for (const Entry& entry : entries_) {
    if (!entry.original.empty()) files.RemoveFile(entry.original);
  }
  entries_.clear();
}

void UndoableWrites::Undo() {
  FileSystem& files = CurrentFileSystem();
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->created) files.RemoveFile(entry->path);
    if (!entry->original.empty()) files.RenameFile(entry->original, entry->path);
  }
  entries_.clear();
}

}  // namespace sundrel
