// What a hostile pack costs the program before it is refused: the packs of
// tests/unit/skin/oversized_packs.h, and one of the size a pack file may have holding millions of
// empty entries, loaded one per process as the skin manager loads a pack from the skin folder
// (the file read whole, unpacked, the model built, hue and saturation applied). Time is printed
// here; refusal_figures.sh runs each load under /usr/bin/time for its peak memory.
//
//   skin_refusal_probe write <folder>    writes <case>.asz for every case, and Tidewater.asz
//   skin_refusal_probe load <pack>       loads one: "loaded" or "refused: <why>", milliseconds
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "oversized_packs.h"
#include "skin/model/packed_skin.h"
#include "skin/model/skin_model.h"

namespace {

using namespace sundrel;

void Append(std::ofstream& out, const test::PackBytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One pack entry: its name, its unpacked size and its zlib stream.
test::PackBytes Entry(const std::string& name, int32_t size, const test::PackBytes& stream) {
  test::PackBytes entry;
  test::PackBuilder::Int32(entry, static_cast<int32_t>(name.size()));
  entry.insert(entry.end(), name.begin(), name.end());
  test::PackBuilder::Int32(entry, size);
  entry.insert(entry.end(), stream.begin(), stream.end());
  return entry;
}

// Empty entries without names up to the largest pack file the reader takes (64 MiB, about 4
// million entries): what used to cost a minute of inflater set-ups. Written entry by entry; the
// pack builder would hold them all at once.
void WriteMillionsOfEntries(const std::string& path) {
  const test::PackBytes options = Entry("Options.dat", 14, test::Deflate(test::AsBytes("[GLOBALINFO]\r\n")));
  const test::PackBytes empty = Entry("", 0, test::Deflate({}));
  const auto entries = static_cast<int32_t>((kMaxPackFileSize - 8 - static_cast<int64_t>(options.size())) /
                                            static_cast<int64_t>(empty.size()));
  test::PackBytes head = {'A', 'S', 'z', 'f'};
  test::PackBuilder::Int32(head, entries + 1);
  std::ofstream out(path, std::ios::binary);
  Append(out, head);
  Append(out, options);
  for (int32_t i = 0; i < entries; ++i) Append(out, empty);
}

int Write(const std::string& folder, const std::string& shippedPack) {
  for (const test::OversizedPack& pack : test::OversizedPacks()) {
    std::ofstream out(folder + "/" + pack.name + ".asz", std::ios::binary);
    Append(out, pack.bytes);
  }
  WriteMillionsOfEntries(folder + "/Millions.asz");
  std::ifstream shipped(shippedPack, std::ios::binary);
  std::ofstream(folder + "/Tidewater.asz", std::ios::binary) << shipped.rdbuf();
  return 0;
}

int Load(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  std::string outcome = "loaded";
  SkinModel model;
  try {
    TacSkinConvertor reader([&outcome](const std::string& text) { outcome = "refused: " + text; });
    reader.UnpackFile(path, true);
    if (reader.Options() != nullptr) {
      model.LoadFromPack(reader);
      model.ShiftColours(30, 20);
    } else if (outcome == "loaded") {
      outcome = "refused: no options text";
    }
  } catch (const Exception& error) {
    outcome = "refused: " + error.Message();
  }
  const int64_t decoded = model.DecodedPictureBytes();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s\t%.1f ms\tdecoded pictures %lld bytes\n", outcome.c_str(), ms, static_cast<long long>(decoded));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode == "write") return Write(argv[2], SUNDREL_TIDEWATER_PACK);
  if (mode == "load") return Load(argv[2]);
  std::fprintf(stderr, "usage: %s write <folder> | load <pack>\n", argv[0]);
  return 2;
}
