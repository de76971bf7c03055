// How the program's windows take the skin, wired in one place when the program starts: every
// window that was not made skinned is skinned when it is first activated (the main window, the
// message windows), system dialogs among them; popup menus are painted by the skin; a skin
// change is shown through the show animation; and a framework button on a skinned form (a message
// window's OK) is painted by the push-button handler in the skin's "BUTTON" section, as the
// skinned buttons are.
//
// Nothing of this happens by including a header: whoever starts the windows (the program, a test,
// a benchmark) calls InstallSkinning before it makes its first skin manager.
#pragma once

#include "framework/removal_token.h"

namespace sundrel {

// Everything holds while the token lives; letting it go takes it all out again.
[[nodiscard]] TRemovalToken InstallSkinning();

}  // namespace sundrel
