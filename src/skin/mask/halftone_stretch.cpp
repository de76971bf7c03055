#include "skin/mask/halftone_stretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sundrel {

namespace {

// Weights are fractions of 1 << 16 that add up to exactly 1 << 16 for every target pixel.
constexpr int kWeightBits = 16;
constexpr int64_t kOne = int64_t{1} << kWeightBits;
constexpr int64_t kLargest = int64_t{1} << 30;

// The source pixels of one target index, and their weights, for every visible target index of one
// direction, kept in one block rather than a list per index: a stretch is made for every edge of
// every control picture, and an allocation per target pixel cost more than the arithmetic.
class TacTapTable {
 public:
  size_t Size() const { return start_.size() - 1; }
  size_t Count(size_t i) const { return start_[i + 1] - start_[i]; }
  // The source indexes that target index i takes, and their weights.
  const int* Sources(size_t i) const { return sources_.data() + start_[i]; }
  const uint32_t* Weights(size_t i) const { return weights_.data() + start_[i]; }
  const std::vector<int>& AllSources() const { return sources_; }

  void Add(int64_t source, int64_t weight) {
    sources_.push_back(static_cast<int>(source));
    weights_.push_back(static_cast<uint32_t>(weight));
  }
  void Finish() { start_.push_back(sources_.size()); }

 private:
  std::vector<size_t> start_{0};
  std::vector<int> sources_;
  std::vector<uint32_t> weights_;
};

// Where a target pixel covers more source pixels than this, it takes this many of them, spread
// evenly over what it covers, with equal weights: a picture squeezed by so much shows little of
// any pixel, and the work then grows with the target instead of with the source (a skin's
// pictures may be 4096 pixels across). No real skin shrinks a picture that much.
constexpr int64_t kMaxTaps = 32;

// The source pixels that target pixel i of d takes from s source pixels, and their weights.
void AddBoxTaps(TacTapTable& table, int64_t i, int64_t s, int64_t d) {
  // In units of 1/d source pixel, target pixel i covers [i*s, (i+1)*s); source pixel j covers
  // [j*d, (j+1)*d).
  const int64_t start = i * s, end = start + s;
  if (s > kMaxTaps * d) {
    // The centres of kMaxTaps equal parts of the box.
    for (int64_t k = 0; k < kMaxTaps; ++k) table.Add((start + (2 * k + 1) * s / (2 * kMaxTaps)) / d, kOne / kMaxTaps);
    return;
  }
  // Weights come from the running share, so rounding never loses a part.
  int64_t covered = 0, given = 0;
  for (int64_t j = start / d; j * d < end; ++j) {
    covered += std::min(end, (j + 1) * d) - std::max(start, j * d);
    const int64_t share = covered * kOne / s;
    table.Add(j, share - given);
    given = share;
  }
}

void AddBilinearTaps(TacTapTable& table, int64_t i, int64_t s, int64_t d) {
  // The target pixel's centre (i + 1/2) * s/d - 1/2 in source pixels, as a fraction over 2d.
  const int64_t position = (2 * i + 1) * s - d;
  const int64_t first = position <= 0 ? 0 : std::min(position / (2 * d), s - 1);
  if (position <= 0 || first == s - 1) {
    table.Add(first, kOne);
    return;
  }
  const int64_t fraction = position % (2 * d) * kOne / (2 * d);
  table.Add(first, kOne - fraction);
  table.Add(first + 1, fraction);
}

void AddTaps(TacTapTable& table, int64_t i, int64_t s, int64_t d) {
  if (s == d) {
    table.Add(i, kOne);
  } else if (s > d) {
    AddBoxTaps(table, i, s, d);
  } else {
    AddBilinearTaps(table, i, s, d);
  }
  table.Finish();
}

// Target indexes [first, last) that lie inside the destination, with their taps.
TacTapTable VisibleTaps(int64_t targetStart, int64_t targetSize, int64_t visible, int64_t sourceSize, int64_t& first) {
  first = std::max<int64_t>(0, -targetStart);
  const int64_t last = std::min<int64_t>(targetSize, visible - targetStart);
  TacTapTable taps;
  for (int64_t i = first; i < last; ++i) AddTaps(taps, i, sourceSize, targetSize);
  return taps;
}

// The source rows that the visible target rows take, each once, in order.
std::vector<int> RowsUsed(const TacTapTable& rows) {
  std::vector<int> used = rows.AllSources();
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

}  // namespace

void StretchHalftone(const TacPixels& destination, const TRect& target, const TacPixels& source,
                     const TRect& sourceRect) {
  if (!destination.Is24Bit() || !source.Is24Bit()) return;
  const TRect from = ClipToSize(sourceRect, source.Width, source.Height);
  const int64_t sw = from.Width(), sh = from.Height();
  const int64_t dw = int64_t{target.Right} - target.Left, dh = int64_t{target.Bottom} - target.Top;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || std::max({sw, sh, dw, dh}) >= kLargest) return;

  int64_t firstColumn = 0, firstRow = 0;
  const TacTapTable columns = VisibleTaps(target.Left, dw, destination.Width, sw, firstColumn);
  const TacTapTable rows = VisibleTaps(target.Top, dh, destination.Height, sh, firstRow);
  if (columns.Size() == 0 || rows.Size() == 0) return;

  // Horizontal pass over the source rows that the visible target rows use, kept with 8 more bits.
  const std::vector<int> rowsUsed = RowsUsed(rows);
  const size_t stride = 3 * columns.Size();
  std::vector<uint16_t> across(stride * rowsUsed.size());
  for (size_t r = 0; r < rowsUsed.size(); ++r) {
    const uint8_t* s = source.Row(from.Top + rowsUsed[r]) + 3 * from.Left;
    uint16_t* out = across.data() + stride * r;
    for (size_t column = 0; column < columns.Size(); ++column) {
      const int* taps = columns.Sources(column);
      const uint32_t* weights = columns.Weights(column);
      const size_t count = columns.Count(column);
      for (int c = 0; c < 3; ++c, ++out) {
        uint64_t sum = 0;
        for (size_t k = 0; k < count; ++k) sum += uint64_t{weights[k]} * s[3 * taps[k] + c];
        *out = static_cast<uint16_t>((sum + (kOne >> 9)) >> (kWeightBits - 8));
      }
    }
  }

  // Vertical pass into the destination.
  const int64_t left = target.Left + firstColumn;
  std::vector<const uint16_t*> in;
  for (size_t y = 0; y < rows.Size(); ++y) {
    const uint32_t* weights = rows.Weights(y);
    const size_t count = rows.Count(y);
    in.clear();
    for (size_t k = 0; k < count; ++k) {
      const auto used = std::lower_bound(rowsUsed.begin(), rowsUsed.end(), rows.Sources(y)[k]);
      in.push_back(across.data() + stride * static_cast<size_t>(used - rowsUsed.begin()));
    }
    uint8_t* d = destination.Row(static_cast<int>(target.Top + firstRow + static_cast<int64_t>(y))) + 3 * left;
    for (size_t x = 0; x < stride; ++x) {
      uint64_t sum = 0;
      for (size_t k = 0; k < count; ++k) sum += uint64_t{weights[k]} * in[k][x];
      d[x] = static_cast<uint8_t>((sum + (uint64_t{1} << (kWeightBits + 7))) >> (kWeightBits + 8));
    }
  }
}

}  // namespace sundrel
