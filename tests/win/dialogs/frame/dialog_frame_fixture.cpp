/*
 * Prepares the dialog frame tests: system dialog skinning is turned on, a fresh temporary folder
 * gets three small files for the file dialogs to list, and a shown form becomes the dialogs'
 * owner. TearDown removes the skinning before the base tear-down and deletes the folder last.
 * RunSkinned runs a file dialog while a watch waits for its "#32770" window, checks that it
 * becomes skinned and passes it to the test's callback. The free helpers find a dialog's frame
 * handler, list the thread's visible dialogs and wait for a window to answer as skinned.
 */
#include "dialog_frame_fixture.h"

#include <fstream>

#include "base/utf.h"
#include "skinning/dialog_frame/ac_dialog_wnd.h"
#include "skinning/dialog_frame/dialog_skinner.h"

namespace sundrel::testing {

namespace {

// Returning TRUE keeps the enumeration going, so every visible "#32770" window of the thread is
// collected, not just the first.
BOOL CALLBACK CollectDialog(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && ClassNameOf(window) == L"#32770") {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

}  // namespace

void DialogFrameTest::SetUp() {
  ProviderTest::SetUp();
  Manager();
  dialogSkinning = SkinSystemDialogs();
  folder = std::filesystem::temp_directory_path() / "sundrel-dialog-frame-test";
  // Clearing the folder first keeps files from an earlier run out of the dialog's list.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Each file holds its own name as its content, so none of the three is empty.
  for (const char* name : {"movie.vexl1", "movie.vexl2", "movie.vexl3"}) std::ofstream(folder / name) << name;
  owner = ShownForm();
}

void DialogFrameTest::TearDown() {
  dialogSkinning.Remove();
  ProviderTest::TearDown();
  // The dialog makes the folder it ends in the current one, which keeps it from going.
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
}

bool DialogFrameTest::RunSkinned(TOpenDialog& dialog, const std::function<void(HWND)>& whileOpen) {
  // With no file name set, the dialog would not be pointed at the test folder.
  if (dialog.FileName().empty()) dialog.SetFileName(InFolder("movie.vexl1"));
  WindowWatch watch([] { return FindThreadWindow(L"#32770"); },
                    [&](HWND window) {
                      EXPECT_TRUE(BecomesSkinned(window));
                      whileOpen(window);
                    });
  // Execute returns only when the dialog closes, so the callback has to close it, as every caller
  // does by clicking Cancel or OK.
  const bool chosen = dialog.Execute();
  EXPECT_TRUE(watch.Seen());
  return chosen;
}

std::string DialogFrameTest::InFolder(const char* name) const {
  return FromWide((folder / name).wstring());
}

TacDialogWnd* DialogFrameOf(HWND dialog) {
  return dynamic_cast<TacDialogWnd*>(TacMainWnd::Find(dialog));
}

std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool BecomesSkinned(HWND window) {
  return PumpUntil([window] { return AnswersSkinned(window); }, 5000);
}

}  // namespace sundrel::testing
