// The 152 by 49 picture static that marks one kind of system dialog keeps its own picture in the
// middle while the skin is painted around it; other statics are skinned all over.
#include <gtest/gtest.h>

#include "base/handles_win32.h"
#include "dialog_controls_fixture.h"
#include "framework_test_support.h"
#include "screen_capture.h"
#include "skinning/dialog_controls/ac_static_wnd.h"
#include "skinning/dialog_controls/dialog_child_handler.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;

// The window size is asserted below, so a static that resized itself would fail there rather than
// pass as some other kind of static.
constexpr int kWidth = 152, kHeight = 49;
// A single solid colour lets every sampled pixel be checked against one value.
constexpr COLORREF kPicture = RGB(255, 0, 0);

using PictureStatic = DialogControlsTest;

UniqueBitmap RedPicture() {
  const WindowDC screen(nullptr);
  UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), kWidth, kHeight));
  const UniqueDC memory(CreateCompatibleDC(screen.get()));
  // Declared after the memory DC, the guard ends before it, by C++ destruction order.
  const SelectObjectGuard selected(memory.get(), picture.get());
  const UniqueBrush red(CreateSolidBrush(kPicture));
  const RECT all{0, 0, kWidth, kHeight};
  FillRect(memory.get(), &all, red.get());
  return picture;
}

TEST_F(PictureStatic, ThePictureStaysInTheMiddleAndTheSkinGoesAround) {
  const UniqueBitmap picture = RedPicture();
  HWND window = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 10, 10, kWidth, kHeight,
                                form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
  RECT shown{};
  GetWindowRect(window, &shown);
  ASSERT_EQ(shown.right - shown.left, kWidth);
  ASSERT_EQ(shown.bottom - shown.top, kHeight);
  std::unique_ptr<TacMainWnd> handler = MakeDialogChildHandler(window);
  // The cast is asserted first so that the next line's dereference never sees null.
  ASSERT_NE(dynamic_cast<TacStaticWnd*>(handler.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<TacStaticWnd*>(handler.get())->KeepsNativePicture);
  // Painting is forced now, so the capture shows the handler's paint and not a pending one.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const TScreenShot screen = SettledCapture(shown);
  SaveScreenshot(screen, "picture-static.png", 3);
  // The samples bracket the picture's edges. Columns 31 and 119 must be picture while 29 and 120
  // are skin. Rows 7 and 40 must be picture while 5 and 41 are skin.
  const POINT inside[] = {{31, 7}, {75, 24}, {119, 40}};
  for (const POINT p : inside) {
    SCOPED_TRACE(::testing::Message() << "inside " << p.x << "," << p.y);
    EXPECT_EQ(screen.At(shown.left + p.x, shown.top + p.y), kPicture);
  }
  // Points 2,2 and 150,47 test the corners, two pixels in from each edge of the 152 by 49 window.
  const POINT around[] = {{2, 2}, {29, 24}, {120, 24}, {75, 5}, {75, 41}, {150, 47}};
  for (const POINT p : around) {
    SCOPED_TRACE(::testing::Message() << "around " << p.x << "," << p.y);
    EXPECT_NE(screen.At(shown.left + p.x, shown.top + p.y), kPicture);
  }
  // The handler is released while its window still exists.
  handler.reset();
  DestroyWindow(window);
}

}  // namespace
}  // namespace sundrel
