/*
 * Puts the index in place of %d; for example, 7 gives "List index out of bounds (7)".
 */
#include "skinning/list_box/list_box_errors.h"

namespace sundrel {

EListError ListIndexError(int index) {
  std::string text = SListIndexError;
  text.replace(text.find("%d"), 2, std::to_string(index));
  return EListError(text);
}

}  // namespace sundrel
