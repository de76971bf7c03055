/*
 * Allocates and copies the pixel memory a TacMemBitmap owns. Every constructor goes through the
 * private LeaveUnfilled one, which computes the padded row stride, guards the size against
 * overflow and sets up the view. The public constructor then clears every byte, while ToFill
 * leaves only the padding cleared. Copies get a buffer of their own with Row0 at the same offset;
 * moves hand the buffer over and leave the source empty.
 */
#include "paint/pixels.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace sundrel {

TacMemBitmap::TacMemBitmap(int width, int height, int bytesPerPixel, bool bottomUp)
    : TacMemBitmap(width, height, bytesPerPixel, bottomUp, LeaveUnfilled{}) {
  if (size_ != 0) std::memset(bits_.get(), 0, size_);
}

TacMemBitmap TacMemBitmap::ToFill(int width, int height, int bytesPerPixel) {
  return TacMemBitmap(width, height, bytesPerPixel, false, LeaveUnfilled{});
}

TacMemBitmap::TacMemBitmap(int width, int height, int bytesPerPixel, bool bottomUp, LeaveUnfilled) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Row bytes round up to a multiple of 4: a 3-pixel 24-bit row of 9 bytes takes 12.
  const size_t stride = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
  // Throws before multiplying when stride times height would pass the largest ptrdiff_t, which
  // RowDelta and Row0 offsets must hold.
  if (height != 0 && stride > std::numeric_limits<ptrdiff_t>::max() / static_cast<size_t>(height)) {
    throw std::bad_alloc();
  }
  size_ = stride * height;
  pixels_.Width = width;
  pixels_.Height = height;
  pixels_.BytesPerPixel = bytesPerPixel;
  // A zero width or height allocates nothing and leaves Row0 null, so the bitmap counts as Empty.
  if (size_ == 0) return;
  bits_.reset(new uint8_t[size_]);  // default-initialised: the caller fills it
  pixels_.RowDelta = bottomUp ? -static_cast<ptrdiff_t>(stride) : static_cast<ptrdiff_t>(stride);
  // Bottom-up puts row 0 on the last stored row and steps back one stride per row.
  pixels_.Row0 = bottomUp ? bits_.get() + stride * (height - 1) : bits_.get();
  const size_t used = static_cast<size_t>(width) * bytesPerPixel;
  if (used == stride) return;
  for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
    std::memset(bits_.get() + row * stride + used, 0, stride - used);
  }
}

TacMemBitmap::TacMemBitmap(const TacMemBitmap& other) : size_(other.size_), pixels_(other.pixels_) {
  if (size_ == 0) return;
  bits_.reset(new uint8_t[size_]);
  std::memcpy(bits_.get(), other.bits_.get(), size_);
  // Row0 keeps its offset from the buffer's start, so a bottom-up copy also begins on its own last
  // stored row.
  pixels_.Row0 = bits_.get() + (other.pixels_.Row0 - other.bits_.get());
}

TacMemBitmap& TacMemBitmap::operator=(const TacMemBitmap& other) {
  // Builds a full copy first and then moves it in, so a failed allocation leaves this bitmap as it
  // was.
  if (this != &other) *this = TacMemBitmap(other);
  return *this;
}

TacMemBitmap::TacMemBitmap(TacMemBitmap&& other) noexcept
    : bits_(std::move(other.bits_)), size_(std::exchange(other.size_, 0)), pixels_(std::exchange(other.pixels_, {})) {}

TacMemBitmap& TacMemBitmap::operator=(TacMemBitmap&& other) noexcept {
  if (this != &other) {
    bits_ = std::move(other.bits_);
    size_ = std::exchange(other.size_, 0);
    pixels_ = std::exchange(other.pixels_, {});
  }
  return *this;
}

TacMemBitmap NewBitmap24(int width, int height) {
  return TacMemBitmap(width, height, 3);
}
TacMemBitmap NewBitmap32(int width, int height) {
  return TacMemBitmap(width, height, 4);
}

}  // namespace sundrel
