/*
 * Keeps the shaper in one function-local static that starts as ShapeMenuWindow; an empty shaper
 * set later puts that back.
 */
#include "skinning/menus/menu_window_shaper.h"

#include "skinning/menus/menu_frame.h"

namespace sundrel {

namespace {

TMenuWindowShaper& Shaper() {
  static TMenuWindowShaper shaper = ShapeMenuWindow;
  return shaper;
}

}  // namespace

void SetMenuWindowShaper(TMenuWindowShaper shaper) {
  Shaper() = shaper ? std::move(shaper) : TMenuWindowShaper(ShapeMenuWindow);
}

const TMenuWindowShaper& MenuWindowShaper() {
  return Shaper();
}

}  // namespace sundrel
