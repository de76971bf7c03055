/*
 * Builds a shown form whose skin manager holds the internal skin, with a page control carrying
 * section "PAGECONTROL" and two sheets, and gives the tests ways to look at it. SetUp must finish
 * before any helper runs, because every helper reads `pages` or `form`. Picture asks the control
 * to paint its own client into a bitmap, while ScreenPicture copies whatever the screen shows
 * after a forced repaint. ClickTab and TabCentre drive the mouse at a tab as the system lays it
 * out. SaveScreenshot turns a screen picture into PNG bytes, and Differ compares two pictures over
 * a rectangle.
 */
#include "page_fixture.h"

#include <cstdlib>
#include <vector>

#include "png/png_writer.h"
#include "skin_manager/internal_skin_win32.h"
#include "skin/model/skin_model.h"

namespace sundrel::testing {

namespace {

// The sheet belongs to the control's owner; joining it to the control adds its tab after any
// earlier ones.
TsTabSheet* SheetOf(TsPageControl* pages, const char* caption) {
  auto* sheet = new TsTabSheet(pages->Owner());
  sheet->SetCaption(caption);
  sheet->SetPageControl(pages);
  return sheet;
}

}  // namespace

void PageControlTest::SetUp() {
  FrameworkTest::SetUp();
  form = application->CreateForm<TForm>();
  form->SetBounds(40, 40, 400, 300);
  manager = new TsSkinManager(form);
  AddInternalSkin(manager->InternalSkins());
  // Skins are looked for in the fixture's temporary folder.
  manager->SetSkinDirectory(folder.Path());
  manager->SetSkinName(kInternalSkinName);
  pages = new TsPageControl(form);
  pages->SetBounds(kPagesLeft, kPagesTop, kPagesWidth, kPagesHeight);
  pages->SetParent(form);
  pages->SkinData().SetSkinSection("PAGECONTROL");
  one = SheetOf(pages, "One");
  two = SheetOf(pages, "Two");
  form->Show();
  ASSERT_TRUE(pages->SkinData().IsSkinned(true));
  ASSERT_TRUE(PumpUntil([&] { return !pages->SkinData().PictureStale(); })) << "the control paints itself";
}

std::unique_ptr<TBitmap> PageControlTest::Picture() const {
  auto picture = std::make_unique<TBitmap>(pages->Width(), pages->Height());
  // The control paints its client into the bitmap's DC. GdiFlush ensures batched GDI drawing is
  // finished before pixels are read.
  SendMessageW(pages->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture->Canvas().Handle()), PRF_CLIENT);
  GdiFlush();
  return picture;
}

TColor PageControlTest::PixelOf(TBitmap& bitmap, int x, int y) {
  return static_cast<TColor>(GetPixel(bitmap.Canvas().Handle(), x, y));
}

POINT PageControlTest::TabCentre(int index) const {
  const RECT r = pages->TabItemRect(index);
  // Integer middle of the tab rectangle; a tab from 10 to 51 gives 30.
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void PageControlTest::ClickTab(int index) const {
  const POINT at = TabCentre(index);
  // Button down with MK_LBUTTON, then up, both at the tab's centre in client coordinates.
  SendMessageW(pages->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageW(pages->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

std::unique_ptr<TBitmap> ScreenPicture(HWND window) {
  // Forces the frame and all children to repaint at once. A predicate that is never true makes
  // PumpUntil pump for its whole 200 before the screen is read.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpUntil([] { return false; }, 200);  // what the paints leave on the screen
  RECT bounds;
  GetWindowRect(window, &bounds);
  auto picture = std::make_unique<TBitmap>(bounds.right - bounds.left, bounds.bottom - bounds.top);
  WindowDC screen(nullptr);
  BitBlt(picture->Canvas().Handle(), 0, 0, picture->Width(), picture->Height(), screen.get(), bounds.left, bounds.top,
         SRCCOPY);
  GdiFlush();
  return picture;
}

void SaveScreenshot(HWND window, const std::string& name) {
  const char* folder = std::getenv("SUNDREL_SCREENSHOTS");
  // Without SUNDREL_SCREENSHOTS set, nothing is captured or written.
  if (folder == nullptr) return;
  const std::unique_ptr<TBitmap> picture = ScreenPicture(window);
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(picture->Width()) * picture->Height() * 3);
  for (int y = 0; y < picture->Height(); ++y) {
    const uint8_t* row = picture->ScanLine(y);
    // Each row holds three bytes per pixel in blue, green, red order; they are written red first
    // for the PNG.
    for (int x = 0; x < picture->Width(); ++x) rgb.insert(rgb.end(), {row[x * 3 + 2], row[x * 3 + 1], row[x * 3]});
  }
  WritePng(std::string(folder) + "/" + name, picture->Width(), picture->Height(), rgb);
}

// Right and Bottom are excluded, an empty rectangle gives false, and the first differing pixel
// ends the search.
bool Differ(TBitmap& a, TBitmap& b, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      if (GetPixel(a.Canvas().Handle(), x, y) != GetPixel(b.Canvas().Handle(), x, y)) return true;
    }
  }
  return false;
}

}  // namespace sundrel::testing
