// A skin's numbers brought into the ranges that painting and layout compute with, once, when its
// tables are built. Values that a real skin uses are never changed; what lies beyond could make
// an int overflow (a rectangle 4 billion pixels wide), divide by zero or run a loop for days
// (two billion blur passes), and takes the nearest value in range instead.
#pragma once

#include <vector>

#include "skin/image/image_limits.h"
#include "skin/records/skin_records.h"

namespace sundrel {

// No picture is larger than this, so no rectangle, strip or cell count needs more.
inline constexpr int32_t kMaxSkinCoordinate = kMaxImageSide;
// Blur passes, shadow offsets, the space between title bar buttons and fading steps (10 ms each).
inline constexpr int32_t kMaxSkinSteps = 255;

// Image records: every coordinate of R within +-kMaxSkinCoordinate, with Right not left of Left
// and Bottom not above Top; strip widths and BorderWidth 0 to kMaxSkinCoordinate (below 0 they
// meant "not given", as 0 does); MaskType 0 or 1 (the format knows a lower half of masks or none,
// and the cells must lie where their masks say); ImageCount up to kMaxSkinCoordinate, and below
// 0 one cell, as painting always took it (0 keeps its own meaning).
void LimitMaskValues(TsMaskData& mask);

// Sections: transparencies and the shares of gradient and texture 0 to 100 percent; shadow blur
// 0 to kMaxSkinSteps and offset within +-kMaxSkinSteps; fading steps 0 to kMaxSkinSteps.
void LimitSectionValues(TsGeneralData& section);

// The skin information: the skin's shadow blur -1 (none) to kMaxSkinSteps, its offset and the
// space between title bar buttons within +-kMaxSkinSteps, its transparency 0 to 100 percent.
void LimitSkinInformation(TsSkinData& info);

}  // namespace sundrel
