// What a skin may cost: the budget of its decoded pictures, the size of its options text, the
// files a skin folder may read, and the ranges its numbers are brought into.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/os_file.h"
#include "oversized_packs.h"
#include "skin/image/decoded_images.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"
#include "skin/model/value_limits.h"
#include "skin_test_files.h"

namespace sundrel {
namespace {

using test::Bytes;

// Every pixel gets one colour, so the JPEG built from it is one plain area.
TColor Plain(int, int) {
  return 0x336699;
}

// The files' bytes stay the caller's.
PackedImages ImagesOf(const std::vector<std::pair<std::string, Bytes>>& files) {
  std::vector<PackedImages::Entry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  return PackedImages(std::move(entries));
}

// Gives the message of the ESkinTooLarge that load throws, or "not refused" if it returns; other
// exceptions pass through and fail the test.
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
  // All three files decode to the same 20 x 20 picture, so one budget and one message fit each.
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
    // 20 x 20 pixels at 3 bytes each make 1200 bytes, one more than this budget holds.
    PictureBudget tight(1199);
    // The decode begins at Find; the refusal names the budget, the picture and its size.
    EXPECT_EQ(RefusalOf([&] { DecodedImages(source, tight).Find("PIC"); }),
              "its pictures would take more than 1199 bytes once decoded (\"PIC\", 20 x 20 pixels, does not fit)");
    EXPECT_EQ(tight.Used(), 0);

    PictureBudget exact(1200);
    DecodedImages images(source, exact);
    ASSERT_TRUE(images.Find("PIC"));
    // Found again, the picture is not claimed again: a second claim would make Used 2400.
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
  // One 4096 x 4096 picture at 3 bytes is 50331648 bytes, and the count holds only that one.
  EXPECT_EQ(model.DecodedPictureBytes(), 4096 * 3 * 4096) << "the second picture was never decoded";

