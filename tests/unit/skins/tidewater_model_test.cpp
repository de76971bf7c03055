// The program's own skin, "Tidewater (internal)", built from the pack the build made into the
// model that every skinned window reads: its sections, images and lookups.
#include <gtest/gtest.h>

#include <array>

#include "skin/model/mask_geometry.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"
#include "tidewater_facts.h"

namespace sundrel {
namespace {

// One pack is read and one model built for the whole suite, in SetUpTestSuite, and both are
// deleted in TearDownTestSuite. Every test reads the same static objects, so no test may change
// them.
class TidewaterModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Any message the reader reports fails the test, so a damaged or unreadable pack shows up here
    // rather than as odd values later.
    TacSkinConvertor reader([](const std::string& text) { FAIL() << text; });
    reader.UnpackFile(SUNDREL_TIDEWATER_PACK, true);
    ASSERT_NE(reader.Options(), nullptr) << "no pack at " << SUNDREL_TIDEWATER_PACK;
    // The options text is parsed into raw sections before the model loads from the same reader, so
    // tests can check the model against the keys the pack holds.
    options = new std::vector<test::OptionsSection>(test::ReadSections(std::string(OptionsTextOf(reader))));
    model = new SkinModel();
    model->LoadFromPack(reader);
  }
  static void TearDownTestSuite() {
    delete model;
    delete options;
  }

  // A missing name records a failure. The index -1 then converts to a huge size_t, and at() throws
  // std::out_of_range.
  static const TsGeneralData& Section(const char* name) {
    const int index = model->GetSkinIndex(name);
    EXPECT_GE(index, 0) << name;
    return model->Sections().at(index);
  }
  static const TsMaskData& Mask(int index) { return model->Masks().at(index); }
  // The order is left, top, right, bottom, matching the std::array literals in the tests.
  static std::array<int, 4> StripWidths(int mask) {
    return {model->MaskWidthLeft(mask), model->MaskWidthTop(mask), model->MaskWidthRight(mask),
            model->MaskWidthBottom(mask)};
  }

  // These are static because gtest's suite-level setup and teardown are static functions.
  static SkinModel* model;
  static std::vector<test::OptionsSection>* options;
};

SkinModel* TidewaterModelTest::model = nullptr;
std::vector<test::OptionsSection>* TidewaterModelTest::options = nullptr;

// Each section's index equals its position in the facts table. A section with no entry in
// kTidewaterParents must have an empty ParentClass.
TEST_F(TidewaterModelTest, HasTheSixtyOneSectionsInFileOrderWithTheirParents) {
  ASSERT_EQ(model->Sections().size(), test::kTidewaterSections.size());
  for (size_t i = 0; i < test::kTidewaterSections.size(); ++i) {
    const std::string& name = test::kTidewaterSections[i];
    const TsGeneralData& section = model->Sections()[i];
    EXPECT_EQ(section.SectionName, name);
    EXPECT_EQ(model->GetSkinIndex(name), static_cast<int>(i));
    const auto parent = test::kTidewaterParents.find(name);
    EXPECT_EQ(section.ParentClass, parent == test::kTidewaterParents.end() ? "" : parent->second) << name;
  }
  // The skin defines none of these sections, and lookup answers -1 for each.
  for (const char* absent :
       {"TITLEBAR", "MDIAREA", "COLHEADER", "UPDOWNBTN", "DIVIDERV", "COMBOBTN", "TABSHEET", "CHECK", "ICOLINE"}) {
    EXPECT_EQ(model->GetSkinIndex(absent), -1) << absent;
  }
}

// A key counts as an image reference when its value starts with one of ^, @, ~ or !. Each
// reference must resolve to a mask, and the equal totals mean no mask exists without a reference.
TEST_F(TidewaterModelTest, EveryImageReferenceBecomesARecordInsideTheMasterBitmap) {
  size_t references = 0;
  for (const test::OptionsSection& section : *options) {
    for (const auto& [key, value] : section.keys) {
      if (value.empty() || std::string("^@~!").find(value[0]) == std::string::npos) continue;
      ++references;
      EXPECT_GE(model->GetMaskIndexDirect(section.name, key), 0) << section.name << "/" << key;
    }
  }
  EXPECT_EQ(model->Masks().size(), references);
  EXPECT_TRUE(model->Patterns().empty());

  const auto& master = model->MasterBitmap();
  ASSERT_FALSE(master.Empty());
  // Masks without an Image of their own are cut from the master bitmap, so their rectangle must
  // lie within it. The pointer difference gives the mask's index.
  for (const TsMaskData& mask : model->Masks()) {
    if (mask.Image) continue;
    SCOPED_TRACE(mask.SectionName + "/" + mask.PropertyName);
    EXPECT_TRUE(mask.R.Left >= 0 && mask.R.Top >= 0 && mask.R.Right <= master.Width() &&
                mask.R.Bottom <= master.Height());
    EXPECT_GT(model->GetMaskCellSize(&mask - model->Masks().data()).cx, 0);
  }
}

