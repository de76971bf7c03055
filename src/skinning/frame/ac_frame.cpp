// The frame's caption buttons, what lies under the mouse on the title bar, and the system menu.
#include "skinning/frame/ac_frame.h"

#include "controls/s_common_data.h"
#include "framework/forms.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

// The height buttons take when the skin has no image for them.
constexpr int kMissingButtonSide = 21;

}  // namespace

// Without a menu owner, ownMenu_ takes the menu, so it is deleted with the frame; with one,
// systemMenu_ only points at a menu the owner holds.
TacFrame::TacFrame(TacFrameHost& host, TComponent* menuOwner)
    : host_(host), systemMenu_(new TsSystemMenu(menuOwner, host)) {
  if (menuOwner == nullptr) ownMenu_.reset(systemMenu_);
}

TacFrame::~TacFrame() = default;

SIZE TacFrame::WindowSizeNow() const {
  return WindowSize(host_.SystemMenuWindow());
}

// Only a real change of state marks the picture stale, so repeated activation messages cause no
// repaint.
void TacFrame::SetActive(bool active) {
  if (active != active_) host_.FrameSkinData().MarkPictureStale();
  active_ = active;
}

// All masks go back to none first, so a skin without a GLOBALINFO section keeps no images of the
// previous skin. The title-button image is looked for in GLOBALINFO before the window's own
// section.
void TacFrame::ReadButtonImages() {
  const TsSkinManager* manager = host_.FrameManager();
  masks_ = TacButtonMasks{};
  titleButtonMask_ = -1;
  if (manager == nullptr || manager->GetSkinIndex("GLOBALINFO") < 0) return;
  const TsCommonData& data = host_.FrameSkinData();
  masks_ = CaptionButtonMasks(*manager, data.SkinIndex, data.SkinSection(), host_.HasFullCaption());
  titleButtonMask_ = manager->GetMaskIndexDirect("GLOBALINFO", "TITLEBUTTON");
  if (titleButtonMask_ < 0) titleButtonMask_ = manager->GetMaskIndex(data.SkinIndex, data.SkinSection(), "TITLEBUTTON");
  if (TsTitleButtons* extras = host_.ExtraButtons()) {
    for (int i = 0; i < extras->Count(); ++i) {
      TsTitleButton& button = extras->Items(i);
      // Extra buttons that don't use skin data keep -1 and are drawn by their glyph alone.
      button.MaskIndex = button.UseSkinData ? titleButtonMask_ : -1;
    }
  }
}

std::vector<TacCaptionButton> TacFrame::CaptionButtons() {
  const TsSkinManager* manager = host_.FrameManager();
  const TacFrameSizes sizes = host_.FrameSizes();
  const HWND window = host_.SystemMenuWindow();
  // Without a title band, a manager or a window there are no buttons to paint or hit.
  if (manager == nullptr || sizes.TitleHeight == 0 || window == nullptr) return {};
  std::vector<TacButtonSlot> slots;
  const TsSystemMenu& menu = *systemMenu_;
  // The caption buttons come with the system menu; each is enabled as its command is now.
  if (menu.ItemClose->Visible()) {
    // Close comes first, and the other system buttons are added only inside it, so a hidden close
    // item hides all of the system's buttons.
    slots.push_back({HTCLOSE, masks_.Close, true});
    if (menu.ItemMaximize->Visible()) {
      const bool maximized = IsZoomed(window) != FALSE;
      // While the window is maximized, the maximize slot shows the restore image and is enabled by
      // CanRestore. A minimized window shows restore on the minimize slot.
      slots.push_back({HTMAXBUTTON, maximized ? masks_.Restore : masks_.Maximize,
                       maximized ? menu.CanRestore() : menu.ItemMaximize->Enabled()});
    }
    if (menu.ItemMinimize->Visible()) {
      slots.push_back({HTMINBUTTON, IsIconic(window) ? masks_.Restore : masks_.Minimize, menu.ItemMinimize->Enabled()});
    }
    if (host_.ShowsHelpButton()) slots.push_back({HTHELP, masks_.Help, true});
  }
  // A title button is drawn and hit without a skin image too: its glyph shows it.
  if (TsTitleButtons* extras = host_.ExtraButtons()) {
    for (int i = 0; i < extras->Count(); ++i) {
      // Extra buttons get hit codes counting up from kTitleButtonHitBase by their index, which
      // ExtraButtonOf turns back into the index.
      slots.push_back({kTitleButtonHitBase + i, extras->Items(i).MaskIndex, extras->Items(i).Enabled});
    }
  }
  return LayoutCaptionButtons(*manager, slots, WindowSizeNow().cx, sizes.FrameWidth, sizes.FrameHeight,
                              sizes.TitleHeight);
}

int TacFrame::ButtonsWidth() {
  return CaptionButtonsWidth(CaptionButtons(), WindowSizeNow().cx);
}

TsTitleButton* TacFrame::ExtraButtonOf(int hitCode) {
  TsTitleButtons* extras = host_.ExtraButtons();
  const int index = hitCode - kTitleButtonHitBase;
  return extras != nullptr && index >= 0 && index < extras->Count() ? &extras->Items(index) : nullptr;
}

