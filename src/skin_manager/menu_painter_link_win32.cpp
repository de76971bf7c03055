/*
 * Keeps one factory for the whole process; installing one returns a token that brings back the
 * earlier factory when let go.
 */
#include "skin_manager/menu_painter_link_win32.h"

namespace sundrel {

namespace {

TMenuPainterFactory factory = nullptr;

}  // namespace

TRemovalToken UseMenuPainterFactory(TMenuPainterFactory newFactory) {
  return ReplaceUntilRemoved(factory, newFactory);
}

TMenuPainterFactory MenuPainterFactory() {
  return factory;
}

}  // namespace sundrel
