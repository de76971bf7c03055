// The memory that one skin's decoded pictures may take together: every picture that is decoded
// for the skin claims its bytes first, and the one that does not fit refuses the skin.
#pragma once

#include <cstdint>
#include <string>

#include "skin/image/image_limits.h"
#include "skin/records/skin_limits.h"

namespace sundrel {

class PictureBudget {
 public:
  explicit PictureBudget(int64_t bytes = kMaxSkinPictureBytes) : limit_(bytes) {}

  // A claim for the named picture: it takes the picture's bytes (24 bits a pixel, rows padded to
  // 4 bytes, as decoded pictures are laid out), or raises ESkinTooLarge
  // (SSkinPicturesTooLarge, naming the picture) when they are not left. A picture that then
  // fails to decode keeps its claim: trying it cost as much.
  PictureClaim ClaimFor(std::string name);

  // What the claims have taken.
  int64_t Used() const { return used_; }

 private:
  int64_t limit_;
  int64_t used_ = 0;
};

}  // namespace sundrel
