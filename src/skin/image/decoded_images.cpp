/*
 * Decodes each named skin picture once, through the image source and the skin's picture budget,
 * and caches the result, including the empty result for files that are missing or damaged.
 */
#include "skin/image/decoded_images.h"

#include "skin/image/bmp_decoder.h"
#include "skin/image/jpeg_decoder.h"

namespace sundrel {

SharedPicture DecodePicture(std::span<const uint8_t> file, const PictureClaim& claim) {
  try {
    return std::make_shared<const TacMemBitmap>(LooksLikeJpeg(file) ? DecodeJpeg(file, claim) : DecodeBmp(file, claim));
  } catch (const EInvalidGraphic&) {
    // Only decoding errors become an empty picture; a refusal from the claim, such as
    // ESkinTooLarge, still propagates.
    return nullptr;
  }
}

SharedPicture DecodedImages::Find(std::string_view name) {
  std::string key(name);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    const auto file = source_.FindImage(name);
    SharedPicture picture = file ? DecodePicture(*file, budget_.ClaimFor(key)) : nullptr;
    // An empty result is stored too, so a missing or damaged file is not read and decoded again.
    it = pictures_.emplace(std::move(key), std::move(picture)).first;
  }
  return it->second;
}

}  // namespace sundrel
