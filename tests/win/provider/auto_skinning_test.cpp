// Windows get their skin when they are first activated, as the default manager's rules allow:
// the main window and message windows through a provider made at run time; the providers go
// with their windows, and the skinning's helper window never takes the activation.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "app/program_skinning.h"
#include "app/umain.h"
#include "framework/message_form.h"
#include "leak_cycles.h"
#include "provider_fixture.h"
#include "resource_count.h"
#include "skin_manager/form_provider_link_win32.h"
#include "skin_manager/skin_command_win32.h"
#include "skinning/auto/ac_provider.h"
#include "skinning/auto/auto_skinning.h"
#include "skinning/provider/s_skin_provider.h"
#include "skinning/frame/title_cover.h"

namespace sundrel {
namespace {

using testing::AnswersSkinned;
using testing::ProviderTest;
using testing::PumpUntil;
using testing::ShowSkinned;

// Reads the live style bits, so the result follows whatever the skinning last set; these tests
// expect WS_SYSMENU gone while a window is skinned and back once its skin is off.
bool HasSystemMenuStyle(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_SYSMENU) != 0;
}

// Counts every provider component the form owns, whether placed on it or made at run time, so a
// test can prove that activation or hook removal neither adds nor drops one.
int ProvidersOn(const TCustomForm& form) {
  int count = 0;
  for (int i = 0; i < form.ComponentCount(); ++i) count += dynamic_cast<TsSkinProvider*>(form.Components(i)) ? 1 : 0;
  return count;
}

class AutomaticSkinning : public ProviderTest {};

TEST_F(AutomaticSkinning, TheMainWindowIsSkinnedOnItsFirstActivation) {
  // The program's own skinning is installed before the main form is created and is held for the
  // whole test.
  const TRemovalToken programSkinning = InstallSkinning();
  auto* main = application->CreateForm<Tfrmmain>();
  EXPECT_FALSE(AnswersSkinned(main->Handle())) << "nothing before the activation";
  ASSERT_TRUE(ShowSkinned(*main));

  const HWND window = main->Handle();
  RECT bounds{};
  GetWindowRect(window, &bounds);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  // The skin command packs the client's offset from the window's top-left corner into one result,
  // x in the low word and y in the high word; a 4-pixel border under a 30-pixel title would give 4
  // and 34, which must match ClientToScreen of the client origin.
  const LRESULT offset = SendSkinCommand(window, SMC_GET_CLIENT_OFFSET);
  EXPECT_EQ(LOWORD(offset), client.x - bounds.left);
  EXPECT_EQ(HIWORD(offset), client.y - bounds.top);
  EXPECT_GT(HIWORD(offset), LOWORD(offset)) << "the title bar lies above the client area";
  EXPECT_FALSE(HasSystemMenuStyle(window)) << "the system draws no caption buttons of its own";
  // The form's provider link has to exist and name the form's own manager component, not some
  // other manager.
  ASSERT_NE(FormProviderLink(main), nullptr);
  EXPECT_EQ(FormProviderLink(main)->SkinManager(), main->sSkinManager1);
}

TEST_F(AutomaticSkinning, FollowsTheRulesAndTheTag) {
  struct Case {
    const char* name;
    TacSkinningRules rules;
    bool messageForm;
    int tag;
    bool skinned;
  };
  // Each case pairs rules, a window kind and a tag with the expected result: kNotSkinnedTag keeps
  // a form native even when srStdForms allows forms, and a message window depends only on
  // srStdDialogs.
  const Case cases[] = {
      {"a form without srStdForms", srStdDialogs | srThirdParty, false, 0, false},
      {"a form", srStdForms | srStdDialogs, false, 0, true},
      {"a form tagged -98", srStdForms | srStdDialogs, false, kNotSkinnedTag, false},
      {"a message window", srStdDialogs, true, 0, true},
      {"a message window without srStdDialogs", srStdForms | srThirdParty, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rules are set before the form exists, so they are in force at its first activation.
    Manager()->SetSkinningRules(c.rules);
    // TOwned frees each case's form at the end of the iteration, so no case sees an earlier case's
    // window.
    TOwned<TForm> form(c.messageForm ? new TMessageForm(application.get(), "Text") : new TForm(application.get()));
    form->SetTag(c.tag);
    form->Show();

    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form->Handle(); }));
    // A condition that never holds makes this a plain 50 ms pump, letting work that follows the
    // activation run before the checks.
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(AnswersSkinned(form->Handle()), c.skinned);
    EXPECT_EQ(HasSystemMenuStyle(form->Handle()), !c.skinned) << "the system's frame stays without a skin";
    if (c.skinned) {
      // The provider's address comes back in the LRESULT; the dynamic_cast gives null for anything
      // that is not a TsSkinProvider.
      auto* provider = dynamic_cast<TsSkinProvider*>(
          reinterpret_cast<TComponent*>(SendSkinCommand(form->Handle(), SMC_GET_PROVIDER)));
      ASSERT_NE(provider, nullptr);
      EXPECT_EQ(provider->MakeSkinMenu(), !c.messageForm) << "a message window lists no skins";
    }
  }
}

