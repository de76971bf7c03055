// Automatic skinning: windows that were not made skinned get their skin when they are first
// activated, as the default manager's SkinningRules allow. A framework form (the main window, a
// message window) gets a form skin provider made at run time; a window of the system gets a
// dialog provider (ac_provider.h). The skin manager's thread hook asks the handler registry,
// which this fills; neither the manager nor the framework knows of providers.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "framework/handler_registry.h"
#include "framework/removal_token.h"
#include "framework/window_handler.h"

namespace sundrel {

class TacDialogProvider;

// Registers the skinning at activation for every window class without a factory of its own, for
// as long as the token lives.
[[nodiscard]] TRemovalToken SkinWindowsAutomatically();

// What happens when the window is activated: a framework form is skinned by a provider that it
// owns (nullptr is answered), a window of the system gets an idle dialog provider (answered, for
// the hook to own), anything else is left alone.
std::unique_ptr<TWindowHandler> SkinOnActivation(HWND window);

// Gives the provider's window its handlers (its frame, its controls); false when the window must
// stay native.
using TacDialogSkinner = std::function<bool(TacDialogProvider& provider)>;

// The factory to register for a class of system windows (system dialogs: "#32770"): a window of
// the class that the rules let be skinned gets a dialog provider, which the skinner takes over.
// A window that must stay native keeps no provider.
THandlerFactory DialogSkinningFactory(TacDialogSkinner skinner);

}  // namespace sundrel
