// The program's skinning is installed in one place and taken out with its token: windows skinned
// at activation (system dialogs by their own entry), menu painters for new managers, animated
// skin changes.
#include "app/program_skinning.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "base/handles_win32.h"
#include "framework/handler_registry.h"
#include "skin_manager/menu_painter_link_win32.h"
#include "skin_manager/skin_change_animation_win32.h"

namespace sundrel {
namespace {

UniqueWindow Hidden(const wchar_t* className) {
  return UniqueWindow(
      CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
}

TEST(ProgramSkinning, InstallsEveryPartAndTakesThemAllOutAgain) {
  const UniqueWindow dialog = Hidden(L"#32770");
  const UniqueWindow other = Hidden(L"STATIC");
  const auto wired = [&] {
    return std::vector<bool>{static_cast<bool>(FindHandlerFactory(dialog.get(), THandlerMoment::Activated)),
                             static_cast<bool>(FindHandlerFactory(other.get(), THandlerMoment::Activated)),
                             MenuPainterFactory() != nullptr, SkinChangeAnimation() != nullptr};
  };
  ASSERT_EQ(wired(), (std::vector<bool>{false, false, false, false}));
  TRemovalToken skinning = InstallSkinning();
  EXPECT_EQ(wired(), (std::vector<bool>{true, true, true, true}));
  skinning.Remove();
  EXPECT_EQ(wired(), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
}  // namespace sundrel
