// The control skin data's own rules: how the section is stored and chosen, the state it reports,
// the hot flag under the mouse, and the colours of edit-like controls.
#include <gtest/gtest.h>

#include "controls/s_common_data.h"
#include "message_recorder.h"
#include "skin_manager/skin_command_win32.h"
#include "skin_command_records.h"
#include "skin_data_fixture.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;
using namespace sundrel::testing::message_flags;

// A control of a kind without a section of its own: its class name names its section.
class TComboLike : public TSkinnedPanel {
 public:
  // Passes kKindComboBox, a kind with no section of its own, so Loaded falls back to the
  // upper-cased class name, "TCOMBOLIKE".
  explicit TComboLike(TComponent* owner) : TSkinnedPanel(owner, kKindComboBox) {}
};

using CommonDataTest = SkinDataTest;

// Each case assigns a name and checks three things: the stored upper-cased form, whether the skin
// holds it, and SkinIndex. An empty name is stored as "UNKNOWN", which the skin lacks.
TEST_F(CommonDataTest, TheSectionIsStoredUpperCasedAndAnEmptyNameIsUnknownToTheSkin) {
  struct Case {
    const char* assigned;
    const char* stored;
    bool inSkin;
  };
  const Case cases[] = {{"panel", "PANEL", true}, {"", "UNKNOWN", false}, {"Tint", "TINT", true}};
  auto* panel = ChildOf<TSkinnedPanel>(form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assigned);
    panel->data.SetSkinSection(c.assigned);
    EXPECT_EQ(panel->data.SkinSection(), c.stored);
    EXPECT_EQ(panel->data.IsSkinned(), c.inSkin);
    // SkinIndex is compared with the manager's own lookup of the stored name, so the test holds
    // wherever the section sits in the skin.
    EXPECT_EQ(panel->data.SkinIndex, manager->GetSkinIndex(c.stored));
  }
}

// "panel" makes the control skinned, and it is told SMC_REFRESH. "PANEL" is the same name once
// upper-cased, so nothing is sent. "missing" unskins it with SMC_SKIN_REMOVED. The parentless
// graphic gets nothing.
TEST_F(CommonDataTest, ANewSectionTellsTheControlWhetherItIsSkinnedNow) {
  auto* panel = ChildOf<TSkinnedPanel>(form);
  auto* orphan = new TSkinnedGraphic(form);  // no parent: nobody to repaint it
  TMessageRecorder log = SkinCommandRecorder();
  log.Watch(*panel, "panel");
  log.Watch(*orphan, "orphan");

  panel->data.SetSkinSection("panel");
  panel->data.SetSkinSection("PANEL");  // unchanged: nothing to tell
  panel->data.SetSkinSection("missing");
  orphan->data.SetSkinSection("panel");

  // OnlyCommand filters the log down to one command kind, so each check sees only the messages of
  // that kind, each carrying the manager as its parameter.
  EXPECT_TRUE(
      SequenceMatches(OnlyCommand(log.Entries(), SMC_REFRESH), {Command("panel", SMC_REFRESH, Param(manager), sent)}));
  EXPECT_TRUE(SequenceMatches(OnlyCommand(log.Entries(), SMC_SKIN_REMOVED),
                              {Command("panel", SMC_SKIN_REMOVED, Param(manager), sent)}));
}