// COMBOBOX has no BORDERSMASK key of its own. The direct lookup answers -1, while GetMaskIndex
// with the section index resolves to EDIT's mask.
TEST_F(TidewaterModelTest, ComboBoxBorrowsTheEditBorder) {
  const int edit = model->GetMaskIndexDirect("EDIT", "BORDERSMASK");
  ASSERT_GE(edit, 0);
  EXPECT_EQ(model->GetMaskIndex(model->GetSkinIndex("COMBOBOX"), "COMBOBOX", "BORDERSMASK"), edit);
  EXPECT_EQ(model->GetMaskIndexDirect("COMBOBOX", "BORDERSMASK"), -1);
  EXPECT_GE(model->GetMaskIndexDirect("COMBOBOX", "GLYPHMASK"), 0);  // its own glyph
  EXPECT_EQ(Section("COMBOBOX").HotColor, Section("EDIT").HotColor);
}

// The 81x54 rectangle holds 3 images, so each cell is 27x27 (81/3 by 54/2). The top row holds the
// state cells and the bottom row their masks, so state 2 spans x 54..81 at y 0 or at y 27. The
// strips are 9, a third of the cell, although BorderWidth is 0.
TEST_F(TidewaterModelTest, ButtonBorderCellsAndStrips) {
  const int button = model->GetMaskIndexDirect("BUTTON", "BORDERSMASK");
  ASSERT_GE(button, 0);
  const TsMaskData& mask = Mask(button);
  EXPECT_EQ(mask.R, (TRect{0, 0, 81, 54}));
  EXPECT_EQ(mask.ImageCount, 3);
  EXPECT_EQ(mask.MaskType, 1);
  EXPECT_EQ(mask.StretchMode, 5);
  EXPECT_EQ(mask.BorderWidth, 0);
  EXPECT_EQ(mask.ImgType, itisaBorder);
  EXPECT_EQ(StripWidths(button), (std::array{9, 9, 9, 9}));
  EXPECT_EQ(model->GetMaskCellSize(button), (TSize{27, 27}));
  EXPECT_EQ(StateCellRect(mask, 2), (TRect{54, 0, 81, 27}));
  EXPECT_EQ(StateMaskRect(mask, 2), (TRect{54, 27, 81, 54}));
  EXPECT_EQ(StateCellRect(mask, 5), StateCellRect(mask, 2));  // beyond the last cell: the last
}

// FORM's 45x45 rectangle has a BorderWidth of 5, and its strips are 5 rather than a third of the
// cell.
TEST_F(TidewaterModelTest, FormStripsComeFromItsBorderWidth) {
  const int form = model->GetMaskIndexDirect("FORM", "BORDERSMASK");
  ASSERT_GE(form, 0);
  EXPECT_EQ(Mask(form).R, (TRect{135, 90, 180, 135}));
  EXPECT_EQ(Mask(form).BorderWidth, 5);
  EXPECT_EQ(StripWidths(form), (std::array{5, 5, 5, 5}));
  // "DIALOG" has no border of its own and takes the form's.
  EXPECT_EQ(model->GetMaskIndex(model->GetSkinIndex("DIALOG"), "DIALOG", "BORDERSMASK"), form);
}

// The mask has its own 288x192 bitmap, and its rectangle covers all of it. With 3 images the cell
// is 96x96 (288/3 by 192/2), and the strips are 32.
TEST_F(TidewaterModelTest, HugeButtonHasItsOwnBitmap) {
  const int huge = model->GetMaskIndexDirect("BUTTON_HUGE", "BORDERSMASK");
  ASSERT_GE(huge, 0);
  const TsMaskData& mask = Mask(huge);
  ASSERT_TRUE(mask.Image);
  EXPECT_EQ(mask.Image->Width(), 288);
  EXPECT_EQ(mask.Image->Height(), 192);
  EXPECT_EQ(mask.R, (TRect{0, 0, 288, 192}));
  EXPECT_EQ(mask.ImageCount, 3);
  EXPECT_EQ(mask.MaskType, 1);
  EXPECT_EQ(mask.StretchMode, 4);
  EXPECT_EQ(StripWidths(huge), (std::array{32, 32, 32, 32}));
  EXPECT_EQ(model->GetMaskCellSize(huge), (TSize{96, 96}));
  EXPECT_EQ(mask.Image->Pixel(0, 0), clFuchsia);  // a rounded corner's hole
}

// The GRIPH section resolves no border even through GetMaskIndex, yet it still finds a texture for
// its PATTERN key.
TEST_F(TidewaterModelTest, GripHasNoBorderButItsTexture) {
  const int grip = model->GetSkinIndex("GRIPH");
  EXPECT_EQ(model->GetMaskIndexDirect("GRIPH", "BORDERSMASK"), -1);
  EXPECT_EQ(model->GetMaskIndex(grip, "GRIPH", "BORDERSMASK"), -1);
  EXPECT_GE(model->GetTextureIndex(grip, "GRIPH", "PATTERN"), 0);
}

