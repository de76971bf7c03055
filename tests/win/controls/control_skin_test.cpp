// A control's picture against its parent, with the program's own skin: a "BUTTON" is half
// transparent (30 percent while hot) over a vertical gradient, and its border's corners have
// holes that must show what lies behind the button.
#include "controls/control_skin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "controls/cache_copy.h"
#include "paint/dc_paint_win32.h"
#include "skin_manager/skin_command_win32.h"
#include "tidewater_controls.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;

// TColor keeps blue in the high byte, as COLORREF does, so 0xFF0000 is blue.
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0xFF0000;
constexpr TColor kMarker = 0x123456;  // the parent's pixel under the button's top-left corner
// The colour the repair test expects when the parent answers SMC_GET_COLOR.
constexpr TColor kPanelSectionColor = 15984862;
// Inside the border's 9-pixel strips, where the background shows.
constexpr int kInsideX = 56, kInsideTop = 9, kInsideBottom = 15;

class ControlSkin : public TidewaterControls {
 protected:
  // Fills the parent's cache, then marks only the pixel under the button's top-left corner, so a
  // corner hole can be traced to that exact pixel.
  void ParentWithMarker(TColor colour) {
    FillParent(colour);
    SetPixelV(parent->data.CacheBmp()->Canvas().Handle(), kButtonLeft, kButtonTop, static_cast<COLORREF>(kMarker));
  }
  void PaintButton(int state) {
    // Paints the whole button rectangle into its cache in the given state, placed at the button's
    // offset inside the parent's picture.
    PaintControlSkin(button->data, button->data.GetParentImage(), false, true, Cache(), {kButtonLeft, kButtonTop},
                     {0, 0, kButtonWidth, kButtonHeight}, state);
  }
  TBitmap& Cache() { return *button->data.CacheBmp(); }
  // A "BUTTON" at (5, 5) on a panel without skin data.
  TSkinnedPanel* ButtonOnPlainPanel() {
    auto* plain = ChildOf<TPanel>(form);
    plain->SetBounds(0, 0, 200, 100);
    auto* child = ButtonLikeChild(plain, "BUTTON");
    child->SetBounds(5, 5, kButtonWidth, kButtonHeight);
    // The cache must exist at the button's size before PaintControlSkin writes into it.
    child->data.PrepareCache();
    return child;
  }
};

TEST_F(ControlSkin, AButtonShowsItsParentInACornerHoleAndItsGradientMixedWithTheParentInside) {
  struct Case {
    int state;
    int parentPercent;
  };
  for (const Case& c : {Case{0, 50}, Case{1, 30}}) {
    SCOPED_TRACE(c.state);
    // State images sit 27 pixels apart in the master bitmap, so this checks that each state's
    // top-left border pixel is a fuchsia hole.
    ASSERT_EQ(Skin().MasterBitmap().Pixel(ButtonBorder().R.Left + c.state * 27, ButtonBorder().R.Top), clFuchsia);
    ParentWithMarker(kBlack);
    PaintButton(c.state);
    EXPECT_EQ(PixelOf(Cache(), 0, 0), kMarker) << "the hole shows the parent's pixel at the button's place";
    const TColor onBlack = PixelOf(Cache(), kInsideX, kInsideTop);
    // The top row inside the border must be redder than a lower one, since the gradient goes from
    // white towards blue.
    EXPECT_GT(RedOf(onBlack), RedOf(PixelOf(Cache(), kInsideX, kInsideBottom)))
        << "the gradient runs from white at the top towards blue";

    ParentWithMarker(kWhite);
    PaintButton(c.state);
    const TColor onWhite = PixelOf(Cache(), kInsideX, kInsideTop);
    for (int shift : {0, 8, 16}) {
      // The rise of a channel from black to white parent is the parent's share. Half gives
      // 50*255/100 = 127 and hot gives 76, each allowed within 2.
      const int parentShare = ((onWhite >> shift) & 0xFF) - ((onBlack >> shift) & 0xFF);
      EXPECT_LE(std::abs(parentShare - c.parentPercent * 255 / 100), 2) << "channel at bit " << shift;
    }
  }
}

// A plain TPanel gives no ready parent image. The hole then takes the parent's colour, and the
// inside must be identical for both colours, so nothing from the parent is mixed in.
TEST_F(ControlSkin, OverAParentWithoutSkinDataTheTransparentPartsTakeTheParentsColour) {
  TSkinnedPanel* child = ButtonOnPlainPanel();
  TBitmap& cache = *child->data.CacheBmp();
  TColor inside[2] = {};
  const TColor colours[2] = {0x0080FF, 0x00FF80};
  for (int i = 0; i < 2; ++i) {
    child->Parent()->SetColor(colours[i]);
    const TacParentImage none = child->data.GetParentImage();
    ASSERT_FALSE(none.Ready);
    PaintControlSkin(child->data, none, false, true, cache, {5, 5}, {0, 0, kButtonWidth, kButtonHeight}, 0);
    EXPECT_EQ(PixelOf(cache, 0, 0), colours[i]) << "a corner hole";
    inside[i] = PixelOf(cache, kInsideX, kInsideTop);
  }
  EXPECT_EQ(inside[0], inside[1]) << "without a picture behind it, the button's own surface is not mixed";
}

