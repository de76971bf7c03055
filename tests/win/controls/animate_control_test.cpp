// The show animation: while it runs an output window covers the control, whose redrawing is off;
// afterwards the control redraws, and no output window, bitmap or other GDI object is left, on
// every way out.
#include "controls/animate_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/forms.h"
#include "framework/panel.h"
#include "framework_test_support.h"
#include "leak_cycles.h"
#include "resource_count.h"

namespace sundrel {
namespace {

using sundrel::testing::CountResources;
using sundrel::testing::LeakCycles;
using sundrel::testing::TResourceCount;

// What the output window looked like when it was made, seen by a thread hook.
struct SeenOutput {
  // The window class name, read from the created window itself; the caption is copied from the
  // creation record.
  std::wstring className;
  std::wstring caption;
  HWND parent = nullptr;
  // The colour of the class background brush, read through GetObjectW into a LOGBRUSH at creation
  // time.
  COLORREF background = 0;
  // WS_VISIBLE of the watched control at the moment the output window is created. WM_SETREDRAW
  // with FALSE clears this bit without hiding the window, so the tests read a cleared bit as
  // redrawing being off.
  bool controlVisibleBit = true;
};

class AnimateControlTest : public sundrel::testing::FrameworkTest {
 protected:
  // Builds a 240 x 160 form with a 100 x 60 panel at (10, 10), clears the static record and hooks
  // CBT events on this thread only, so only windows the test thread creates are seen.
  void SetUp() override {
    FrameworkTest::SetUp();
    form = application->CreateForm<TForm>();
    form->SetBounds(40, 40, 240, 160);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 100, 60);
    form->Show();
    watched = nullptr;
    seen.clear();
    hook.reset(SetWindowsHookExW(WH_CBT, Watch, nullptr, GetCurrentThreadId()));
  }
  void TearDown() override {
    // The hook is released before the base teardown runs.
    hook.reset();
    FrameworkTest::TearDown();
  }

  // At HCBT_CREATEWND the window already exists but CreateWindow has not returned yet. Its class
  // data, such as the background brush, can already be read, and the watched control is still in
  // the state the animation put it in.
  static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
      const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
      // A window created without a caption has a null lpszName, which must not reach the wstring
      // constructor. Only the window named acOutputWindow is recorded.
      if (create->lpszName != nullptr && std::wstring(create->lpszName) == L"acOutputWindow") {
        auto window = reinterpret_cast<HWND>(wParam);
        LOGBRUSH brush{};
        GetObjectW(reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)), sizeof(brush), &brush);
        // watched is set by each test before the call under test. A null watched makes
        // GetWindowLongW return 0, which records the bit as cleared.
        seen.push_back({sundrel::testing::ClassNameOf(window), create->lpszName, create->hwndParent, brush.lbColor,
                        (GetWindowLongW(watched, GWL_STYLE) & WS_VISIBLE) != 0});
      }
    }
    // Every event is passed on, recorded or not. Returning anything else for HCBT_CREATEWND could
    // stop the window from being created.
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // Sets the flag when a top-level window of the thread has the caption itself, or has a direct
  // child that does. It never stops the enumeration early.
  static BOOL CALLBACK FindOutput(HWND window, LPARAM found) {
    if (sundrel::testing::WindowTextOf(window) == "acOutputWindow" ||
        FindWindowExW(window, nullptr, nullptr, L"acOutputWindow") != nullptr) {
      *reinterpret_cast<bool*>(found) = true;
    }
    return TRUE;
  }
  // Searching the thread's top-level windows and their direct children covers both parents used in
  // the tests, the form and the application window.
  static bool OutputWindowLeft() {
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), FindOutput, reinterpret_cast<LPARAM>(&found));
    return found;
  }

  // These are static because the hook procedure is a plain function with no fixture pointer. SetUp
  // and each case reset them.
  inline static HWND watched = nullptr;
  inline static std::vector<SeenOutput> seen;
  UniqueHook hook;
  TForm* form = nullptr;
  TPanel* panel = nullptr;
};