// A manager with no skin leaves SkinIndex at -1 and is reported as SMC_SKIN_REMOVED carrying that
// manager. Setting the default manager stores nullptr but refreshes with it. BeginUpdate and
// EndUpdate toggle PaintDeferred and are sent with parameter 0.
TEST_F(CommonDataTest, AnotherManagerAndAnUpdateAreToldToTheControl) {
  auto* other = new TsSkinManager(form);  // no skin
  auto* panel = ChildOf<TSkinnedPanel>(form, "panel");
  TMessageRecorder log = SkinCommandRecorder();
  log.Watch(*panel, "panel");

  panel->data.SetSkinManager(other);
  EXPECT_EQ(panel->data.SkinIndex, -1);
  panel->data.SetSkinManager(manager);
  EXPECT_EQ(panel->data.SkinManager(), nullptr) << "the default manager is not stored";
  EXPECT_EQ(panel->data.SkinIndex, manager->GetSkinIndex("PANEL"));
  panel->data.BeginUpdate();
  EXPECT_TRUE(panel->data.PaintDeferred());
  panel->data.EndUpdate();
  EXPECT_FALSE(panel->data.PaintDeferred());

  // The whole log is matched here, not a filtered one, so the order of the four commands is part
  // of the test.
  EXPECT_TRUE(SequenceMatches(
      log.Entries(),
      {Command("panel", SMC_SKIN_REMOVED, Param(other), sent), Command("panel", SMC_REFRESH, Param(manager), sent),
       Command("panel", SMC_BEGIN_UPDATE, 0, sent), Command("panel", SMC_END_UPDATE, 0, sent)}));
}