TEST_F(AutomaticSkinning, ActivatingAgainMakesNoSecondProvider) {
  TForm* first = ShownForm();
  TForm* second = ShownForm();
  // Three rounds over two forms activate each form three times; each must still own one provider,
  // and the global list must hold one per form, two in all.
  for (int i = 0; i < 3; ++i) {
    for (TForm* form : {first, second}) {
      SetActiveWindow(form->Handle());
      PumpUntil([&] { return GetActiveWindow() == form->Handle(); });
    }
  }
  EXPECT_EQ(ProvidersOn(*first), 1);
  EXPECT_EQ(ProvidersOn(*second), 1);
  EXPECT_EQ(ProviderList().size(), 2u);
}

TEST_F(AutomaticSkinning, TheTitleCoverIsMadeOnceAndNeverActivated) {
  TForm* first = ShownForm();
  TForm* second = ShownForm();
  // The cover's handle is kept to check after the switches that the same cover window is still in
  // use.
  TacTitleCover* cover = TacTitleCover::Instance();
  const HWND coverWindow = cover->Handle();
  int coverActivations = 0;
  int frameActivations = 0;
  // The hook counts activation and focus messages reaching the cover but still passes each on, so
  // the cover behaves as it would unwatched.
  const TRemovalToken coverWatch = cover->MessageHooks().Add([&](TMessage& message, const TPassOn& passOn) {
    if (message.Msg == WM_ACTIVATE || message.Msg == WM_NCACTIVATE || message.Msg == WM_SETFOCUS) ++coverActivations;
    passOn(message);
  });
  // Only the first form's frame activations are counted; six switches activate it three times and
  // deactivate it three times, so more than six means extra frame activations.
  const TRemovalToken formWatch = first->MessageHooks().Add([&](TMessage& message, const TPassOn& passOn) {
    if (message.Msg == WM_NCACTIVATE) ++frameActivations;
    passOn(message);
  });
  const int switches = 6;
  for (int i = 0; i < switches; ++i) {
    TForm* form = i % 2 == 0 ? first : second;
    SetActiveWindow(form->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form->Handle(); }));
  }
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(TacTitleCover::Instance()->Handle(), coverWindow) << "one cover, reused";
  EXPECT_EQ(coverActivations, 0);
  EXPECT_LE(frameActivations, switches) << "each switch activates or deactivates the form once";
  EXPECT_FALSE(IsWindowVisible(coverWindow));
}