// AnimateControl runs the whole animation before it returns. By then exactly one output window
// must have been created and destroyed, and the control's visible bit must be back.
TEST_F(AnimateControlTest, AnOutputWindowCoversTheControlWhileItDoesNotRedrawAndGoesAfterwards) {
  struct Case {
    const char* what;
    TWinControl* control;
    HWND expectedParent;
    int code;
  };
  // The panel's output window is a child of the form, while the form's own output window goes
  // under the application window. The numbers are passed to AnimateControl as they stand.
  const Case cases[] = {
      {"panel at once", panel, form->Handle(), 0},
      {"panel in frames", panel, form->Handle(), 16},
      {"form at once", form, application->Handle(), 7},
      {"form in frames", form, application->Handle(), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    watched = c.control->Handle();
    AnimateControl(c.control, c.code);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, L"acOutputWindow");
    EXPECT_EQ(seen[0].parent, c.expectedParent);
    EXPECT_EQ(seen[0].background, 0x800080u);
    EXPECT_FALSE(seen[0].controlVisibleBit) << "the control's redrawing is off while the output window shows";
    EXPECT_NE(GetWindowLongW(watched, GWL_STYLE) & WS_VISIBLE, 0) << "the control redraws again";
    EXPECT_FALSE(OutputWindowLeft());
  }
}

// PrepareControlAnimation leaves the output window up and redrawing off. That state lasts until
// AnimateControl takes the window over or CancelControlAnimation removes it, and both ways must
// end in the same state.
TEST_F(AnimateControlTest, APreparedAnimationKeepsItsOutputWindowUntilItRunsOrIsCancelled) {
  struct Case {
    const char* what;
    bool runs;
  };
  for (const Case c : {Case{"the change happens", true}, Case{"the change is vetoed", false}}) {
    SCOPED_TRACE(c.what);
    seen.clear();
    watched = panel->Handle();
    PrepareControlAnimation(panel);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(OutputWindowLeft()) << "the output window covers the control while the change is made";
    EXPECT_EQ(GetWindowLongW(watched, GWL_STYLE) & WS_VISIBLE, 0);
    if (c.runs) {
      AnimateControl(panel, 16);
      // The count stays at one, so no second output window was made.
      EXPECT_EQ(seen.size(), 1u) << "the animation goes on with the prepared output window";
    } else {
      CancelControlAnimation();
    }
    EXPECT_NE(GetWindowLongW(watched, GWL_STYLE) & WS_VISIBLE, 0) << "the control redraws again";
    EXPECT_FALSE(OutputWindowLeft());
  }
}

// A panel with no parent has no window, and AnimateControl must not create one by asking for its
// handle.
TEST_F(AnimateControlTest, NothingHappensForAControlWithoutWindowOrSize) {
  auto* orphan = new TPanel(form);  // no parent, no window
  AnimateControl(orphan, 16);
  EXPECT_FALSE(orphan->HandleAllocated());
  // A 0 x 0 control gets no output window, and its redrawing is never turned off.
  panel->SetBounds(10, 10, 0, 0);
  watched = panel->Handle();
  AnimateControl(panel, 16);
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(GetWindowLongW(panel->Handle(), GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(AnimateControlTest, AControlWhoseWindowGoesWhileItPaintsLeavesNoOutputWindow) {
  watched = panel->Handle();
  // passOn runs first, so the panel finishes its WM_PRINT into the animation's bitmap and only
  // then destroys its own window.
  const TRemovalToken destroyOnPrint = panel->MessageHooks().Add([&](TMessage& message, const TPassOn& passOn) {
    passOn(message);
    if (message.Msg == WM_PRINT && panel->HandleAllocated()) DestroyWindow(panel->Handle());
  });
  // The output window was already created, so it must still be destroyed even though the control
  // it covered is gone.
  AnimateControl(panel, 16);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_FALSE(panel->HandleAllocated());
  EXPECT_FALSE(OutputWindowLeft());
}

TEST_F(AnimateControlTest, AnimationsLeakNoGdiObjectsOrWindows) {
  // This first run happens before the baseline, so the class and brush that are made once count as
  // part of it and not as a leak.
  AnimateControl(panel, 8);  // the output window's class and brush are made once
  const TResourceCount before = CountResources();
  for (int i = 0; i < LeakCycles(); ++i) {
    // The loop alternates codes, animates the form as well, and includes a prepare-then-cancel, so
    // every way out is counted.
    AnimateControl(panel, i % 2 == 0 ? 8 : 0);
    AnimateControl(form, 0);
    PrepareControlAnimation(panel);
    CancelControlAnimation();
  }
  EXPECT_EQ(CountResources(), before);
}

}  // namespace
}  // namespace sundrel
