// A report-view list view with its handler: the rows follow a thumb drag item by item, and a press
// on a column of a clickable header presses that column until the mouse is released.
#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string>

#include "dialog_controls_fixture.h"
#include "framework_test_support.h"
#include "screen_capture.h"
#include "skinning/dialog_controls/ac_list_view_wnd.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;

// A report-view list with two 120-pixel columns and 200 rows, and a handler on the "EDIT" section.
// SetUp stops the test unless the handler sees report view and has found the header.
class ReportListView : public DialogControlsTest {
 protected:
  void SetUp() override {
    DialogControlsTest::SetUp();
    form->SetBounds(40, 40, 360, 300);
    list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 300, 200,
                           form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < 2; ++i) {
      std::wstring title = i == 0 ? L"Name" : L"Size";
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = 120;
      // The column title needs a non-const pointer; the string outlives the send.
      column.pszText = title.data();
      SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    for (int i = 0; i < 200; ++i) {
      std::wstring text = L"movie.vexl" + std::to_wstring(i + 1);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = text.data();
      // Each item goes in at the end, so row i reads "movie.vexl" followed by i + 1.
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    handler = std::make_unique<TacListViewWnd>(list, "EDIT", manager, nullptr);
    handler->Create(true);
    ASSERT_TRUE(handler->ReportView());
    ASSERT_NE(handler->HeaderWindow, nullptr);
  }
  // The handler is released before its list window is destroyed, and both go before the fixture's
  // own teardown.
  void TearDown() override {
    handler.reset();
    DestroyWindow(list);
    DialogControlsTest::TearDown();
  }

  // The index of the first visible row.
  int TopIndex() const { return static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)); }

  HWND list = nullptr;
  std::unique_ptr<TacListViewWnd> handler;
};

// The thumb position travels in the high word. Going forward to 1 and 50 and then back to 20
// checks that the top row equals the position in both directions, one row per step.
TEST_F(ReportListView, RowsFollowTheThumbItemByItem) {
  for (const int position : {1, 50, 20}) {
    SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, position), 0);
    EXPECT_EQ(TopIndex(), position);
  }
}

TEST_F(ReportListView, APressOnAColumnPressesItUntilRelease) {
  HWND header = handler->HeaderWindow;
  // A precondition: only a header with HDS_BUTTONS style takes clicks on its columns.
  ASSERT_NE(GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS, 0);
  RECT second{};
  SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  // The middle of the second column, in header client coordinates.
  const LPARAM inside = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
  SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  // The handler keeps the pressed column's index while the button is held and -1 once it is
  // released.
  EXPECT_EQ(handler->PressedColumn, 1);
  SendMessageW(header, WM_LBUTTONUP, 0, inside);
  EXPECT_EQ(handler->PressedColumn, -1);
  RECT shown{};
  GetWindowRect(form->Handle(), &shown);
  // The picture is saved for people to look at; nothing is checked against it.
  SaveScreenshot(SettledCapture(shown), "report-list-view.png");
}

}  // namespace
}  // namespace sundrel
