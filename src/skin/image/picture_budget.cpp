/*
 * Charges decoded pictures against one skin-wide byte limit, kept in used_.
 */
#include "skin/image/picture_budget.h"

namespace sundrel {

namespace {

int64_t DecodedBytesOf(int64_t width, int64_t height) {
  // 24-bit rows are padded to 4 bytes: width 5 gives (15 + 3) / 4 * 4 = 16 bytes a row.
  return (width * 3 + 3) / 4 * 4 * height;
}

}  // namespace

PictureClaim PictureBudget::ClaimFor(std::string name) {
  return [this, name = std::move(name)](int width, int height) {
    const int64_t bytes = DecodedBytesOf(width, height);
    // used_ never goes above limit_, so this difference is never negative, and used_ + bytes is
    // never added up.
    if (bytes > limit_ - used_) {
      throw ESkinTooLarge(FormatText(SSkinPicturesTooLarge,
                                     {std::to_string(limit_), name, std::to_string(width), std::to_string(height)}));
    }
    used_ += bytes;
  };
}

}  // namespace sundrel
