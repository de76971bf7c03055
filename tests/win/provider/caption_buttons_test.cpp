// The skinned title bar's buttons: each answers its own hit code, a disabled one answers as the
// caption, and a press counts only when the mouse is released over the same button.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "provider_fixture.h"
#include "skin_manager/skin_command_win32.h"
#include "skinning/provider/s_skin_provider.h"

namespace sundrel {
namespace {

using testing::Mark;
using testing::ProviderOfForm;
using testing::ProviderTest;
using testing::PumpUntil;
using testing::SettledCapture;
using testing::StillMarked;

// Turns a point measured from the window's outer top-left corner, frame included, unlike client
// coordinates, into the screen coordinates that WM_NCHITTEST takes.
POINT ScreenPoint(HWND window, int x, int y) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return POINT{bounds.left + x, bounds.top + y};
}

// Integer midpoint of a window-relative rect; Left 100 and Right 121 give x 110.
POINT Centre(HWND window, const TRect& r) {
  return ScreenPoint(window, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// Each coordinate is cut to its low 16 bits and packed with x in the low word and y in the high
// word, as the non-client mouse messages carry them.
LPARAM PointParam(POINT p) {
  return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// Sent synchronously, so the provider's hot-button state has already changed when the call
// returns, which the tests read right after.
int HitAt(HWND window, POINT screen) {
  return static_cast<int>(SendMessageW(window, WM_NCHITTEST, 0, PointParam(screen)));
}

class CaptionButtons : public ProviderTest {};

TEST_F(CaptionButtons, EachButtonAnswersItsHitCode) {
  struct Case {
    const char* name;
    TFormBorderStyle border;
    TBorderIcons icons;
    std::vector<int> buttons;  // from the right
    bool icon;
  };
  // buttons lists hit codes in the order CaptionButtons returns them, rightmost first: a dialog
  // border gets only close, and without biSystemMenu there are no buttons, though the icon is
  // still expected.
  const Case cases[] = {
      {"the main window's border", bsSingle, biSystemMenu | biMinimize, {HTCLOSE, HTMINBUTTON}, true},
      {"a sizeable form",
       bsSizeable,
       biSystemMenu | biMinimize | biMaximize,
       {HTCLOSE, HTMAXBUTTON, HTMINBUTTON},
       true},
      {"a message window's border", bsDialog, biSystemMenu | biMinimize | biMaximize, {HTCLOSE}, false},
      {"no system menu", bsSingle, biMinimize, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = ShownForm(c.border, c.icons);
    const HWND window = form->Handle();
    TsSkinProvider* provider = ProviderOfForm(form);
    ASSERT_NE(provider, nullptr);
    const std::vector<TacCaptionButton> buttons = provider->Frame()->CaptionButtons();
    std::vector<int> codes;
    for (const TacCaptionButton& button : buttons) {
      codes.push_back(button.HitCode);
      // Hit-testing a button's centre must also make that button hot.
      EXPECT_EQ(HitAt(window, Centre(window, button.Rect)), button.HitCode);
      EXPECT_EQ(provider->Frame()->HotButton(), button.HitCode) << "the button under the mouse is hot";
    }
    EXPECT_EQ(codes, c.buttons);
    const RECT icon = provider->IconRect();
    EXPECT_EQ(IsRectEmpty(&icon) == FALSE, c.icon);
    if (c.icon) {
      EXPECT_EQ(HitAt(window, ScreenPoint(window, (icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2)),
                HTSYSMENU);
    }
    // Half the width, 10 pixels down, lands in the title bar away from icon and buttons; testing
    // there must clear the hot button to 0.
    EXPECT_EQ(HitAt(window, ScreenPoint(window, form->Width() / 2, 10)), HTCAPTION);
    EXPECT_EQ(provider->Frame()->HotButton(), 0);
    EXPECT_EQ(HitAt(window, ScreenPoint(window, form->Width() / 2, form->Height() / 2)), HTCLIENT);
    // Each case frees its form, so the next ShownForm builds a fresh window with the next case's
    // border and icons.
    form->Free();
  }
}

TEST_F(CaptionButtons, ADisabledMinimizeButtonAnswersAsTheCaption) {
  TForm* form = ShownForm(bsSizeable, biSystemMenu | biMaximize);
  // The first minimize button found is checked and the test returns; finishing the loop means no
  // minimize button was shown.
  for (const TacCaptionButton& button : ProviderOfForm(form)->Frame()->CaptionButtons()) {
    if (button.HitCode != HTMINBUTTON) continue;
    EXPECT_FALSE(button.Enabled);
    EXPECT_EQ(HitAt(form->Handle(), Centre(form->Handle(), button.Rect)), HTCAPTION);
    return;
  }
  ADD_FAILURE() << "a sizeable form shows its minimize button";
}

TEST_F(CaptionButtons, OnlyTheButtonThatTurnsHotIsRepainted) {
  TForm* form = ShownForm(bsSizeable, biSystemMenu | biMinimize | biMaximize);
  const HWND window = form->Handle();
  TsSkinProvider* provider = ProviderOfForm(form);
  const std::vector<TacCaptionButton> buttons = provider->Frame()->CaptionButtons();
  ASSERT_EQ(buttons.size(), 3u);
  const TacCaptionButton& close = buttons[0];
  const TacCaptionButton& maximize = buttons[1];
  // A 20-pixel stretch of title bar, x 80 to 100, as tall as the buttons, stands for caption with
  // no button on it.
  const TRect caption{80, close.Rect.Top, 100, close.Rect.Bottom};
  const POINT onCaption = Centre(window, caption);
  SetCursorPos(onCaption.x, onCaption.y);
  SettledCapture(window);
  ASSERT_EQ(provider->Frame()->HotButton(), 0);

  // All three areas are marked so that a repaint shows as a lost mark: moving onto maximize must
  // clear only maximize's mark.
  for (const TRect& r : {caption, maximize.Rect, close.Rect}) Mark(window, r);
  ASSERT_TRUE(StillMarked(window, caption)) << "the marker shows";
  const POINT onMaximize = Centre(window, maximize.Rect);
  SetCursorPos(onMaximize.x, onMaximize.y);
  EXPECT_EQ(HitAt(window, onMaximize), HTMAXBUTTON);
  EXPECT_FALSE(StillMarked(window, maximize.Rect));
  EXPECT_TRUE(StillMarked(window, caption));
  EXPECT_TRUE(StillMarked(window, close.Rect));
  // State 1 is the hot state, as in the frame pixel tests.
  EXPECT_GT(testing::ExpectGlyphCell(*Manager(), window, maximize, 1), 10);
  SetCursorPos(0, 0);  // off every window the next tests show
}

TEST_F(CaptionButtons, APressCountsOnlyWhenReleasedOverTheSameButton) {
  enum Place { OverButton, OverCaption, OverClient };
  struct Case {
    const char* name;
    int pressed;
    Place release;
    WPARAM keys;
    WPARAM command;  // 0: none
  };
  const Case cases[] = {
      {"close, released on it", HTCLOSE, OverButton, 0, SC_CLOSE},
      {"close, moved off to the caption", HTCLOSE, OverCaption, 0, 0},
      {"close, moved off to the client area", HTCLOSE, OverClient, 0, 0},
      {"minimize, released on it with Ctrl", HTMINBUTTON, OverButton, MK_CONTROL, SC_MINIMIZE},
      // MK_CONTROL has the value of HTMINBUTTON: the keys must not be read as a place.
      {"minimize, moved off with Ctrl", HTMINBUTTON, OverClient, MK_CONTROL, 0},
  };
  TForm* form = ShownForm();
  const HWND window = form->Handle();
  TsSkinProvider* provider = ProviderOfForm(form);
  std::vector<WPARAM> commands;
  // The hook swallows WM_SYSCOMMAND and records it with the low four bits masked off, so no
  // command is carried out and the same form serves every case.
  const TRemovalToken watch = form->MessageHooks().Add([&](TMessage& message, const TPassOn& passOn) {
    if (message.Msg == WM_SYSCOMMAND) {
      commands.push_back(message.WParam & 0xFFF0);
      return;
    }
    passOn(message);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    commands.clear();
    TRect button{};
    // If no button has the pressed hit code, button stays an empty rect.
    for (const TacCaptionButton& b : provider->Frame()->CaptionButtons()) {
      if (b.HitCode == c.pressed) button = b.Rect;
    }
    const POINT on = Centre(window, button);
    // The press arrives as the system would send it; the provider must take the mouse capture and
    // make the pressed button hot.
    SendMessageW(window, WM_NCLBUTTONDOWN, c.pressed, PointParam(on));
    EXPECT_EQ(GetCapture(), window);
    EXPECT_EQ(provider->Frame()->HotButton(), c.pressed);
    POINT release = on;
    if (c.release == OverCaption) release = ScreenPoint(window, form->Width() / 2, 10);
    if (c.release == OverClient) release = ScreenPoint(window, form->Width() / 2, form->Height() / 2);
    // While capture is held the release arrives in client coordinates; a caption point 10 pixels
    // into the window turns into a negative client y, since the client starts below the title bar.
    ScreenToClient(window, &release);
    SendMessageW(window, WM_LBUTTONUP, c.keys, PointParam(release));
    PumpUntil([] { return false; }, 30);
    EXPECT_EQ(commands, c.command == 0 ? std::vector<WPARAM>{} : std::vector<WPARAM>{c.command});
    // Wherever the release lands, nothing stays hot and the capture is given up.
    EXPECT_EQ(provider->Frame()->HotButton(), 0);
    EXPECT_NE(GetCapture(), window);
  }
}

}  // namespace
}  // namespace sundrel
