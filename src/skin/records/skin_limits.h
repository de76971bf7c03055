// What one skin may cost, whatever its files say. A skin is untrusted input (anyone may drop a
// pack or a folder into the skin directory), so the readers and the model hold every skin to
// these budgets, each far above what a real skin needs; past one, the skin is refused as a whole
// and the program keeps a skin it can show.
#pragma once

#include <cstdint>

#include "base/errors.h"

namespace sundrel {

// The bytes that a skin's files may hold: all entries of a pack together once unpacked, or all
// files that a skin folder has read.
inline constexpr int64_t kMaxSkinFileBytes = int64_t{64} << 20;

// The memory that a skin's decoded pictures may take together (the shipped skin takes about a
// third of a megabyte). A single picture is also held to the limits of image_limits.h.
inline constexpr int64_t kMaxSkinPictureBytes = int64_t{64} << 20;

// The size of a skin's options text ("Options.dat"). Its tables grow with its lines, so this
// bounds the records as well (the shipped text is 12 KB).
inline constexpr int64_t kMaxOptionsTextSize = int64_t{1} << 20;

inline constexpr const char* SSkinFilesTooLarge = "its files hold more than %s bytes";
inline constexpr const char* SSkinPicturesTooLarge =
    "its pictures would take more than %s bytes once decoded (\"%s\", %s x %s pixels, does not fit)";
inline constexpr const char* SOptionsTextTooLarge = "its options text holds %s bytes, more than %s";

// A skin beyond one of the budgets above.
class ESkinTooLarge : public Exception {
  using Exception::Exception;
};

}  // namespace sundrel
