#include "app/program_skinning.h"

#include <memory>
#include <vector>

#include "controls/animate_control.h"
#include "framework/forms.h"
#include "skin_manager/skin_change_animation_win32.h"
#include "skinning/auto/auto_skinning.h"
#include "skinning/dialog_controls/ac_btn_wnd.h"
#include "skinning/dialog_frame/dialog_skinner.h"
#include "skinning/menus/skinned_menus.h"
#include "skinning/provider/ctrl_adapter.h"

namespace sundrel {

namespace {

void AnimateSkinChange(TCustomForm* form, int durationCode) {
  AnimateControl(form, durationCode);
}

// A framework button that a skinned form adapts takes the push-button handler over its window,
// with the skin data the form gave it.
TRemovalToken SkinFrameworkButtons() {
  return RegisterAdapterHandler(
      "TButton", "BUTTON", [](TWinControl& button, TsCommonData& skinData) -> std::unique_ptr<TWindowHandler> {
        if (!button.HandleAllocated()) return nullptr;
        auto handler = std::make_unique<TacBtnWnd>(button.Handle(), "BUTTON", nullptr, &skinData);
        handler->Create(false);
        return handler;
      });
}

}  // namespace

TRemovalToken InstallSkinning() {
  auto installed = std::make_shared<std::vector<TRemovalToken>>();
  installed->push_back(SkinWindowsAutomatically());
  installed->push_back(SkinSystemDialogs());
  installed->push_back(SkinPopupMenus());
  installed->push_back(UseSkinChangeAnimation(&AnimateSkinChange));
  installed->push_back(SkinFrameworkButtons());
  // Taken out in the opposite order.
  return TRemovalToken([installed] {
    while (!installed->empty()) installed->pop_back();
  });
}

}  // namespace sundrel
