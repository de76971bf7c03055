// Packs that a hostile skin author could drop into the skin folder to make the program spend
// memory or time without bound: small files that each break one of a skin's budgets. The unit
// tests, the skin manager's tests and the refusal figures (bench/skin) share them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pack_builder.h"

namespace sundrel::test {

struct OversizedPack {
  std::string name;  // also its file name, without ".asz"
  PackBytes bytes;
  std::string refusal;  // what the skin is refused with
};

// A bitmap of width x height with 8 bits per pixel, run-length encoded: its data is only the
// end-of-bitmap code, so a file of 60 bytes decodes to width x height pixels.
inline PackBytes EmptyRunLengthBmp(int32_t width, int32_t height) {
  PackBytes out = {'B', 'M'};
  const auto put32 = [&out](uint32_t value) { PackBuilder::Int32(out, static_cast<int32_t>(value)); };
  const uint32_t offset = 14 + 40 + 4;  // headers and a colour table of one colour
  put32(offset + 2);
  put32(0);
  put32(offset);
  put32(40);
  put32(static_cast<uint32_t>(width));
  put32(static_cast<uint32_t>(height));
  put32(1 | 8 << 16);  // one plane, 8 bits
  put32(1);            // RLE8
  put32(2);
  put32(2835);
  put32(2835);
  put32(1);  // colours used
  put32(0);
  put32(0x00336699);
  out.insert(out.end(), {0, 1});  // end of bitmap
  return out;
}

// Two pictures of 4096 x 4096 pixels (48 MiB each once decoded): each is within the limits of a
// single picture, together they are beyond the skin's budget.
inline OversizedPack PicturesBeyondTheBudget() {
  const std::string options = "[GLOBALINFO]\r\nMASTERBITMAP=HUGE1.BMP\r\n[PANEL]\r\nBORDERSMASK=!HUGE2.BMP!3!1!0\r\n";
  return {"Pictures",
          PackBuilder()
              .Add("Options.dat", AsBytes(options))
              .Add("Huge1.bmp", EmptyRunLengthBmp(4096, 4096))
              .Add("Huge2.bmp", EmptyRunLengthBmp(4096, 4096))
              .Build(),
          "its pictures would take more than 67108864 bytes once decoded (\"HUGE2.BMP\", 4096 x 4096 pixels, does not "
          "fit)"};
}

// An options text and `entries` - 1 empty images.
inline OversizedPack TooManyEntries(int32_t entries) {
  PackBuilder pack;
  pack.Add("Options.dat", AsBytes("[GLOBALINFO]\r\n"));
  const PackBytes emptyStream = Deflate({});
  for (int32_t i = 1; i < entries; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%d.bmp", i);
    pack.Add(PackEntry{name, {}, 0, emptyStream});
  }
  return {"Entries", pack.Build(),
          "The skin pack is too large: it declares " + std::to_string(entries) + " entries, more than 1024"};
}

// An options text one byte over its limit, all comment lines.
inline OversizedPack OptionsBeyondTheirLimit() {
  std::string options;
  while (options.size() <= (1 << 20)) options += ";" + std::string(62, 'x') + "\r\n";
  options.resize((1 << 20) + 1);
  return {"Options", PackBuilder().Add("Options.dat", AsBytes(options)).Build(),
          "The skin pack is too large: its \"Options.dat\" declares 1048577 bytes, more than 1048576"};
}

// An entry that inflates beyond what all entries of a pack may hold together, from 65 KB.
inline OversizedPack UnpackingBeyondTheBudget() {
  const int32_t size = (64 << 20) + 1;
  return {"Bomb",
          PackBuilder()
              .Add("Options.dat", AsBytes("[GLOBALINFO]\r\n"))
              .Add(PackEntry{"Bomb.bmp", {}, size, Deflate(PackBytes(static_cast<size_t>(size), 0))})
              .Build(),
          "The skin pack is too large: entry \"Bomb.bmp\" would unpack beyond 67108864 bytes"};
}

// One pack per budget, each as small as it can be.
inline std::vector<OversizedPack> OversizedPacks() {
  return {PicturesBeyondTheBudget(), TooManyEntries(1025), OptionsBeyondTheirLimit(), UnpackingBeyondTheBudget()};
}

}  // namespace sundrel::test
