#include "skin_manager/skin_change_animation_win32.h"

#include <utility>

namespace sundrel {

namespace {

TSkinChangeAnimation animation = nullptr;

}  // namespace

TRemovalToken UseSkinChangeAnimation(TSkinChangeAnimation newAnimation) {
  const TSkinChangeAnimation previous = std::exchange(animation, newAnimation);
  return TRemovalToken([previous] { animation = previous; });
}

TSkinChangeAnimation SkinChangeAnimation() {
  return animation;
}

}  // namespace sundrel
