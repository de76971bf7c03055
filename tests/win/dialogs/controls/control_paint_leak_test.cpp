// What painting the skinned controls leaves behind: fonts, device contexts and brushes are given
// back, and every paint is ended (nothing stays invalid).
#include <gtest/gtest.h>

#include "controls/s_common_data.h"
#include "dialog_controls_fixture.h"
#include "framework_test_support.h"
#include "leak_cycles.h"
#include "resource_count.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"
#include "skinning/dialog_controls/ac_combo_box_wnd.h"
#include "skinning/dialog_controls/dialog_child_handler.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;

using ControlPaintLeaks = DialogControlsTest;

// One native control for the paint test: its window class, its caption, and the style bits that
// are added to WS_CHILD | WS_VISIBLE when it is created.
struct NativeControl {
  const wchar_t* className;
  const wchar_t* text;
  LONG style;
};

// For each button and static style, a handler is made as a dialog's skinning makes it. Repeated
// invalidate-and-update cycles must then leave the GDI and window counts unchanged and leave no
// update region, with the paint deferred and with it not deferred.
TEST_F(ControlPaintLeaks, PaintsGiveBackWhatTheyTakeAndEndOnEveryPath) {
  const NativeControl controls[] = {
      {L"Button", L"Split", BS_DEFPUSHBUTTON},    {L"Button", L"Keep", BS_AUTOCHECKBOX},
      {L"Button", L"Either", BS_AUTORADIOBUTTON}, {L"Button", L"Parts", BS_GROUPBOX},
      {L"Static", L"Choose a file:", SS_LEFT},    {L"Static", L"", SS_ICON},
  };
  for (const NativeControl& c : controls) {
    SCOPED_TRACE(::testing::Message() << "style 0x" << std::hex << c.style);
    HWND window = CreateWindowExW(0, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, 10, 10, 120, 40,
                                  form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    std::unique_ptr<TacMainWnd> handler = MakeDialogChildHandler(window);
    ASSERT_NE(handler, nullptr);
    // Waiting for the parent (the updating state) is one of the paths that must end its paint.
    for (const bool updating : {false, true}) {
      // Lets the paint that is still pending from creation, or from the previous pass, happen
      // before the counts are taken, so it is not counted as part of the cycles.
      UpdateWindow(window);
      const TResourceCount before = CountResources();
      for (int i = 0; i < LeakCycles(); ++i) {
        // Set before every invalidation, so that each cycle takes the path being tested.
        handler->SkinData()->SetPaintDeferred(updating);
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
        // A false result means the update region is empty, so the paint was ended on this path
        // too; otherwise Windows would keep asking the control to paint.
        EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
      }
      EXPECT_EQ(CountResources(), before) << (updating ? "updating" : "painting");
    }
    // The handler is released while its window still exists; only then is the window destroyed.
    handler.reset();
    DestroyWindow(window);
  }
}

// The colour message for the list has to answer with the same brush every time instead of making a
// new one per paint.
TEST_F(ControlPaintLeaks, TheListColoursOfAComboBoxComeWithOneBrush) {
  HWND combo = CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 120, 200,
                               form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Parts"));
  TacComboBoxWnd handler(combo, "COMBOBOX", manager, nullptr);
  handler.Create(true);
  ASSERT_FALSE(handler.ForDialog());  // only outside a dialog are the list's colours the skin's
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  GetComboBoxInfo(combo, &info);
  const WindowDC dc(info.hwndList);
  // Sends the combo box the message Windows sends when its list is about to paint, with the list's
  // own DC and window; the answer is the brush to fill with.
  const auto ask = [&] {
    return SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc.get()),
                        reinterpret_cast<LPARAM>(info.hwndList));
  };
  // The first answer may create the list's handler and the brush, so the counts are taken only
  // after it; later answers must return the same handle and create nothing.
  const LRESULT first = ask();
  ASSERT_NE(handler.ListHandler, nullptr);
  ASSERT_NE(first, 0);
  const TResourceCount before = CountResources();
  for (int i = 0; i < LeakCycles(); ++i) EXPECT_EQ(ask(), first);
  EXPECT_EQ(CountResources(), before);
  // The list is painted in its section's colour ("EDIT").
  const int edit = manager->GetSkinIndex("EDIT");
  ASSERT_GE(edit, 0);
  // Besides returning the brush, answering sets the DC's background colour, which is read back
  // here.
  EXPECT_EQ(GetBkColor(dc.get()), ColorRefOf(manager->Skin().Sections()[static_cast<size_t>(edit)].Color));
}

}  // namespace
}  // namespace sundrel