// BUTTON_BIG must show exactly BUTTON's values; only the first of its five font colours is set,
// and the rest are -1.
TEST_F(TidewaterModelTest, ButtonValuesAndWhatTheBigButtonInheritsFromThem) {
  const TsGradArray gradient = {{16777215, 11237449, 99, gdVertical}, {11237449, 11237449, 0, gdVertical}};
  for (const char* name : {"BUTTON", "BUTTON_BIG"}) {
    SCOPED_TRACE(name);
    const TsGeneralData& button = Section(name);
    EXPECT_EQ(button.Color, 14862512);
    EXPECT_EQ(button.Transparency, 50);
    EXPECT_EQ(button.HotTransparency, 30);
    EXPECT_TRUE(button.ShowFocus);
    EXPECT_TRUE(button.FadingEnabled);
    EXPECT_EQ(button.FadingIterations, 20);
    EXPECT_EQ(button.FadingIntervalIn, 5);  // the default
    EXPECT_EQ(button.GradientArray, gradient);
    EXPECT_EQ(button.HotGradientArray.size(), 2u);
    EXPECT_EQ(button.FontColor, (std::array<TColor, 5>{4467736, -1, -1, -1, -1}));
  }
  EXPECT_FALSE(Section("SPEEDBUTTON").ShowFocus);
  EXPECT_TRUE(Section("PANEL").HotGradientArray.empty());
  EXPECT_EQ(Section("EXTRALINE").GradientArray.at(0).Direction, gdHorizontal);
}

// Version is a double, so it is compared with EXPECT_DOUBLE_EQ.
TEST_F(TidewaterModelTest, SkinInformationGlobalColoursAndCachedIndexes) {
  const TsSkinData& info = model->SkinInfo();
  EXPECT_DOUBLE_EQ(info.Version, 5.4);
  EXPECT_EQ(info.Author, "Sundrel");
  EXPECT_EQ(info.Shadow1Color, 13022873);
  EXPECT_EQ(info.Shadow1Offset, 3);
  EXPECT_EQ(info.Shadow1Blur, 2);
  EXPECT_EQ(info.BISpace, 1);
  EXPECT_EQ(model->GetGlobalColor(), 16183014);
  EXPECT_EQ(model->GetGlobalHotColor(), 16777215);
  EXPECT_EQ(model->GetGlobalFontColor(), 4467736);

  // Each cached index must equal a fresh lookup. SmallChecked and ComboBtn.SkinIndex are -1
  // because the skin has no such mask or COMBOBTN section, yet ComboBtn.GlyphMask is taken from
  // COMBOBOX.
  const CachedIndexes& c = model->Indexes();
  EXPECT_EQ(c.GlobalInfo, 0);
  EXPECT_EQ(c.BoxChecked, model->GetMaskIndexDirect("GLOBALINFO", "BOXCHECKED"));
  EXPECT_EQ(c.RadioGrayed, model->GetMaskIndexDirect("GLOBALINFO", "RADIOGRAYED"));
  EXPECT_EQ(c.SmallChecked, -1);
  EXPECT_EQ(c.ComboBtn.SkinIndex, -1);
  EXPECT_EQ(c.ComboBtn.GlyphMask, model->GetMaskIndexDirect("COMBOBOX", "GLYPHMASK"));
  // For each listed element, the cached section index and border mask agree with direct lookups,
  // and the border mask exists.
  for (const auto& [element, name] :
       {std::pair{&c.TabTop, "TABTOP"}, std::pair{&c.TabLeft, "TABLEFT"}, std::pair{&c.ScrollBtnTop, "SCROLLBTNTOP"},
        std::pair{&c.ScrollSliderH, "SCROLLSLIDERH"}}) {
    EXPECT_EQ(element->SkinIndex, model->GetSkinIndex(name)) << name;
    EXPECT_GE(element->BordersMask, 0) << name;
    EXPECT_EQ(element->BordersMask, model->GetMaskIndexDirect(name, "BORDERSMASK")) << name;
  }
  EXPECT_EQ(c.ScrollBtnTop.GlyphMask, model->GetMaskIndexDirect("SCROLLBTNTOP", "GLYPHMASK"));
}

// The budgets of a skin lie far above what the program's own skin takes: its two pictures are
// decoded once each, however many sections show them.
TEST_F(TidewaterModelTest, TakesAFractionOfASkinsBudgets) {
  const TacMemBitmap& master = model->MasterBitmap();
  const TsMaskData& huge = Mask(model->GetMaskIndexDirect("BUTTON_HUGE", "BORDERSMASK"));
  // Rows are 3 bytes per pixel, padded to a multiple of 4. For example, width 5 gives 15 bytes,
  // rounded up to 16. For the huge button, 288 pixels give 864 bytes per row, times 192 rows is
  // 165,888 bytes. The product is taken in 64 bits.
  const auto bytes = [](const TacMemBitmap& picture) {
    return int64_t{(picture.Width() * 3 + 3) / 4 * 4} * picture.Height();
  };
  // The total equals exactly the two decoded pictures, so a picture shown by several sections is
  // counted once.
  EXPECT_EQ(model->DecodedPictureBytes(), bytes(master) + bytes(*huge.Image));
  EXPECT_LT(model->DecodedPictureBytes(), kMaxSkinPictureBytes / 100);
}

}  // namespace
}  // namespace sundrel
