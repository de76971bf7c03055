#include "skin_manager/menu_painter_link_win32.h"

#include <utility>

namespace sundrel {

namespace {

TMenuPainterFactory factory = nullptr;

}  // namespace

TRemovalToken UseMenuPainterFactory(TMenuPainterFactory newFactory) {
  const TMenuPainterFactory previous = std::exchange(factory, newFactory);
  return TRemovalToken([previous] { factory = previous; });
}

TMenuPainterFactory MenuPainterFactory() {
  return factory;
}

}  // namespace sundrel
