/*
 * These tests cover the split and merge engine. PlanSplit turns a size and a count into a part
 * count and size; folder text, part names and merge output names are checked; SplitFile writes
 * numbered parts into temporary folders; and MergeParts joins listed files into an output. Splits
 * go through SplitBytes, which always stores the source as clip.avi and opens it exclusively, so
 * the parts are named clip.avi.vexlN. The round trip ties both halves together, and the failure
 * cases check exception types, message texts and which files remain afterwards.
 */
#include "engine/split_merge.h"

#include <gtest/gtest.h>

#include <random>

#include "base/errors.h"
#include "base/path_text.h"
#include "engine/part_names.h"
#include "file_fixture.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#endif

namespace sundrel {
namespace {

using test::Bytes;
using test::TempDir;

// Windows paths in the cases below, written with this platform's delimiter.
std::string P(std::string text) {
  // Backslashes become kPathDelim, so the same Windows-style cases run on every platform. On
  // Windows the text does not change.
  for (char& c : text) {
    if (c == '\\') c = kPathDelim;
  }
  return text;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
  // Returns bytes [from, from + count); callers keep the range within the vector.
  return Bytes(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.begin() + static_cast<ptrdiff_t>(from + count));
}

// Splits a file of `source` bytes into `count` parts in `dir`; answers the part count written.
int32_t SplitBytes(const TempDir& dir, const Bytes& source, int32_t count, const std::string& folder) {
  const std::string sourcePath = dir.File("clip.avi");
  test::WriteFileBytes(sourcePath, source);
  TFileStream stream(sourcePath, FileMode::OpenRead, FileShare::Exclusive);
  // The source path is passed so that part names come from its last component.
  return SplitFile(stream, count, folder, sourcePath);
}

// No parts are planned unless the count is at least 1 and below the size: {10, 10} and {1, 1} give
// 0, while {2, 1} gives one part of 2. Otherwise partSize is size / count, for example 10 / 3 = 3.
// Sizes are 64-bit, so 5 GiB in 2 gives parts of 2.5 GiB.
TEST(SplitPlan, CountsAndSizesFollowFromSourceSizeAndPartCount) {
  struct Case {
    int64_t size;
    int32_t count;
    int32_t parts;
    int64_t partSize;
  };
  const Case cases[] = {
      {0, 3, 0, 0},         {10, 0, 0, 0},     {10, -1, 0, 0},   {10, INT32_MIN, 0, 0},
      {1, 1, 0, 0},         {1, 5, 0, 0},      {2, 1, 1, 2},     {10, 3, 3, 3},
      {10, 4, 4, 2},        {10, 9, 9, 1},     {10, 10, 0, 0},   {10, 11, 0, 0},
      {int64_t{5} << 30, 2, 2, int64_t{5} << 29},  // parts beyond 2 GiB
      {int64_t{1} << 40, INT32_MAX, INT32_MAX, (int64_t{1} << 40) / INT32_MAX},
  };
  for (const auto& c : cases) {
    const SplitPlan plan = PlanSplit(c.size, c.count);
    EXPECT_EQ(plan.partCount, c.parts) << c.size << " / " << c.count;
    EXPECT_EQ(plan.partSize, c.partSize) << c.size << " / " << c.count;
  }
}

// Blanks and control characters are trimmed from both ends, then exactly one delimiter is added
// unless one already ends the text. Empty or blank text becomes a lone delimiter, and non-ASCII
// names are kept.
TEST(SplitNames, FolderTextIsTrimmedAndEndsInOneDelimiter) {
  const std::pair<std::string, std::string> cases[] = {
      {P(" E:\\out "), P("E:\\out\\")},
      {P("E:\\"), P("E:\\")},
      {P("\t\x01 E:\\out\\\r\n"), P("E:\\out\\")},
      {"", P("\\")},
      {"   ", P("\\")},
      {P("E:\\文件"), P("E:\\文件\\")},
  };
  for (const auto& [text, normalized] : cases) EXPECT_EQ(NormalizeFolderText(text), normalized) << text;
}

// The folder is normalised, and ".vexl" plus the 1-based number is appended to the source's last
// component. On Windows the drive prefix of "D:clip.avi" is dropped too.
TEST(SplitNames, PartsAreNamedAfterTheSourcesLastComponent) {
  EXPECT_EQ(PartPath(PartBaseName(P(" E:\\out"), P("D:\\video\\clip.avi")), 1), P("E:\\out\\clip.avi.vexl1"));
  EXPECT_EQ(PartPath(PartBaseName(P("E:\\out\\"), P("D:\\video\\clip.avi")), 12), P("E:\\out\\clip.avi.vexl12"));
  EXPECT_EQ(PartPath(PartBaseName(P("E:\\out\\"), "clip.avi"), 3), P("E:\\out\\clip.avi.vexl3"));
#ifdef _WIN32
  EXPECT_EQ(PartPath(PartBaseName("E:\\out\\", "D:clip.avi"), 2), "E:\\out\\clip.avi.vexl2");
#endif
}

// The name is cut at the first ".vexl", even inside a folder name, as "E:\a.vexl\b.vexl2" gives
// "E:\a". The match ignores letter case only on Windows. Text without ".vexl" gives nullopt, and
// ".vexl1" gives an empty name.
TEST(MergeName, ProposesTheTextBeforeTheFirstPartExtension) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {P("  E:\\out\\clip.avi.vexl1 "), P("E:\\out\\clip.avi")},
#ifdef _WIN32
      // The file system takes any letter case for the same name.
      {"E:\\out\\Clip.avi.VEXL1", "E:\\out\\Clip.avi"},
#else
      {"/out/clip.avi.VEXL1", std::nullopt},
#endif
      {P("E:\\out\\notes.txt"), std::nullopt},
      {P("E:\\a.vexl\\b.vexl2"), P("E:\\a")},
      {".vexl1", ""},
      {"", std::nullopt},
  };
  for (const auto& [item, name] : cases) EXPECT_EQ(MergeOutputName(item), name) << item;
}