  // The budget is the skin's, not the model's: a new load starts with all of it, and a picture
  // that many keys name is decoded once.
  std::string options = "[GLOBALINFO]\nMASTERBITMAP=HUGE1.BMP\n[A]\n";
  // Twenty keys, 'A' to 'T', all name HUGE1.BMP, which is the master bitmap too.
  for (char key = 'A'; key < 'A' + 20; ++key) options += std::string(1, key) + "=!HUGE1.BMP!3!1!0\n";
  // The files are named in mixed case and the options in capitals; the counts below show the names
  // still match.
  const std::vector<std::pair<std::string, Bytes>> files = {{"Huge1.bmp", test::EmptyRunLengthBmp(4096, 4096)},
                                                            {"Huge2.bmp", test::EmptyRunLengthBmp(4096, 4096)}};
  PackedImages images = ImagesOf(files);
  model.Load(options, images);
  EXPECT_EQ(model.Masks().size(), 20u);
  // Twenty decodes would count 20 x 50331648 bytes, and keeping the refused load's count would
  // make 100663296.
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
  // A text of exactly kMaxOptionsTextSize bytes loaded above; one byte more, 1048577, is refused.
  EXPECT_EQ(RefusalOf([&] { model.Load(std::string(kMaxOptionsTextSize + 1, ';'), none); }),
            "its options text holds 1048577 bytes, more than 1048576");
}

// Every number the skin gives at the ends of int32_t, and the common sections laid over it.
TEST(SkinLimitsTest, TheSkinsNumbersAreBroughtIntoTheirRangesOnceBuilt) {
  // The global section and section A carry values past their ranges; section B, with a caret-form
  // mask, holds ordinary ones.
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
  // Laid over the model after loading; B's HOTTRANSPARENCY of 150 is checked at the end.
  model.ApplyCommonSections("[B]\nHOTTRANSPARENCY=150\n", images, images);

  const TsMaskData& border = model.Masks()[model.GetMaskIndexDirect("A", "BORDERSMASK")];
  // The given -2147483648 and 2147483647 come back as -32768 and 32768, and the -7 as -5.
  EXPECT_EQ(border.R, (TRect{-32768, -5, 32768, -5}));
  EXPECT_EQ(border.ImageCount, 32768);
  EXPECT_EQ(border.MaskType, 0);
  EXPECT_EQ((std::array{border.WL, border.WT, border.WR, border.WB, border.BorderWidth}),
            (std::array{32768, 32768, 32768, 32768, 32768}));
  const TsMaskData& glyph = model.Masks()[model.GetMaskIndexDirect("A", "GLYPHMASK")];
  EXPECT_EQ(glyph.ImageCount, 1);
  EXPECT_EQ(glyph.MaskType, 1);
  // The glyph's widths are held to 0..32768 as well, while the 5 and 6 it gave stay.
  EXPECT_EQ((std::array{glyph.WL, glyph.WT, glyph.WR, glyph.WB}), (std::array{0, 32768, 5, 6}));

  const TsGeneralData& a = model.Sections()[model.GetSkinIndex("A")];
  // Percentages are held to 0..100: 250 gives 100, the int32_t top gives 100 and its bottom gives
  // 0.
  EXPECT_EQ((std::array{a.Transparency, a.ImagePercent, a.HotGradientPercent}), (std::array{100, 100, 0}));
  // FadingIterations stops at 255, a ShadowBlur of -9 becomes 0 and an offset at the int32_t
  // bottom becomes -255.
  EXPECT_EQ((std::array{a.FadingIterations, a.ShadowBlur, a.ShadowOffset}), (std::array{255, 0, -255}));
  const TsSkinData& info = model.SkinInfo();
  // In the global section an offset at the int32_t top and a BISpace of 99999 give 255, the lowest
  // blur gives -1 and a transparency of -5 gives 0.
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

// Files of a skin folder as the system would give them: by full path, with their bytes, or as a
// device that cannot tell its size. Every path opened is written down.
class SkinFolderFiles final : public FileSystem {
 public:
  std::map<std::string, Bytes> files;
  std::string device;
  // Every path passed to Open, in order, whether it opened or not.
  std::vector<std::string> opened;

  // The device path is tested first, so it opens though files does not list it; other unknown
  // paths fail.
  OpenResult Open(const std::string& path, FileMode, FileShare) override {
    opened.push_back(path);
    if (path == device) return {std::make_unique<File>(Bytes{}, true), ""};
    const auto it = files.find(path);
    if (it == files.end()) return {nullptr, "not here"};
    return {std::make_unique<File>(it->second, false), ""};
  }
  std::string ExpandFileName(const std::string& path) override { return path; }
  bool SameFile(const std::string& a, const std::string& b) override { return a == b; }
  bool FileExists(const std::string& path) override { return files.count(path) > 0; }
  bool FolderExists(const std::string&) override { return false; }
  std::vector<FolderEntry> ListFolder(const std::string&) override { return {}; }
  bool RemoveFile(const std::string&) override { return false; }
  bool RenameFile(const std::string&, const std::string&) override { return false; }

 private:
  // A read-only file over its own bytes; Read and Seek share one position.
  class File final : public OsFile {
   public:
    File(Bytes bytes, bool device) : bytes_(std::move(bytes)), device_(device) {}
    int64_t Read(void* buffer, int64_t count) override {
      // Reads stop at the end: with 5 bytes left and 8 asked, 5 are copied.
      const int64_t moved = std::min<int64_t>(count, static_cast<int64_t>(bytes_.size()) - position_);
      std::copy_n(bytes_.begin() + position_, moved, static_cast<uint8_t*>(buffer));
      position_ += moved;
      return moved;
    }
    int64_t Write(const void*, int64_t) override { return -1; }
    int64_t Seek(int64_t offset, SeekOrigin origin) override {
      // A device cannot tell where its end is, so seeking from End gives -1; a plain file's end is
      // its size.
      if (origin == SeekOrigin::End) return device_ ? -1 : (position_ = static_cast<int64_t>(bytes_.size()) + offset);
      return position_ = (origin == SeekOrigin::Begin ? 0 : position_) + offset;
    }
    bool SetSize(int64_t) override { return false; }

   private:
    Bytes bytes_;
    bool device_;
    int64_t position_ = 0;
  };
  // Members are built in declaration order, so this is installed only after the fields exist, and
  // it is destroyed first.
  ScopedFileSystem installed_{*this};
};

TEST(SkinLimitsTest, ASkinFolderReadsOnlyPlainFileNamesInItself) {
  SkinFolderFiles disk;
  disk.files = {{"skin\\MASTER.BMP", test::SolidBmp(4, 4, 0x112233)},
                {"skin\\OWN.BMP", test::SolidBmp(3, 2, 0x445566)},
                {"Outside.bmp", test::SolidBmp(3, 2, 0x445566)}};
  disk.device = "skin\\PORT.BMP";
  FolderImages files("skin\\");
  SkinModel model;
  // UP climbs out with "..", FULL gives a drive path, NUL names a device and PORT opens as one;
  // only OWN is a plain name here.
  model.Load(
      "[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\n[A]\nOWN=!OWN.BMP!1!0!0\nUP=!..\\OUTSIDE.BMP!1!0!0\n"
      "FULL=!C:\\OUTSIDE.BMP!1!0!0\nNUL=!NUL.BMP!1!0!0\nPORT=!PORT.BMP!1!0!0\n",
      files);
  EXPECT_EQ(model.MasterBitmap().Width(), 4);
  EXPECT_GE(model.GetMaskIndexDirect("A", "OWN"), 0);
  for (const char* key : {"UP", "FULL", "NUL", "PORT"}) EXPECT_EQ(model.GetMaskIndexDirect("A", key), -1) << key;
  // A device that answers no size costs only its own key.
  EXPECT_EQ(disk.opened, (std::vector<std::string>{"skin\\MASTER.BMP", "skin\\OWN.BMP", "skin\\PORT.BMP"}));
}

TEST(SkinLimitsTest, ASkinFolderWhoseFilesHoldMoreThanAPackMayIsRefused) {
  SkinFolderFiles disk;
  // The halves fill the limit exactly, so C.BMP's single byte is the first past it.
  const Bytes half(static_cast<size_t>(kMaxSkinFileBytes / 2), 0);
  disk.files = {{"skin\\A.BMP", half}, {"skin\\B.BMP", half}, {"skin\\C.BMP", {1}}};
  FolderImages files("skin\\");
  EXPECT_TRUE(files.FindImage("A.BMP"));
  EXPECT_TRUE(files.FindImage("B.BMP"));
  try {
    files.FindImage("C.BMP");
    ADD_FAILURE() << "the skin folder read beyond its budget";
  } catch (const ESkinTooLarge& error) {
    EXPECT_EQ(error.Message(), "its files hold more than 67108864 bytes");
  }
}

}  // namespace
}  // namespace sundrel
