/*
 * Keeps the one menu state as a function-local static, made on first call and shared by every
 * caller.
 */
#include "skinning/menus/menu_state.h"

namespace sundrel {

TacMenuState& MenuState() {
  static TacMenuState state;
  return state;
}

void ReleaseMenuState() {
  TacMenuState& state = MenuState();
  state.CurrentMenu = 0;
  state.MenuPicture.reset();
  state.ExtraLineVisible = false;
  state.ExtraLineReady = false;
}

}  // namespace sundrel
