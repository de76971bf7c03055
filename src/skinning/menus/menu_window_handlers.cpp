/*
 * Registers a factory that gives each newly created "#32768" window a handler, unless no default
 * manager exists or the window already answers SMC_IS_SKINNED with 1.
 */
#include "skinning/menus/menu_window_handlers.h"

#include <memory>

#include "framework/handler_registry.h"
#include "skin_manager/skin_command_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/menus/ac_mnu_wnd.h"

namespace sundrel {

TRemovalToken HandleMenuWindows() {
  return RegisterHandlerFactory(L"#32768", THandlerMoment::Created, [](HWND window) -> std::unique_ptr<TWindowHandler> {
    TsSkinManager* manager = DefaultManager();
    if (manager == nullptr || SendSkinCommand(window, SMC_IS_SKINNED) == 1) return nullptr;
    auto handler = std::make_unique<TacMnuWnd>(window, manager);
    // The handler is created before the registry receives it.
    handler->Create(false);
    return handler;
  });
}

}  // namespace sundrel
