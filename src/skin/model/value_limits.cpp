/*
 * Clamps the numbers of mask records, sections and the skin information into fixed ranges, in
 * place, each through Limit and std::clamp.
 */
#include "skin/model/value_limits.h"

#include <algorithm>

namespace sundrel {

namespace {

// std::clamp needs low not above high, and every call here passes such a range.
void Limit(int32_t& value, int32_t low, int32_t high) {
  value = std::clamp(value, low, high);
}

void LimitPercent(int32_t& value) {
  Limit(value, 0, 100);
}

}  // namespace

void LimitMaskValues(TsMaskData& mask) {
  TRect& r = mask.R;
  for (int32_t* coordinate : {&r.Left, &r.Top, &r.Right, &r.Bottom}) {
    Limit(*coordinate, -kMaxSkinCoordinate, kMaxSkinCoordinate);
  }
  // After clamping, an inverted rectangle becomes empty: Left 10 and Right 5 give Right 10.
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  for (int32_t* width : {&mask.WL, &mask.WT, &mask.WR, &mask.WB, &mask.BorderWidth}) {
    Limit(*width, 0, kMaxSkinCoordinate);
  }
  Limit(mask.MaskType, 0, 1);
  // Negative counts become 1 before the cap, and 0 passes through unchanged.
  if (mask.ImageCount < 0) mask.ImageCount = 1;
  mask.ImageCount = std::min(mask.ImageCount, kMaxSkinCoordinate);
}

void LimitSectionValues(TsGeneralData& section) {
  for (int32_t* percent :
       {&section.Transparency, &section.HotTransparency, &section.GradientPercent, &section.HotGradientPercent,
        &section.ImagePercent, &section.HotImagePercent, &section.ShadowTransparency}) {
    LimitPercent(*percent);
  }
  Limit(section.ShadowBlur, 0, kMaxSkinSteps);
  Limit(section.ShadowOffset, -kMaxSkinSteps, kMaxSkinSteps);
  Limit(section.FadingIterations, 0, kMaxSkinSteps);
}

void LimitSkinInformation(TsSkinData& info) {
  // -1 stays allowed here, unlike the sections' blur, whose floor is 0.
  Limit(info.Shadow1Blur, -1, kMaxSkinSteps);
  Limit(info.Shadow1Offset, -kMaxSkinSteps, kMaxSkinSteps);
  Limit(info.BISpace, -kMaxSkinSteps, kMaxSkinSteps);
  LimitPercent(info.Shadow1Transparency);
}

}  // namespace sundrel