TEST_F(AutomaticSkinning, ASystemWindowsProviderGoesWithItsWindow) {
  // Manager() is called before any window appears; its result is not needed here.
  Manager();
  UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
  SetActiveWindow(window.get());
  const HWND handle = window.get();
  ASSERT_NE(ProviderOf(handle), nullptr) << "an idle provider while no dialog skinner is there";
  // Destroying the window must drop its provider at once, or a later window given the same handle
  // value would pass for skinned.
  window.reset();
  EXPECT_EQ(ProviderOf(handle), nullptr) << "a window made later with the same handle is skinned anew";
  // The temporary window is made and destroyed within this one statement; by then the provider
  // list must be empty.
  UniqueWindow(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  EXPECT_TRUE(ProviderList().empty()) << "freed at the next window's destruction";
}

// A visible captioned popup of the system dialog class, activated so that handlers registered for
// that class run; the caller owns the returned window.
UniqueWindow ShownDialog() {
  UniqueWindow dialog(CreateWindowExW(0, L"#32770", L"Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  SetActiveWindow(dialog.get());
  return dialog;
}

TEST_F(AutomaticSkinning, SystemDialogsGoToTheSkinnerOfTheirClass) {
  Manager();
  std::vector<HWND> asked;
  bool keepSkinned = false;
  // The factory records each dialog it is asked about and answers keepSkinned, read through the
  // reference at call time, so one registration serves both halves of the test.
  const TRemovalToken skinner = RegisterHandlerFactory(L"#32770", THandlerMoment::Activated,
                                                       DialogSkinningFactory([&](TacDialogProvider& provider) {
                                                         asked.push_back(provider.DialogHandle());
                                                         return keepSkinned;
                                                       }));
  UniqueWindow refused = ShownDialog();
  EXPECT_EQ(asked, std::vector<HWND>{refused.get()});
  EXPECT_EQ(ProviderOf(refused.get()), nullptr) << "a dialog that stays native keeps no provider";

  keepSkinned = true;
  UniqueWindow skinned = ShownDialog();
  EXPECT_NE(ProviderOf(skinned.get()), nullptr);
  // Opened while a skinned dialog exists: the factory must not even be asked, so asked keeps its
  // two entries.
  UniqueWindow raised = ShownDialog();
  EXPECT_EQ(asked.size(), 2u) << "a box raised over a skinned dialog stays native";
  EXPECT_EQ(ProviderOf(raised.get()), nullptr);
}

TEST_F(AutomaticSkinning, AFormKeepsItsProviderWhenTheHookGoes) {
  TForm* form = ShownForm();
  ASSERT_TRUE(AnswersSkinned(form->Handle()));
  Manager()->SetActive(false);
  EXPECT_FALSE(Manager()->HookInstalled());
  ASSERT_EQ(ProvidersOn(*form), 1) << "the form owns its provider; the hook frees only its own";
  EXPECT_TRUE(HasSystemMenuStyle(form->Handle())) << "the system's frame is back";
  // Freeing the form must free the provider it owns too, leaving the global list empty.
  form->Free();
  EXPECT_TRUE(ProviderList().empty());
}

// As the program shows them: the OK button painted by its handler too.
TEST_F(AutomaticSkinning, MessageWindowsLeakNothing) {
  const TRemovalToken programSkinning = InstallSkinning();
  Manager();
  // Each cycle creates, shows and hides a message window, which TOwned frees at the lambda's end;
  // an ASSERT failure inside returns only from the lambda, not from the test.
  const auto cycle = [&] {
    TOwned<TMessageForm> form(new TMessageForm(application.get(), "文件分割完毕"));
    ASSERT_TRUE(ShowSkinned(*form));
    form->Hide();
  };
  cycle();  // the title cover and the caches of the first paint stay for the program's life
  // Counting starts after the warm-up cycle, so the LeakCycles() further cycles must leave the
  // count exactly as it was.
  const testing::TResourceCount before = testing::CountResources();
  for (int i = 0; i < testing::LeakCycles(); ++i) cycle();
  EXPECT_EQ(testing::CountResources(), before);
  EXPECT_TRUE(ProviderList().empty());
  // Slots may remain in FormsWithProvider, but each one left must be null rather than point at a
  // freed form.
  EXPECT_TRUE(std::all_of(Shared().FormsWithProvider.begin(), Shared().FormsWithProvider.end(),
                          [](const TComponent* entry) { return entry == nullptr; }));
}

}  // namespace
}  // namespace sundrel