// With no section named, Loaded picks one from ControlKind. Several kinds share a section: list
// box takes "EDIT" and bit button takes "BUTTON". Kinds 52 and 165 are given by number.
TEST_F(CommonDataTest, LoadingWithoutASectionTakesTheSectionOfTheControlKind) {
  struct Case {
    int kind;
    const char* section;
  };
  const Case cases[] = {{kKindButton, "BUTTON"}, {kKindPanel, "PANEL"}, {kKindEdit, "EDIT"},
                        {kKindListBox, "EDIT"},  {52, "PANEL_LOW"},     {kKindPageControl, "PAGECONTROL"},
                        {kKindBitBtn, "BUTTON"}, {165, "TRACKBAR"},     {kKindSpeedButton, "SPEEDBUTTON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* control = new TSkinnedPanel(form, c.kind);
    control->data.Loaded();
    EXPECT_EQ(control->data.SkinSection(), c.section);
    EXPECT_EQ(control->data.SkinIndex, manager->GetSkinIndex(c.section));
  }

  auto* combo = new TComboLike(form);
  combo->data.Loaded();
  EXPECT_EQ(combo->data.SkinSection(), "TCOMBOLIKE") << "a kind without a section takes the class name";

  // A section set before Loaded survives it and is only upper-cased.
  auto* named = new TSkinnedPanel(form, kKindButton);
  named->data.SetSkinSection("tint");
  named->data.Loaded();
  EXPECT_EQ(named->data.SkinSection(), "TINT") << "a named section stays";
}

TEST_F(CommonDataTest, TheStateIsHotOrFocusedOnlyForEnabledControlsAndNeverHotForContainers) {
  struct Case {
    bool enabled;
    bool hot;
    bool focused;
    int kind;
    int state;
  };
  // A hot enabled button is state 1, but a hot panel is 0. A focused panel is 1. Disabled gives 0
  // even when hot and focused. Kind 110 stays 0 while hot.
  const Case cases[] = {
      {true, false, false, kKindButton, 0}, {true, true, false, kKindButton, 1}, {true, true, false, kKindPanel, 0},
      {true, false, true, kKindPanel, 1},   {false, true, true, kKindButton, 0}, {true, true, false, 110, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "enabled " << c.enabled << " hot " << c.hot << " focused " << c.focused
                                      << " kind " << c.kind);
    auto* control = ChildOf<TSkinnedGraphic>(form);
    control->data.ControlKind = c.kind;
    control->SetEnabled(c.enabled);
    control->data.Hot = c.hot;
    control->data.Focused = c.focused;
    EXPECT_EQ(control->data.CurrentState(), c.state);
  }
  // Data with no owner reports state 0.
  EXPECT_EQ(TsCommonData(nullptr, false).CurrentState(), 0) << "no owner";
}

TEST_F(CommonDataTest, TheMouseMakesAControlHotAndOnlyContainersKeepItWhenItLeaves) {
  struct Case {
    int kind;
    bool hotAfterLeaving;
  };
  for (const Case& c : {Case{kKindButton, false}, Case{kKindPanel, true}}) {
    SCOPED_TRACE(c.kind);
    auto* control = ChildOf<TSkinnedPanel>(form, "button");
    control->data.ControlKind = c.kind;
    // CM_MOUSEENTER sets Hot and makes the control's handle the manager's active control. On
    // CM_MOUSELEAVE a button drops Hot while a panel keeps it.
    control->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(control->data.Hot);
    EXPECT_EQ(manager->ActiveControl(), control->Handle()) << "the manager knows the control under the mouse";
    control->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(control->data.Hot, c.hotAfterLeaving);
  }
  // A notification about a child (LParam names it) is not the control's own.
  auto* container = ChildOf<TSkinnedPanel>(form, "panel");
  // LParam names the form, not the container, so the container does not become hot.
  container->Perform(CM_MOUSEENTER, 0, Param(form));
  EXPECT_FALSE(container->data.Hot);
}

// Loaded gives an edit the section's kEditColor and kEditFontColor. Once the colour is custom,
// removing the skin keeps it but resets the font to clWindowText. A refresh after UpdateIndexes
// keeps the custom colour and brings back the skin's font colour.
TEST_F(CommonDataTest, EditLikeControlsTakeTheSectionColoursUnlessCustomAndGetNativeOnesBack) {
  auto* edit = ChildOf<TSkinnedEdit>(form);
  edit->data.ControlKind = kKindEdit;
  edit->data.Loaded();
  EXPECT_EQ(edit->Color(), kEditColor);
  EXPECT_EQ(edit->Font().Color(), kEditFontColor);

  edit->SetColor(0x123456);
  edit->data.SetCustomColor(true);
  SendSkinCommandToControl(edit, SMC_SKIN_REMOVED, Param(manager));
  EXPECT_EQ(edit->Color(), 0x123456) << "a custom colour stays when the skin goes";
  EXPECT_EQ(edit->Font().Color(), clWindowText);

  edit->data.UpdateIndexes();
  SendSkinCommandToControl(edit, SMC_REFRESH, Param(manager));
  EXPECT_EQ(edit->Color(), 0x123456);
  EXPECT_EQ(edit->Font().Color(), kEditFontColor);

  // A panel is not edit-like: its colours are its own business.
  auto* panel = ChildOf<TSkinnedPanel>(form, "edit");
  panel->SetColor(0x010203);
  panel->data.Loaded();
  EXPECT_EQ(panel->Color(), 0x010203);
}

TEST_F(CommonDataTest, TheCacheTakesTheOwnersSizeAndTheSkinsGoingEmptiesIt) {
  auto* panel = ChildOf<TSkinnedPanel>(form, "panel");
  // PrepareCache sizes the cache from the owner's bounds, here 30 by 20, in 24-bit pixels.
  panel->SetBounds(0, 0, 30, 20);
  panel->data.PrepareCache();
  ASSERT_NE(panel->data.CacheBmp(), nullptr);
  EXPECT_EQ(panel->data.CacheBmp()->Width(), 30);
  EXPECT_EQ(panel->data.CacheBmp()->Height(), 20);
  EXPECT_EQ(panel->data.CacheBmp()->PixelFormat(), TPixelFormat::pf24bit);

  // Deactivating the manager empties the cache to width 0, resets both indexes to -1 and forces a
  // rebuild.
  manager->SetActive(false);
  EXPECT_EQ(panel->data.CacheBmp()->Width(), 0);
  EXPECT_EQ(panel->data.SkinIndex, -1);
  EXPECT_EQ(panel->data.BorderIndex, -1);
  EXPECT_TRUE(panel->data.MustRebuild()) << "no skin, nothing to trust";
}

}  // namespace
}  // namespace sundrel
