/*
 * Keeps one process-wide skin change animation in a file-scope pointer, which
 * UseSkinChangeAnimation swaps through a removal token and SkinChangeAnimation reads.
 */
#include "skin_manager/skin_change_animation_win32.h"

namespace sundrel {

namespace {

TSkinChangeAnimation animation = nullptr;

}  // namespace

TRemovalToken UseSkinChangeAnimation(TSkinChangeAnimation newAnimation) {
  return ReplaceUntilRemoved(animation, newAnimation);
}

TSkinChangeAnimation SkinChangeAnimation() {
  return animation;
}

}  // namespace sundrel
