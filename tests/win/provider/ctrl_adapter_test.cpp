// The control adapter of a skinned form: framework controls that are not skinned get skin data
// and the handler registered for their class, in the section registered with it, as the form's
// OnSkinItem allows; labels take the skin's font colour over the form's picture. The program
// registers the push-button handler for framework buttons, so that a message window's OK button
// looks like the skinned buttons.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_skinning.h"
#include "controls/s_button.h"
#include "framework/button.h"
#include "framework/label.h"
#include "framework/message_form.h"
#include "provider_fixture.h"
#include "screen_capture.h"
#include "skinning/provider/s_skin_provider.h"

namespace sundrel {
namespace {

using testing::ProviderOfForm;
using testing::ProviderTest;
using testing::SettledCapture;
using testing::ShowSkinned;
using testing::TScreenShot;

class TAdaptedButton : public TWindowHandler {
 public:
  TAdaptedButton(TWinControl& control, std::vector<std::string>& sections, const TsCommonData& data)
      : sections_(sections) {
    sections_.push_back(data.SkinSection());
    Attach(control);
  }

 private:
  std::vector<std::string>& sections_;
};

class ControlAdapter : public ProviderTest {};

TEST_F(ControlAdapter, AdaptsWhatTheFormAndItsHandlersAllow) {
  struct Case {
    const char* name;
    bool handlerRegistered;
    bool allowed;
    const char* offered;               // the section OnSkinItem is offered
    std::vector<std::string> adapted;  // the sections given, once per adaptation
  };
  const Case cases[] = {
      {"no handler for the class", false, true, "EDIT", {}},
      {"a handler, the section from OnSkinItem", true, true, "GROUPBOX", {"BUTTON"}},
      {"refused by OnSkinItem", true, false, "GROUPBOX", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> sections;
    TRemovalToken registration;
    if (c.handlerRegistered) {
      registration = RegisterAdapterHandler("TButton", "GROUPBOX", [&](TWinControl& control, TsCommonData& data) {
        return std::make_unique<TAdaptedButton>(control, sections, data);
      });
    }
    TForm* form = ShownForm();
    auto* button = new TButton(form);
    button->SetParent(form);
    auto* label = new TLabel(form);
    label->SetParent(form);
    TsSkinProvider* provider = ProviderOfForm(form);
    provider->OnSkinItem = [&](TControl* item, bool& allowed, std::string& section) {
      EXPECT_EQ(section, c.offered);
      allowed = c.allowed;
      if (item == button) section = "BUTTON";
    };
    provider->Adapter()->AdaptAll();
    provider->Adapter()->AdaptAll();
    EXPECT_EQ(sections, c.adapted) << "adapted once however often the form is walked";
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Font().Color(), Manager()->GetGlobalFontColor());
    form->Free();
  }
}

// The places (x, y within the buttons) where two pictures of buttons of one size differ outside
// their captions and focus frames: in the border ring, three pixels deep, with the corners, and
// in the section's background left and right of the caption.
std::string DifferencesAroundCaption(const TScreenShot& a, const TScreenShot& b) {
  constexpr int kRing = 3;
  std::string places;
  const int width = a.Width(), height = a.Height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool middle = x >= width / 4 && x < width - width / 4 && y >= kRing && y < height - kRing;
      if (middle || a.At(a.Area.left + x, a.Area.top + y) == b.At(b.Area.left + x, b.Area.top + y)) continue;
      places += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return places;
}

RECT ScreenBounds(TWinControl& control) {
  RECT bounds{};
  GetWindowRect(control.Handle(), &bounds);
  return bounds;
}

// The message window's OK button beside a skinned button of its size, both the default button:
// with the program's skinning they show the same picture around their captions; with the
// automatic skinning alone the OK button keeps the system's look.
TEST_F(ControlAdapter, AMessageWindowsButtonLooksLikeTheSkinnedButtonsWithTheProgramsSkinning) {
  for (const bool programSkinning : {true, false}) {
    SCOPED_TRACE(programSkinning ? "the program's skinning" : "automatic skinning alone");
    const TRemovalToken installed = programSkinning ? InstallSkinning() : TRemovalToken();
    Manager();
    SetCursorPos(0, 0);
    TOwned<TMessageForm> message(new TMessageForm(application.get(), "文件分割完毕"));
    auto* ok = dynamic_cast<TButton*>(message->FindComponent("OK"));
    ASSERT_NE(ok, nullptr);
    message->SetClientSize(message->ClientWidth() + ok->Width() + 16, message->ClientHeight());
    auto* twin = new TsButton(message.get());
    twin->SetParent(message.get());
    twin->SetCaption("OK");
    twin->SetBounds(message->ClientWidth() - ok->Width() - 8, ok->Top(), ok->Width(), ok->Height());
    ASSERT_TRUE(ShowSkinned(*message));
    twin->SetDefault(true);  // after the focus settled on OK, which keeps it the default too
    const TScreenShot okShot = SettledCapture(ScreenBounds(*ok));
    const TScreenShot twinShot = SettledCapture(ScreenBounds(*twin));
    if (programSkinning) {
      EXPECT_EQ(DifferencesAroundCaption(okShot, twinShot), "");
      testing::SaveScreenshot(SettledCapture(ScreenBounds(*message)), "provider-message-ok-button.png", 2);
    } else {
      EXPECT_NE(DifferencesAroundCaption(okShot, twinShot), "");
    }
  }
}

}  // namespace
}  // namespace sundrel
