/*
 * Tests part-name handling through the shown calls. ParsePartName reads a part number from a name
 * ending in ".vexl" and a positive decimal. OrderChosenFiles groups chosen files into sets and
 * orders them. FindFollowingParts and HigherPartsOnDisk look for a set's other parts in the
 * folder. CheckMergeList reports what a merge list would not hold. The folder tests write one-byte
 * files into a TempDir, so only names and existence count there. In the merge checks the byte
 * counts are given per case. Letter case makes no other name only on Windows.
 */
#include "engine/part_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_fixture.h"

namespace sundrel {
namespace {

using test::TempDir;

// Each case pairs a path with the part number it should give, or nullopt when it is no part.
// 2147483647 is the largest int32_t, so one more is refused. A zero, a leading zero, anything
// after the digits and a name with no ".vexl" before the digits are all refused too.
TEST(PartNames, OnlyTheSplitsOwnSpellingIsAPart) {
  const std::pair<std::string, std::optional<int32_t>> cases[] = {
      {"clip.avi.vexl1", 1},
      {"d/clip.avi.vexl12", 12},
      {"a.vexl.vexl3", 3},
      {"x.vexl2147483647", 2147483647},
      {"x.vexl2147483648", std::nullopt},  // no split writes that many parts
#ifdef _WIN32
      {"x.VEXL3", 3},  // the same name to the file system
#else
      {"x.VEXL3", std::nullopt},
#endif
      {"x.vexl03", std::nullopt},
      {"x.vexl0", std::nullopt},
      {"x.vexl", std::nullopt},
      {"x.vexl3 ", std::nullopt},
      {"x.vexl3.txt", std::nullopt},
      {"vexl3", std::nullopt},
      {"123", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [path, number] : cases) {
    const std::optional<PartName> part = ParsePartName(path);
    // Maps the parsed part to its number so that a failed parse compares equal to an expected
    // nullopt. Streaming the path names the case that failed.
    EXPECT_EQ(part ? std::optional(part->number) : std::nullopt, number) << path;
  }
  // The base is the name up to its final ".vexl" and number, with the folder kept.
  EXPECT_EQ(ParsePartName("d/clip.avi.vexl12")->base, "d/clip.avi");
}

// Within a set, order is numeric, so part 10 follows part 3 and not part 1.
TEST(PartNames, ChosenFilesAreOrderedByPartNumberWithinEachSet) {
  using List = std::vector<std::string>;
  const std::pair<List, List> cases[] = {
      {{"a.vexl10", "a.vexl2", "a.vexl1", "a.vexl3"}, {"a.vexl1", "a.vexl2", "a.vexl3", "a.vexl10"}},
      // Files that are no parts follow the parts, in the order they came.
      {{"notes.txt", "a.vexl2", "a.vexl3.txt", "a.vexl1"}, {"a.vexl1", "a.vexl2", "notes.txt", "a.vexl3.txt"}},
      // The same part twice stays twice.
      {{"a.vexl2", "a.vexl1", "a.vexl2"}, {"a.vexl1", "a.vexl2", "a.vexl2"}},
      // Sets keep the order of their first chosen file; the same name in another folder is
      // another set.
      {{"b.vexl2", "a.vexl1", "b.vexl1", "d/a.vexl1", "a.vexl2"},
       {"b.vexl1", "b.vexl2", "a.vexl1", "a.vexl2", "d/a.vexl1"}},
      {{}, {}},
  };
  for (const auto& [chosen, ordered] : cases)
    EXPECT_EQ(OrderChosenFiles(chosen), ordered) << testing::PrintToString(chosen);
}

// Parts 2 and 3 are found, but part 5 is not, since part 4 is missing and the search stops at the
// gap. Starting from part 2 or from the base name finds nothing.
TEST(PartNames, TheRestOfASetIsFoundBesideItsFirstPartUpToAGap) {
  TempDir dir;
  for (const char* name : {"clip.avi.vexl1", "clip.avi.vexl2", "clip.avi.vexl3", "clip.avi.vexl5", "other.vexl2"}) {
    test::WriteFileBytes(dir.File(name), {1});
  }
  EXPECT_EQ(FindFollowingParts(dir.File("clip.avi.vexl1")),
            (std::vector<std::string>{dir.File("clip.avi.vexl2"), dir.File("clip.avi.vexl3")}));
  EXPECT_TRUE(FindFollowingParts(dir.File("clip.avi.vexl2")).empty());  // not a set's first part
  EXPECT_TRUE(FindFollowingParts(dir.File("clip.avi")).empty());

  // A folder that bears a part's name is no part.
  test::WriteFileBytes(dir.File("one.vexl1"), {1});
  // A folder at part 2's name ends the search at once, so nothing follows part 1.
  std::filesystem::create_directory(std::filesystem::u8path(dir.File("one.vexl2")));
  EXPECT_TRUE(FindFollowingParts(dir.File("one.vexl1")).empty());
}

TEST(PartNames, HigherPartsOfAnEarlierSplitAreFoundByNumber) {
  TempDir dir;
  for (const char* name : {"clip.avi.vexl1", "clip.avi.vexl2", "clip.avi.vexl4", "clip.avi.vexl12", "clip.avi.vexl5",
                           "clip.avi.vexl05", "clip.avi.vexl6.txt", "other.avi.vexl9", "clip.avi"}) {
    test::WriteFileBytes(dir.File(name), {1});
  }
  std::filesystem::create_directory(std::filesystem::u8path(dir.File("clip.avi.vexl7")));
  // Returns the base's parts above the given count, ordered by number, with gaps allowed: above 3
  // that is 4, 5 and 12. The leading-zero name, the name with ".txt" after it, the folder at 7 and
  // the other base are passed over. Above 12 nothing remains.
  EXPECT_EQ(
      HigherPartsOnDisk(dir.File("clip.avi"), 3),
      (std::vector<std::string>{dir.File("clip.avi.vexl4"), dir.File("clip.avi.vexl5"), dir.File("clip.avi.vexl12")}));
  EXPECT_TRUE(HigherPartsOnDisk(dir.File("clip.avi"), 12).empty());
}

#ifdef _WIN32
// Windows takes "A.BIN.VEXL2" for the name "a.bin.vexl2": both are part 2 of one set. Each part is
// named as it was listed or as its folder spells it.
TEST(PartNames, LetterCaseMakesNoOtherPartOnWindows) {
  using List = std::vector<std::string>;
  TempDir dir;
  for (const char* name : {"a.bin.vexl1", "A.BIN.VEXL2", "a.Bin.vexl3", "A.bin.VEXL5", "A.BIN.vexl6"}) {
    test::WriteFileBytes(dir.File(name), {1});
  }
  // Asked with yet another spelling of part 1, each result keeps the spelling it has on disk.
  EXPECT_EQ(FindFollowingParts(dir.File("A.BIN.vexl1")), (List{dir.File("A.BIN.VEXL2"), dir.File("a.Bin.vexl3")}));
  EXPECT_EQ(HigherPartsOnDisk(dir.File("a.bin"), 3), (List{dir.File("A.bin.VEXL5"), dir.File("A.BIN.vexl6")}));
  // Folders that differ only in case make one set, so part 1 comes first and keeps its own
  // spelling.
  EXPECT_EQ(OrderChosenFiles({"d\\A.BIN.VEXL2", "D\\a.bin.vexl1"}), (List{"D\\a.bin.vexl1", "d\\A.BIN.VEXL2"}));

  std::vector<std::string> texts;
  for (const MergeFinding& finding : CheckMergeList(
           {dir.File("a.bin.vexl1"), dir.File("A.BIN.VEXL2"), dir.File("a.bin.vexl2"), dir.File("a.Bin.vexl3")})) {
    texts.push_back(finding.text);
  }
  // "a.bin.vexl2" and "A.BIN.VEXL2" count as one part listed twice. The text names the spelling of
  // the later listing.
  EXPECT_EQ(texts, (List{"局部文件 a.bin.vexl2 列出了不止一次"}));
}
#endif

// Parts on disk with the given sizes, listed for a merge in the order given.
struct ListCase {
  const char* what;
  std::vector<std::pair<std::string, size_t>> onDisk;
  std::vector<std::string> listed;
  // Expected findings as a kind and a bare file name, in report order. They become full paths in
  // the case's folder before comparing.
  std::vector<std::pair<MergeFindingKind, std::string>> findings;
};

// The expectations allow a last part up to the part size plus the part count minus one. With three
// parts of 3 bytes, a last part of 5 passes and 6 is too large. A first part of 1 among parts of 3
// is the one reported cut short. A run of missing parts is reported once, under its first part.
TEST(MergeChecks, FindWhatOneSplitsPartsInOrderWouldNotHold) {
  using K = MergeFindingKind;
  const std::vector<std::pair<std::string, size_t>> threeParts = {{"a.vexl1", 3}, {"a.vexl2", 3}, {"a.vexl3", 4}};
  const ListCase cases[] = {
      {"a whole set in order", threeParts, {"a.vexl1", "a.vexl2", "a.vexl3"}, {}},
      {"a part listed twice, reported once",
       threeParts,
       {"a.vexl1", "a.vexl2", "a.vexl2", "a.vexl3", "a.vexl2"},
       {{K::ListedTwice, "a.vexl2"}}},
      {"parts out of order", threeParts, {"a.vexl1", "a.vexl3", "a.vexl2"}, {{K::OutOfOrder, "a.vexl2"}}},
      {"one part missing", threeParts, {"a.vexl1", "a.vexl3"}, {{K::Missing, "a.vexl2"}}},
      {"several parts missing, named as a range",
       {{"a.vexl1", 3}, {"a.vexl5", 3}, {"a.vexl6", 3}},
       {"a.vexl1", "a.vexl5", "a.vexl6"},
       {{K::Missing, "a.vexl2"}}},
      {"a middle part cut short",
       {{"a.vexl1", 3}, {"a.vexl2", 2}, {"a.vexl3", 4}},
       {"a.vexl1", "a.vexl2", "a.vexl3"},
       {{K::CutShort, "a.vexl2"}}},
      {"the first part cut short",
       {{"a.vexl1", 1}, {"a.vexl2", 3}, {"a.vexl3", 3}, {"a.vexl4", 3}},
       {"a.vexl1", "a.vexl2", "a.vexl3", "a.vexl4"},
       {{K::CutShort, "a.vexl1"}}},
      {"a last part smaller than the others",
       {{"a.vexl1", 3}, {"a.vexl2", 3}, {"a.vexl3", 2}},
       {"a.vexl1", "a.vexl2", "a.vexl3"},
       {{K::CutShort, "a.vexl3"}}},
      {"a last part with the largest remainder",
       {{"a.vexl1", 3}, {"a.vexl2", 3}, {"a.vexl3", 5}},
       {"a.vexl1", "a.vexl2", "a.vexl3"},
       {}},
      {"a last part larger than any remainder",
       {{"a.vexl1", 3}, {"a.vexl2", 3}, {"a.vexl3", 6}},
       {"a.vexl1", "a.vexl2", "a.vexl3"},
       {{K::TooLarge, "a.vexl3"}}},
      {"a middle part larger than the others",
       {{"a.vexl1", 3}, {"a.vexl2", 5}, {"a.vexl3", 3}, {"a.vexl4", 3}},
       {"a.vexl1", "a.vexl2", "a.vexl3", "a.vexl4"},
       {{K::Larger, "a.vexl2"}}},
      // Listed 1 and 2 of three: the second is not the last part, so its size is the part size.
      {"the next part on disk but not listed", threeParts, {"a.vexl1", "a.vexl2"}, {{K::NotListed, "a.vexl3"}}},
      {"a set's first part missing after another set",
       {{"a.vexl1", 3}, {"b.vexl2", 3}},
       {"a.vexl1", "b.vexl2"},
       {{K::Missing, "b.vexl1"}}},
      {"files that are no parts", {{"notes.txt", 3}, {"x.bin", 9}}, {"notes.txt", "x.bin"}, {}},
      {"one part alone", {{"a.vexl1", 3}}, {"a.vexl1"}, {}},
  };
  // Each case gets a fresh folder whose files are filled with byte 1. Only each finding's kind and
  // path are compared, not its text.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    for (const auto& [name, size] : c.onDisk) test::WriteFileBytes(dir.File(name), test::Bytes(size, 1));
    std::vector<std::string> items;
    for (const std::string& name : c.listed) items.push_back(dir.File(name));
    std::vector<std::pair<MergeFindingKind, std::string>> found;
    for (const MergeFinding& finding : CheckMergeList(items)) found.emplace_back(finding.kind, finding.part);
    std::vector<std::pair<MergeFindingKind, std::string>> expected;
    for (const auto& [kind, name] : c.findings) expected.emplace_back(kind, dir.File(name));
    EXPECT_EQ(found, expected);
  }
}

// The texts name files without their folders. For the list 5, 1, 5 they report part 1 placed after
// part 5, then part 5 listed twice, then the missing 2 to 4 as one range.
TEST(MergeChecks, FindingsNameThePartsByTheirFileNames) {
  TempDir dir;
  for (const char* name : {"clip.avi.vexl1", "clip.avi.vexl3", "clip.avi.vexl5"})
    test::WriteFileBytes(dir.File(name), {1});
  std::vector<std::string> texts;
  for (const MergeFinding& finding :
       CheckMergeList({dir.File("clip.avi.vexl5"), dir.File("clip.avi.vexl1"), dir.File("clip.avi.vexl5")})) {
    texts.push_back(finding.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"局部文件 clip.avi.vexl1 排在 clip.avi.vexl5 之后",
                                             "局部文件 clip.avi.vexl5 列出了不止一次",
                                             "缺少局部文件 clip.avi.vexl2 至 clip.avi.vexl4"}));
}

}  // namespace
}  // namespace sundrel