// Every part but the last has size / count bytes, and the last takes the rest: 10 in 4 gives 2, 2,
// 2 and 10 - 6 = 4. Refused plans return 0 and write no part, so even vexl1 must be absent.
TEST(Split, WritesEqualPartsWithTheRemainderLast) {
  struct Case {
    size_t size;
    int32_t count;
    std::vector<size_t> partSizes;
  };
  const Case cases[] = {
      {10, 3, {3, 3, 4}},
      {10, 4, {2, 2, 2, 4}},
      {10, 9, {1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {10, 1, {10}},
      {5, 4, {1, 1, 1, 2}},
      {3'000'000, 2, {1'500'000, 1'500'000}},  // parts larger than the copy buffer
      {10, 10, {}},
      {10, 0, {}},
      {1, 1, {}},
      {0, 3, {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const Bytes source = test::RandomBytes(c.size, static_cast<uint32_t>(c.size));
    EXPECT_EQ(SplitBytes(dir, source, c.count, dir.Path()), static_cast<int32_t>(c.partSizes.size()));
    size_t offset = 0;
    for (size_t k = 1; k <= c.partSizes.size(); ++k) {
      EXPECT_EQ(test::ReadFileBytes(dir.File("clip.avi.vexl" + std::to_string(k))),
                Slice(source, offset, c.partSizes[k - 1]))
          << c.size << " bytes in " << c.count << ", part " << k;
      offset += c.partSizes[k - 1];
    }
    EXPECT_FALSE(test::FileExists(dir.File("clip.avi.vexl" + std::to_string(c.partSizes.size() + 1))));
  }
}

// The 50-byte vexl1 is replaced by 3 bytes, while vexl4, above the count, is left alone. The
// folder's surrounding blanks are trimmed.
TEST(Split, ReplacesPartsOfTheSameNameAndLeavesHigherNumbersAlone) {
  TempDir dir;
  test::WriteFileBytes(dir.File("clip.avi.vexl1"), Bytes(50, 0xEE));
  test::WriteFileBytes(dir.File("clip.avi.vexl4"), Bytes(7, 0xAA));
  const Bytes source = test::RandomBytes(9, 1);

  ASSERT_EQ(SplitBytes(dir, source, 3, " " + dir.Path() + " "), 3);
  EXPECT_EQ(test::ReadFileBytes(dir.File("clip.avi.vexl1")), Slice(source, 0, 3));
  EXPECT_EQ(test::ReadFileBytes(dir.File("clip.avi.vexl4")), Bytes(7, 0xAA));
}

// Creating vexl1 fails, and the message joins the part path with the platform's path-not-found
// text. The split also must not create the folder.
TEST(Split, IntoAMissingFolderFailsAtTheFirstPartAndWritesNothing) {
  TempDir dir;
  const std::string folder = dir.File("missing");
  try {
    SplitBytes(dir, Bytes(10, 1), 3, folder);
    FAIL() << "split into a missing folder";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + folder + P("\\clip.avi.vexl1") + "\". " +
                                             test::PathNotFoundText());
  }
  EXPECT_FALSE(test::FileExists(folder));
}

// The stream sits at 15, yet the parts cover all 20 bytes from offset 0, 10 each.
TEST(Split, ReadsTheWholeStreamFromItsStartWhateverItsPosition) {
  TempDir dir;
  const Bytes source = test::RandomBytes(20, 2);
  const std::string sourcePath = dir.File("clip.avi");
  test::WriteFileBytes(sourcePath, source);
  TFileStream stream(sourcePath, FileMode::OpenRead, FileShare::Exclusive);
  stream.SetPosition(15);
  ASSERT_EQ(SplitFile(stream, 2, dir.Path(), sourcePath), 2);
  EXPECT_EQ(test::ReadFileBytes(dir.File("clip.avi.vexl1")), Slice(source, 0, 10));
  EXPECT_EQ(test::ReadFileBytes(dir.File("clip.avi.vexl2")), Slice(source, 10, 10));
}

TEST(RoundTrip, MergingThePartsInOrderGivesTheSourceBack) {
  // A fixed seed keeps every run the same.
  std::mt19937 random(20261210);
  for (int round = 0; round < 25; ++round) {
    TempDir dir;
    // Every fifth round may reach about 3.5 MB; the others stay under 70,000 bytes. The size is at
    // least 2, so the count, 1 to min(size - 1, 40), always stays below the size, as PlanSplit
    // requires.
    const size_t size = 2 + random() % (round % 5 == 0 ? 3'500'000 : 70'000);
    const int32_t count = 1 + static_cast<int32_t>(random() % std::min<size_t>(size - 1, 40));
    const Bytes source = test::RandomBytes(size, random());
    ASSERT_EQ(SplitBytes(dir, source, count, dir.Path()), count);

    std::vector<std::string> parts;
    for (int32_t k = 1; k <= count; ++k) parts.push_back(dir.File("clip.avi.vexl" + std::to_string(k)));
    // The ".joined" suffix keeps the output from overwriting clip.avi itself.
    const std::string output = *MergeOutputName(parts[0]) + ".joined";
    MergeParts(parts, output);
    ASSERT_EQ(test::ReadFileBytes(output), source) << size << " bytes in " << count << " parts";
  }
}

// Any files join in list order, duplicates included, and an empty file adds nothing. The 100-byte
// output is replaced by 4 bytes, and an empty list leaves an empty output.
TEST(Merge, AppendsAnyFilesInListOrderAndReplacesTheOutput) {
  TempDir dir;
  test::WriteFileBytes(dir.File("a"), Bytes{1, 2});
  test::WriteFileBytes(dir.File("empty"), Bytes{});
  test::WriteFileBytes(dir.File("b"), Bytes{3});
  test::WriteFileBytes(dir.File("out"), Bytes(100, 9));
  MergeParts({dir.File("b"), dir.File("empty"), dir.File("a"), dir.File("b")}, dir.File("out"));
  EXPECT_EQ(test::ReadFileBytes(dir.File("out")), (Bytes{3, 1, 2, 3}));

  MergeParts({}, dir.File("out"));
  EXPECT_EQ(test::ReadFileBytes(dir.File("out")), Bytes{});
}

// The merge reports the missing folder with the same message shape as a split.
TEST(Merge, AnOutputInAMissingFolderIsACreateFailure) {
  TempDir dir;
  test::WriteFileBytes(dir.File("a"), Bytes{1});
  const std::string output = dir.File("missing") + P("\\out");
  try {
    MergeParts({dir.File("a")}, output);
    FAIL() << "merged into a missing folder";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + output + "\". " + test::PathNotFoundText());
  }
}

#ifdef _WIN32
// Another stream holds "busy" open for writing while sharing it. The merge must refuse to read it,
// and rfind at position 0 checks only the message's prefix. No output may remain, even though "a"
// comes first in the list.
TEST(Merge, AListedFileThatAnotherProgramWritesIsNotRead) {
  TempDir dir;
  test::WriteFileBytes(dir.File("a"), Bytes{1, 2});
  test::WriteFileBytes(dir.File("busy"), Bytes{3});
  TFileStream writer(dir.File("busy"), FileMode::OpenReadWrite, FileShare::DenyNone);
  try {
    MergeParts({dir.File("a"), dir.File("busy")}, dir.File("out"));
    FAIL() << "read a file that is being written";
  } catch (const EFOpenError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Cannot open file \"" + dir.File("busy") + "\". ", 0), 0u)
        << error.what();
  }
  EXPECT_FALSE(test::FileExists(dir.File("out")));
}
#endif

#ifndef _WIN32
// A real file system that fills up: a small tmpfs, where this machine lets the test mount one.
TEST(FullDisk, ARealFullFileSystemEndsWithoutAnyPart) {
  TempDir dir;
  const std::string mountPoint = dir.File("small");
  ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
  }
  const Bytes source = test::RandomBytes(160 * 1024, 5);
  try {
    SplitBytes(dir, source, 4, mountPoint);
    ADD_FAILURE() << "a full file system went unnoticed";
  } catch (const EWriteError& error) {
    EXPECT_STREQ(error.what(), "Stream write error");
  }
  // Even the parts written before the write error are gone afterwards.
  EXPECT_TRUE(test::FolderContents(mountPoint).empty());
  ::umount2(mountPoint.c_str(), MNT_DETACH);
}
#endif

}  // namespace
}  // namespace sundrel
