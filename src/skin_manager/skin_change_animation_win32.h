// How a form shows that the skin changed. Animating a window belongs to the skinned controls,
// which stand above the manager: the program hands the manager their animation here when it
// starts. Without one the forms simply redraw.
#pragma once

#include "framework/removal_token.h"

namespace sundrel {

class TCustomForm;

using TSkinChangeAnimation = void (*)(TCustomForm* form, int durationCode);

// The animation counts while the token lives; letting it go brings back the one before.
[[nodiscard]] TRemovalToken UseSkinChangeAnimation(TSkinChangeAnimation animation);
// The animation handed over, or none.
TSkinChangeAnimation SkinChangeAnimation();

}  // namespace sundrel
