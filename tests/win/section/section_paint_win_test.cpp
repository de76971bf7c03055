// PaintSectionToDC and DrawSectionText on a memory context, with the test skin's "PANEL": red,
// grey text with an orange left contour.
#include <gtest/gtest.h>

#include <memory>

#include "controls/section_paint_win32.h"
#include "dib_fixture.h"
#include "file_fixture.h"
#include "skin_manager/skin_manager_win32.h"
#include "test_skins.h"

namespace sundrel {
namespace {

using testing::DibCanvas;

// The background colour differs from every colour the skin paints, so any drawn pixel stands out
// from it.
constexpr TColor kBlank = RGBColor(1, 2, 3);

// Scans every pixel of the given width by height and stops at the first one matching the colour.
bool Shows(const DibCanvas& canvas, int width, int height, TColor colour) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (canvas.Pixel(x, y) == colour) return true;
    }
  }
  return false;
}

class SectionOnDC : public ::testing::Test {
 protected:
  test::TempDir folder;
  std::unique_ptr<TsSkinManager> manager{testing::ManagerWithTestSkin(folder, nullptr)};
  int panel = manager->GetSkinIndex("PANEL");
  // A 40 by 30 canvas filled with kBlank. The checks below count on each pixel outside a painted
  // area keeping that colour.
  DibCanvas canvas{40, 30, 24, false, kBlank};

  // A skin without a PANEL section fails each test here, before the section index is used.
  void SetUp() override { ASSERT_GE(panel, 0); }
};

TEST_F(SectionOnDC, TheSectionFillsRAndNothingElse) {
  // The bitmap selected now is compared afterwards, which shows PaintSectionToDC leaves the
  // context's selection as it found it.
  const HGDIOBJ selected = GetCurrentObject(canvas.Dc(), OBJ_BITMAP);
  PaintSectionToDC(manager.get(), panel, "PANEL", {}, canvas.Dc(), {}, {5, 4, 25, 14}, 0, true);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The right and bottom edges are exclusive: {5, 4, 25, 14} covers x 5 to 24 and y 4 to 13,
      // which is 20 by 10 pixels.
      const bool inside = x >= 5 && x < 25 && y >= 4 && y < 14;
      ASSERT_EQ(canvas.Pixel(x, y), inside ? testing::kRed : kBlank) << x << ", " << y;
    }
  }
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BITMAP), selected);

  // Nothing for a rectangle that starts left of the context or a section the skin lacks.
  PaintSectionToDC(manager.get(), panel, "PANEL", {}, canvas.Dc(), {}, {-1, 20, 10, 25}, 0, true);
  // Pixel (3, 22) lies inside both rectangles, so a blank pixel there shows that neither call
  // painted anything.
  PaintSectionToDC(manager.get(), -1, "PANEL", {}, canvas.Dc(), {}, {0, 20, 10, 25}, 0, true);
  EXPECT_EQ(canvas.Pixel(3, 22), kBlank);
}

TEST_F(SectionOnDC, TextTakesTheSectionsColoursOrTheDisabledMix) {
  // Grey text with its orange left contour; disabled, 0.4 of grey and 0.6 of red.
  const TColor disabled = MixColors(testing::kGrey, testing::kRed, 0.4);
  struct Case {
    bool enabled;
    bool grey, orange, mixed;
  };
  for (const Case& c : {Case{true, true, true, false}, Case{false, false, false, true}}) {
    // Each case gets its own canvas, so pixels drawn by the enabled run cannot count for the
    // disabled run.
    const DibCanvas fresh{40, 30, 24, false, kBlank};
    TCanvas text;
    text.SetHandle(fresh.Dc());
    text.Font().SetName("Tahoma");
    // Under the Windows font convention, a negative height asks for a character height of 24
    // pixels.
    text.Font().SetHeight(-24);
    text.Font().SetStyle(fsBold);
    const RECT r{2, 2, 38, 28};
    DrawSectionText(text, "HM", c.enabled, manager.get(), false, panel, DT_SINGLELINE | DT_LEFT | DT_TOP, r);
    auto shows = [&](TColor colour) { return Shows(fresh, 40, 30, colour); };
    EXPECT_EQ(shows(testing::kGrey), c.grey) << "enabled " << c.enabled;
    EXPECT_EQ(shows(testing::kOrange), c.orange) << "enabled " << c.enabled;
    EXPECT_EQ(shows(disabled), c.mixed) << "enabled " << c.enabled;
    // DrawSectionText leaves the canvas font set to the colour it drew the text with.
    EXPECT_EQ(text.Font().Color(), c.enabled ? testing::kGrey : disabled);
  }
}

}  // namespace
}  // namespace sundrel
