/*
 * Installs a menu painter factory, so each skin manager made while the returned token lives gets
 * its own TsSkinableMenus.
 */
#include "skinning/menus/skinned_menus.h"

#include <memory>

#include "skin_manager/skin_manager_win32.h"
#include "skinning/menus/s_skinable_menus.h"

namespace sundrel {

TRemovalToken SkinPopupMenus() {
  return UseMenuPainterFactory([](TsSkinManager& manager) -> std::unique_ptr<TacMenuPainterLink> {
    return std::make_unique<TsSkinableMenus>(manager);
  });
}

}  // namespace sundrel
