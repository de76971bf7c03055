// Skinned menus: every skin manager made while the token lives gets a menu painter
// (TsSkinableMenus), so that its popup menus are painted from the skin while the skin is active.
#pragma once

#include "framework/removal_token.h"

namespace sundrel {

[[nodiscard]] TRemovalToken SkinPopupMenus();

}  // namespace sundrel
