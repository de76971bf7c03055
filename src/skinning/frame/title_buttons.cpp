/*
 * Adds an extra title button, held by pointer so earlier references survive growth.
 */
#include "skinning/frame/title_buttons.h"

namespace sundrel {

TsTitleButton& TsTitleButtons::Add() {
  items_.push_back(std::make_unique<TsTitleButton>());
  return *items_.back();
}

}  // namespace sundrel
