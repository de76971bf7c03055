// What a skin may cost: the budget of its decoded pictures, the size of its options text, and the
// ranges its numbers are brought into.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "oversized_packs.h"
#include "skin/image/decoded_images.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"
#include "skin/model/value_limits.h"
#include "skin_test_files.h"

namespace sundrel {
namespace {

using test::Bytes;

TColor Plain(int, int) {
  return 0x336699;
}

// The files' bytes stay the caller's.
PackedImages ImagesOf(const std::vector<std::pair<std::string, Bytes>>& files) {
  std::vector<PackedImages::Entry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  return PackedImages(std::move(entries));
}

std::string RefusalOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const ESkinTooLarge& error) {
    return error.Message();
  }
  return "not refused";
}

// A 20 x 20 picture takes 1200 bytes decoded, in each format; a budget a byte smaller refuses it
// before its memory is taken, and one picture found twice is claimed once.
TEST(SkinLimitsTest, EveryDecodedPictureClaimsItsMemoryFromTheSkinsBudget) {
  const struct {
    const char* format;
    Bytes file;
  } cases[] = {
      {"bitmap", test::SolidBmp(20, 20, 0x336699)},
      {"run-length bitmap", test::MakeRleBmp(20, 20, 8, {0x336699}, {0, 1})},
      {"JPEG", test::MakeJpeg(20, 20, Plain)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const std::vector<std::pair<std::string, Bytes>> files = {{"PIC", c.file}};
    PackedImages source = ImagesOf(files);
    PictureBudget tight(1199);
    EXPECT_EQ(RefusalOf([&] { DecodedImages(source, tight).Find("PIC"); }),
              "its pictures would take more than 1199 bytes once decoded (\"PIC\", 20 x 20 pixels, does not fit)");
    EXPECT_EQ(tight.Used(), 0);

    PictureBudget exact(1200);
    DecodedImages images(source, exact);
    ASSERT_TRUE(images.Find("PIC"));
    ASSERT_TRUE(images.Find("PIC"));
    EXPECT_EQ(exact.Used(), 1200);
  }
}

TEST(SkinLimitsTest, ASkinWhosePicturesOutgrowItsBudgetIsRefusedAtThePictureTooMany) {
  const test::OversizedPack pack = test::PicturesBeyondTheBudget();
  TMemoryStream source;
  source.Write(pack.bytes.data(), static_cast<int64_t>(pack.bytes.size()));
  TacSkinConvertor reader(nullptr);
  reader.AttachSource(source);
  reader.Unpack();
  SkinModel model;
  EXPECT_EQ(RefusalOf([&] { model.LoadFromPack(reader); }), pack.refusal);
  EXPECT_EQ(model.DecodedPictureBytes(), 4096 * 3 * 4096) << "the second picture was never decoded";

  // The budget is the skin's, not the model's: a new load starts with all of it, and a picture
  // that many keys name is decoded once.
  std::string options = "[GLOBALINFO]\nMASTERBITMAP=HUGE1.BMP\n[A]\n";
  for (char key = 'A'; key < 'A' + 20; ++key) options += std::string(1, key) + "=!HUGE1.BMP!3!1!0\n";
  const std::vector<std::pair<std::string, Bytes>> files = {{"Huge1.bmp", test::EmptyRunLengthBmp(4096, 4096)},
                                                            {"Huge2.bmp", test::EmptyRunLengthBmp(4096, 4096)}};
  PackedImages images = ImagesOf(files);
  model.Load(options, images);
  EXPECT_EQ(model.Masks().size(), 20u);
  EXPECT_EQ(model.DecodedPictureBytes(), 4096 * 3 * 4096);

  // Pictures of the common sections count in the same budget.
  EXPECT_EQ(RefusalOf([&] { model.ApplyCommonSections("[B]\nFRAME=HUGE2.BMP\n", images, images); }),
            "its pictures would take more than 67108864 bytes once decoded (\"HUGE2.BMP\", 4096 x 4096 pixels, "
            "does not fit)");
}

TEST(SkinLimitsTest, AnOptionsTextBeyondItsLimitIsRefusedBeforeItIsRead) {
  PackedImages none({});
  SkinModel model;
  model.Load(std::string(kMaxOptionsTextSize, ';'), none);
  EXPECT_EQ(RefusalOf([&] { model.Load(std::string(kMaxOptionsTextSize + 1, ';'), none); }),
            "its options text holds 1048577 bytes, more than 1048576");
}

// Every number the skin gives at the ends of int32_t, and the common sections laid over it.
TEST(SkinLimitsTest, TheSkinsNumbersAreBroughtIntoTheirRangesOnceBuilt) {
  const std::string options =
      "[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\nSHADOW1OFFSET=2147483647\nSHADOW1BLUR=-2147483648\n"
      "SHADOW1TRANSPARENCY=-5\nBISPACE=99999\n"
      "[A]\nBORDERSMASK=#(-2147483648,-5,2147483647,-7)(2147483647,-3,2147483647,9)\n"
      "GLYPHMASK=!OWN.BMP!-4!7!2!-1!2147483647!5!6\n"
      "TRANSPARENCY=250\nIMAGEPERCENT=2147483647\nHOTGRADIENTPERCENT=-2147483648\nFADINGITERATIONS=2147483647\n"
      "SHADOWBLUR=-9\nSHADOWOFFSET=-2147483648\n"
      "[B]\nBORDERSMASK=^0010^0000^0030^0020^0004^0004^0004^0004^3^1^5^0\nTRANSPARENCY=40\nFADINGITERATIONS=20\n";
  const std::vector<std::pair<std::string, Bytes>> files = {{"Master.bmp", test::SolidBmp(40, 20, 0x112233)},
                                                            {"Own.bmp", test::SolidBmp(6, 4, 0x445566)}};
  PackedImages images = ImagesOf(files);
  SkinModel model;
  model.Load(options, images);
  model.ApplyCommonSections("[B]\nHOTTRANSPARENCY=150\n", images, images);

  const TsMaskData& border = model.Masks()[model.GetMaskIndexDirect("A", "BORDERSMASK")];
  EXPECT_EQ(border.R, (TRect{-32768, -5, 32768, -5}));
  EXPECT_EQ(border.ImageCount, 32768);
  EXPECT_EQ(border.MaskType, 0);
  EXPECT_EQ((std::array{border.WL, border.WT, border.WR, border.WB, border.BorderWidth}),
            (std::array{32768, 32768, 32768, 32768, 32768}));
  const TsMaskData& glyph = model.Masks()[model.GetMaskIndexDirect("A", "GLYPHMASK")];
  EXPECT_EQ(glyph.ImageCount, 1);
  EXPECT_EQ(glyph.MaskType, 1);
  EXPECT_EQ((std::array{glyph.WL, glyph.WT, glyph.WR, glyph.WB}), (std::array{0, 32768, 5, 6}));

  const TsGeneralData& a = model.Sections()[model.GetSkinIndex("A")];
  EXPECT_EQ((std::array{a.Transparency, a.ImagePercent, a.HotGradientPercent}), (std::array{100, 100, 0}));
  EXPECT_EQ((std::array{a.FadingIterations, a.ShadowBlur, a.ShadowOffset}), (std::array{255, 0, -255}));
  const TsSkinData& info = model.SkinInfo();
  EXPECT_EQ((std::array{info.Shadow1Offset, info.Shadow1Blur, info.Shadow1Transparency, info.BISpace}),
            (std::array{255, -1, 0, 255}));

  // What a real skin writes stays as written.
  const TsMaskData& plain = model.Masks()[model.GetMaskIndexDirect("B", "BORDERSMASK")];
  EXPECT_EQ(plain.R, (TRect{10, 0, 30, 20}));
  EXPECT_EQ((std::array{plain.ImageCount, plain.MaskType, plain.WL, plain.StretchMode}), (std::array{3, 1, 4, 5}));
  const TsGeneralData& b = model.Sections()[model.GetSkinIndex("B")];
  EXPECT_EQ((std::array{b.Transparency, b.FadingIterations}), (std::array{40, 20}));
  EXPECT_EQ(b.HotTransparency, 100) << "the common sections' numbers are brought into range too";
}

}  // namespace
}  // namespace sundrel