// Unlike the dialog's version, a point in the button band that hits no button falls through to the
// grip and edge checks instead of answering HTCAPTION.
int TacFrame::TitleHitTest(POINT screen) {
  const HWND window = host_.SystemMenuWindow();
  const TsSkinManager* manager = host_.FrameManager();
  const TacFrameSizes sizes = host_.FrameSizes();
  RECT bounds{};
  GetWindowRect(window, &bounds);
  const POINT at{screen.x - bounds.left, screen.y - bounds.top};
  if (sizes.TitleHeight > 0 && manager != nullptr) {
    // The band of the caption buttons, laid out as they are painted.
    const int height =
        manager->IsValidMaskIndex(masks_.Close) ? manager->GetMaskCellSize(masks_.Close).cy : kMissingButtonSide;
    // Buttons are centred in the title plus the top frame, and moved 2 pixels down when shorter
    // than 16. With TitleHeight 30, FrameHeight 4 and a 21-pixel close image, top is (34 - 21) / 2
    // = 6 and the band covers rows 6 to 27. With a 14-pixel image it is 10 + 2 = 12.
    const int top = (sizes.TitleHeight + sizes.FrameHeight - height) / 2 + (height < 16 ? 2 : 0);
    if (at.y >= top && at.y <= top + height) {
      const RECT menuArea = host_.SystemMenuArea();
      if (!IsRectEmpty(&menuArea) && at.x >= menuArea.left && at.x <= menuArea.right) return HTSYSMENU;
      if (const int hit = CaptionButtonAt(CaptionButtons(), at.x); hit != HTNOWHERE) return hit;
    }
  }
  if (manager != nullptr && host_.ShowsGrip()) {
    TRect grip{};
    if (GripCellOf(*manager, window, sizes.FrameWidth, sizes.FrameHeight, grip) && at.x >= grip.Left &&
        at.y >= grip.Top) {
      return HTBOTTOMRIGHT;
    }
  }
  // A maximized window has no edges to size it by.
  if (IsZoomed(window)) {
    RECT inner = bounds;
    InflateRect(&inner, -2, -2);
    // A point within 2 pixels of a maximized window's edge answers -1, neither a sizing edge nor
    // the caption.
    if (!PtInRect(&inner, screen)) return -1;
  }
  return HTNOWHERE;
}

HWND TacFrame::TitleBarWindow() const {
  return host_.SystemMenuWindow();
}

TsSkinManager* TacFrame::TitleBarManager() const {
  return host_.FrameManager();
}

void TacFrame::SystemHitTest(TMessage& message, const TPassOn& passOn) {
  host_.SystemHitTest(message, passOn);
}

void TacFrame::RepaintWholeFrame() {
  host_.RepaintFrame();
}

void TacFrame::UpdateSystemMenu() {
  systemMenu_->UpdateItems();
}

// Needs the close item visible, matching CaptionButtons, which shows no system buttons when it is
// hidden.
bool TacFrame::CanToggleMaximized() {
  return systemMenu_->ItemClose->Visible() && (systemMenu_->CanMaximize() || systemMenu_->CanRestore());
}

void TacFrame::ButtonCommandDone(int hitCode) {
  if (hitCode == HTHELP) host_.RepaintFrame();
}

void TacFrame::ExtraButtonDown(int hitCode, POINT screen) {
  // Either handler may be unset. A hit code that belongs to no extra button does nothing.
  if (TsTitleButton* button = ExtraButtonOf(hitCode); button != nullptr && button->OnMouseDown) {
    button->OnMouseDown(*button, KeyboardShiftState(), screen);
  }
}

void TacFrame::ExtraButtonClicked(int hitCode, POINT screen) {
  if (TsTitleButton* button = ExtraButtonOf(hitCode); button != nullptr && button->OnMouseUp) {
    button->OnMouseUp(*button, KeyboardShiftState(), screen);
  }
}

bool TacFrame::KeepsCaptionClick() {
  return host_.KeepsCaptionClick();
}

void TacFrame::OtherDoubleClick(TMessage& message, const TPassOn& passOn) {
  // The second click of a quick pair presses the button again.
  const int hit = static_cast<int>(message.WParam);
  // WParam is read as the hit code of the double click.
  if (IsButton(hit)) {
    PressButton(hit);
    return;
  }
  // Anything that isn't a caption button goes to the host.
  host_.OtherDoubleClick(message, passOn);
}

void TacFrame::ShowSystemMenu(int x, int y) {
  // The hot button is cleared, and the host may add items before UpdateItems sets their state. The
  // painter gets the menu before it pops up.
  SetHotButton(0);
  host_.BeforeSystemMenuShows(*systemMenu_);
  systemMenu_->UpdateItems();
  HandSystemMenuToPainter(host_.FrameManager(), *systemMenu_);
  systemMenu_->Popup(x, y);
}

void TacFrame::ShowSystemMenuUnderIcon() {
  RECT bounds{};
  GetWindowRect(host_.SystemMenuWindow(), &bounds);
  const TacFrameSizes sizes = host_.FrameSizes();
  const RECT menuArea = host_.SystemMenuArea();
  // The menu drops from the frame's inner corner by the height of the system-menu area.
  ShowSystemMenu(bounds.left + sizes.FrameWidth, bounds.top + sizes.FrameHeight + (menuArea.bottom - menuArea.top));
}

}  // namespace sundrel
