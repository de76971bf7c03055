// The Windows side of skin data: the skin pack inside the program's resources, the warning box
// for data that is not a pack, and real skin folders with Windows paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "base/os_file.h"
#include "base/utf.h"
#include "file_fixture.h"
#include "skin_manager/internal_skin_win32.h"
#include "skin_manager/pack_warning_win32.h"
#include "skin_manager/program_folder_win32.h"
#include "skin/pack/skin_directory.h"
#include "skin/pack/skin_pack.h"

namespace sundrel {
namespace {

using ::testing::ElementsAre;

TEST(InternalSkinTest, TheProgramsResourceHoldsTheTidewaterPack) {
  TsStoredSkins skins;
  // Adds one stored skin, at index 0 under the internal name, whose Data holds the resource's
  // bytes.
  TsStoredSkin& skin = AddInternalSkin(skins);
  ASSERT_EQ(skins.IndexOfSkinName("Tidewater (internal)"), 0);

  const int64_t size = skin.Data.Size();
  // Any text passed to this callback fails the test, so the pack must unpack without a warning.
  TacSkinConvertor reader([](const std::string& text) { ADD_FAILURE() << text; });
  reader.AttachSource(skin.Data);
  reader.Unpack();
  reader.DetachSource();

  ASSERT_NE(reader.Options(), nullptr);
  EXPECT_GT(reader.Options()->Size(), 0);
  // The pack holds exactly two images, in this order. FindImage matches "MASTER.BMP" to
  // "Master.bmp", so its lookup ignores case.
  ASSERT_EQ(reader.Images().size(), 2u);
  EXPECT_EQ(reader.Images()[0].Name, "Master.bmp");
  EXPECT_EQ(reader.Images()[1].Name, "ButtonHuge.bmp");
  EXPECT_NE(reader.FindImage("MASTER.BMP"), nullptr);
  // The reader leaves the stored skin's bytes to their owner, read to their last byte.
  EXPECT_EQ(skin.Data.Size(), size);
  EXPECT_EQ(skin.Data.Position(), size);
}

TEST(InternalSkinTest, AModuleWithoutTheResourceIsAClearError) {
  TsStoredSkins skins;
  try {
    // The kernel32 module lacks the resource. AddInternalSkin throws an Exception, and the check
    // after the catch shows nothing was added.
    AddInternalSkin(skins, GetModuleHandleW(L"kernel32.dll"));
    ADD_FAILURE() << "a module without the skin gave one";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "The program's skin resource \"TIDEWATER_ASZ\" is missing");
  }
  EXPECT_EQ(skins.Count(), 0);
}

// Records what the timer callback saw in the box. A thread timer's callback gets no context
// pointer, so the record is a global that the test resets first.
struct SeenBox {
  std::wstring text;
  bool warningIcon = false;
  int ticks = 0;
};
SeenBox seenBox;

// Runs inside the message box's own message loop: reads the box and presses OK.
void CALLBACK CloseWarningBox(HWND, UINT, UINT_PTR timer, DWORD) {
  // "#32770" is the window class of standard dialog boxes, and the box is found by its "Warning"
  // caption.
  HWND box = FindWindowW(L"#32770", L"Warning");
  if (box == nullptr) {
    // Generous bound: a box that never shows fails the test instead of blocking it.
    if (++seenBox.ticks > 400) KillTimer(nullptr, timer);
    return;
  }
  wchar_t text[256] = {};
  // Reads up to 255 characters from the box's child control with this ID.
  GetDlgItemTextW(box, 0xFFFF, text, 256);
  seenBox.text = text;
  HICON warning = LoadIconW(nullptr, IDI_WARNING);
  // Walks every child window of the box. Any static whose icon is the shared system warning icon
  // sets the flag.
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    seenBox.warningIcon = seenBox.warningIcon || (icon != nullptr && icon == warning);
  }
  // The timer is killed before OK is posted, so the callback cannot run again on a closing box.
  KillTimer(nullptr, timer);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(PackWarningTest, DataThatIsNotAPackIsShownInAWarningBox) {
  TMemoryStream notAPack;
  notAPack.WriteBuffer("BM a bitmap", 11);
  TacSkinConvertor reader(ShowPackWarning);
  reader.AttachSource(notAPack);
  seenBox = {};
  // The timer must be set before Unpack, because the warning box is modal and Unpack does not
  // return until it closes. The box's own message loop dispatches this thread timer.
  SetTimer(nullptr, 0, 25, CloseWarningBox);
  reader.Unpack();

  // The box text is read as UTF-16 and converted to UTF-8 to compare with the expected message.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(seenBox.text.begin(), seenBox.text.end())),
            "Loaded data is not a packed skin file");
  EXPECT_TRUE(seenBox.warningIcon);
  // When the data is not a pack, the reader ends with no options.
  EXPECT_EQ(reader.Options(), nullptr);
}

TEST(ProgramFolderTest, IsTheFolderOfTheRunningProgramWithItsSeparator) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // The folder ends with a backslash, so a file name can be added directly, as the next check
  // does.
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(SystemFileSystem().FileExists(folder + "skin_win_tests.exe"));
}

TEST(SkinFolderTest, RealSkinFoldersAreListedAndFoundWithWindowsPaths) {
  test::TempDir temp;
  const std::string skins = temp.File("Skins");
  std::filesystem::create_directories(ToWide(skins + "\\Coral"));
  std::filesystem::create_directories(ToWide(skins + "\\Empty"));
  test::WriteFileBytes(skins + "\\Coral\\OPTIONS.DAT", {'x'});  // Windows names ignore case
  // Only "Blue" appears in the listed names. The Blue.dark pack and the Empty folder, which has no
  // options file, are left out, yet LocateSkin below still finds Blue.dark.
  test::WriteFileBytes(skins + "\\Blue.dark.asz", {1});
  test::WriteFileBytes(skins + "\\Blue.ASZ", {1});
  TsStoredSkins internal;
  internal.Add().Name = "Tidewater (internal)";

  std::vector<std::string> names;
  // The internal skin is listed first, ahead of the names found on disk, and its name is also what
  // the call returns.
  EXPECT_EQ(GetSkinNames(names, SkinListFilter::All, internal, skins, ProgramFolder()), "Tidewater (internal)");
  EXPECT_THAT(names, ElementsAre("Tidewater (internal)", "Blue", "Coral"));

  const SkinLocation folder = LocateSkin("Coral", skins, ProgramFolder(), internal);
  EXPECT_EQ(folder.kind, SkinLocation::Kind::Folder);
  // The folder found for a skin ends with a separator.
  EXPECT_EQ(folder.skinFolder, skins + "\\Coral\\");
  // Here the skins folder is passed with a trailing backslash, while the call above passed it
  // without one. Both forms locate the skin.
  const SkinLocation pack = LocateSkin("Blue.dark", skins + "\\", ProgramFolder(), internal);
  EXPECT_EQ(pack.kind, SkinLocation::Kind::Pack);
  EXPECT_EQ(pack.path, skins + "\\Blue.dark.asz");
}

}  // namespace
}  // namespace sundrel
