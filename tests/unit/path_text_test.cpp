/*
 * Checks that IsPlainFileName accepts only a name that stays one entry of the folder it is joined
 * to. Refused are empty and dot names, separators, drive and stream colons, and wildcard, quote,
 * angle, bar and control characters. A trailing dot or space is refused too, as are Windows device
 * names in any letter case, with or without an extension.
 */
#include "base/path_text.h"

#include <gtest/gtest.h>

namespace sundrel {
namespace {

TEST(PathTextTest, APlainFileNameStaysInTheFolderItIsJoinedTo) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"MASTER.BMP", true},
      {"Button Huge.bmp", true},
      {"a..b.bmp", true},
      {"CONFIG.BMP", true},
      {"COM10.bmp", true},
      {"", false},
      {"..", false},
      {".", false},
      {"..\\Outside.bmp", false},
      {"sub\\Inner.bmp", false},
      {"sub/Inner.bmp", false},
      {"C:\\Windows\\x.bmp", false},
      {"C:x.bmp", false},
      {"x.bmp:stream", false},
      {"\\\\server\\share\\x.bmp", false},
      {"x?.bmp", false},
      {"x*.bmp", false},
      {"x\".bmp", false},
      {"x<.bmp", false},
      {"x|.bmp", false},
      {"x\t.bmp", false},
      {"x.bmp.", false},
      {"x.bmp ", false},
      {"NUL", false},
      {"nul.bmp", false},
      {"CON.BMP", false},
      {"PRN", false},
      {"Aux.bmp", false},
      {"NUL .bmp", false},
      {"COM1.BMP", false},
      {"lpt9", false},
      {"COM0.bmp", false},
      {"COM\xC2\xB9.bmp", false},
      {"CONIN$", false},
      {"conout$.bmp", false},
  };
  // CONFIG and COM10 pass while CON, COM1, COM0 and COM with a superscript digit are refused. The
  // device check therefore matches the whole stem before the extension, not a prefix.
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "\"" << c.name << "\"";
}

}  // namespace
}  // namespace sundrel