TEST_F(ControlSkin, ThePaintingColoursEndAsTheyWereAlsoWhenThePaintingThrows) {
  // The parent answers the button's question about its background after writing the slots, as a
  // careless control might; then it fails, or not.
  bool fail = false;
  // The hook sets both fill slots to blue when asked SMC_GET_BG_KIND; the command sits in the high
  // word of WParam.
  const TRemovalToken careless = parent->MessageHooks().Add([&](TMessage& message, const TPassOn& passOn) {
    if (message.Msg == SM_SKINCMD && HIWORD(message.WParam) == SMC_GET_BG_KIND) {
      Shared().BackFillColor = kBlue;
      Shared().KeyFillColor = kBlue;
      if (fail) throw std::runtime_error("the parent failed");
    }
    passOn(message);
  });
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws);
    fail = throws;
    if (throws) {
      EXPECT_THROW(PaintButton(0), std::runtime_error);
    } else {
      PaintButton(0);
    }
    // Both slots must be back to fuchsia whether painting returned or threw.
    EXPECT_EQ(Shared().BackFillColor, clFuchsia);
    EXPECT_EQ(Shared().KeyFillColor, clFuchsia);
  }
}

TEST_F(ControlSkin, RepairedCornersTakeTheParentsColourOrItsPicture) {
  struct Case {
    const char* name;
    TColor outerBackFill;  // what a painting around the copy set
    bool rebuilding;
    TColor hole;
  };
  // With the default fill and no rebuild, the hole takes the parent's SMC_GET_COLOR answer. A set
  // BackFillColor or a deferred paint makes it take the parent's picture instead (the marker).
  const Case cases[] = {
      {"the parent's answer to SMC_GET_COLOR", clFuchsia, false, kPanelSectionColor},
      {"BackFillColor set around the copy", kBlue, false, kMarker},
      {"the picture is being rebuilt", clFuchsia, true, kMarker},
  };
  TBitmap target(kButtonWidth, kButtonHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParentWithMarker(kBlack);
    // The cache is filled blue so that repaired pixels stand out and untouched ones stay blue.
    FillRectSolid(Cache().Canvas().Handle(), TRect{0, 0, kButtonWidth, kButtonHeight}, kBlue);
    button->data.SetPaintDeferred(c.rebuilding);
    {
      // SlotScope sets BackFillColor for this block only; the check below proves the copy leaves
      // it as set.
      const SlotScope<TColor> outer(Shared().BackFillColor, c.outerBackFill);
      TCacheCopy copy{TRect{0, 0, kButtonWidth, kButtonHeight}};
      // Repair makes CopyCacheToDC fix the holes in the cache before copying, so the target shows
      // the fixed pixels too.
      copy.Repair = true;
      CopyCacheToDC(button, button->data, copy, target.Canvas().Handle(), TRect{0, 0, kButtonWidth, kButtonHeight});
      EXPECT_EQ(Shared().BackFillColor, c.outerBackFill);
    }
    EXPECT_EQ(PixelOf(Cache(), 0, 0), c.hole);
    EXPECT_EQ(PixelOf(target, 0, 0), c.hole) << "repaired before the copy";
    EXPECT_EQ(PixelOf(Cache(), kInsideX, kInsideTop), kBlue) << "only holes are repaired";
  }
}

TEST_F(ControlSkin, RepairedCornersOverAParentWithoutSkinDataTakeItsColour) {
  TSkinnedPanel* child = ButtonOnPlainPanel();
  child->Parent()->SetColor(0x0080FF);
  // The pixel 26 across and down from the state-0 border's origin is a hole, so the bottom-right
  // corner is tested as well as the top-left.
  ASSERT_EQ(Skin().MasterBitmap().Pixel(ButtonBorder().R.Left + 26, ButtonBorder().R.Top + 26), clFuchsia);
  FillRectSolid(child->data.CacheBmp()->Canvas().Handle(), TRect{0, 0, kButtonWidth, kButtonHeight}, kBlue);
  RepairCorners(child->data, 0);
  EXPECT_EQ(PixelOf(*child->data.CacheBmp(), 0, 0), 0x0080FF);
  EXPECT_EQ(PixelOf(*child->data.CacheBmp(), kButtonWidth - 1, kButtonHeight - 1), 0x0080FF);
}

}  // namespace
}  // namespace sundrel
