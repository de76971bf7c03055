// The provider's side of the title bar under the mouse: where it hits, the program's extra title
// buttons, and where the skinned system menu opens.
#include "skin_manager/skin_manager_win32.h"
#include "skinning/frame/frame_geometry.h"
#include "skinning/frame/frame_parts.h"
#include "skinning/provider/s_skin_provider.h"

namespace sundrel {

TsTitleButton* TsSkinProvider::TitleButtonOf(int hitCode) {
  // Extra title buttons take consecutive hit codes from kTitleButtonHitBase. Example: base + 2 is
  // the third button; a code outside the range gives nullptr.
  const int index = hitCode - kTitleButtonHitBase;
  return index >= 0 && index < titleButtons_.Count() ? &titleButtons_.Items(index) : nullptr;
}

int TsSkinProvider::TitleHitTest(POINT screen) {
  const int title = TitleHeight(*form_);
  if (title == 0) return HTNOWHERE;
  RECT bounds{};
  GetWindowRect(form_->Handle(), &bounds);
  // Screen coordinates become window coordinates. Button height comes from the Close mask cell, or
  // 21 without a valid mask, centred like the icon.
  const POINT at{screen.x - bounds.left, screen.y - bounds.top};
  const TsSkinManager* manager = SkinManager();
  const int height = manager->IsValidMaskIndex(masks_.Close) ? manager->GetMaskCellSize(masks_.Close).cy : 21;
  const int top = (title + FrameHeight(*form_) - height) / 2;
  // Both bounds are inclusive, so the button row spans height + 1 pixels.
  if (at.y >= top && at.y <= top + height) {
    const RECT icon = IconRect();
    // Within the row the icon wins over the caption buttons and answers HTSYSMENU.
    if (!IsRectEmpty(&icon) && at.x >= icon.left && at.x <= icon.right) return HTSYSMENU;
    if (const int hit = CaptionButtonAt(CaptionButtons(), at.x); hit != HTNOWHERE) return hit;
  }
  TRect grip{};
  // Only the grip cell's left and top edges are tested: anything right of and below its corner
  // counts as the bottom-right corner.
  if (GripCell(grip) && at.x >= grip.Left && at.y >= grip.Top) return HTBOTTOMRIGHT;
  return HTNOWHERE;
}

HWND TsSkinProvider::TitleBarWindow() const {
  return form_->Handle();
}

void TsSkinProvider::SystemHitTest(TMessage& message, const TPassOn& passOn) {
  passOn(message);
}

bool TsSkinProvider::RepaintButtonAlone(int hitCode) {
  const HWND window = form_->Handle();
  // False means the button is not repainted on its own here: an unskinned, hidden or minimized
  // form, or a stale picture.
  if (!Skinned() || !IsWindowVisible(window) || IsIconic(window) || skinData_.PictureStale()) return false;
  // An extra title button's glyph is drawn over its image: the frame's painting does that.
  if (TitleButtonOf(hitCode) != nullptr) return false;
  for (const TacCaptionButton& button : CaptionButtons()) {
    if (button.HitCode != hitCode) continue;
    return buttonsBackground_.Repaint(window, *skinData_.CacheBmp(), *SkinManager(), button, ButtonState(hitCode),
                                      active_, IconRect().right);
  }
  // A hit code that belongs to no caption button also answers true.
  return true;
}

bool TsSkinProvider::CanToggleMaximized() {
  const bool canMaximize = systemMenu_->ItemMaximize->Visible() && systemMenu_->ItemMaximize->Enabled();
  // Toggling needs the system menu icon and either a visible, enabled Maximize item or an enabled
  // Restore item.
  return (form_->BorderIcons() & biSystemMenu) != 0 && (canMaximize || systemMenu_->ItemRestore->Enabled());
}

void TsSkinProvider::UpdateSystemMenu() {
  systemMenu_->UpdateItems();
}

void TsSkinProvider::ExtraButtonDown(int hitCode, POINT screen) {
  // Goes only to the button's handler, when set, with the shift state and the screen point.
  if (TsTitleButton* button = TitleButtonOf(hitCode); button != nullptr && button->OnMouseDown) {
    button->OnMouseDown(*button, KeyboardShiftState(), screen);
  }
}

void TsSkinProvider::ExtraButtonClicked(int hitCode, POINT screen) {
  if (TsTitleButton* button = TitleButtonOf(hitCode); button != nullptr && button->OnMouseUp) {
    button->OnMouseUp(*button, KeyboardShiftState(), screen);
  }
}

void TsSkinProvider::OtherDoubleClick(TMessage& message, const TPassOn& passOn) {
  // The second click of a quick pair presses the button again.
  const int hit = static_cast<int>(message.WParam);
  // WParam carries the hit code; hits that are not buttons go on to the system.
  if (IsButton(hit)) {
    PressButton(hit);
    return;
  }
  passOn(message);
}

void TsSkinProvider::ShowSystemMenu(int x, int y) {
  // The hot button is cleared first. The items are then brought up to date and the menu is handed
  // to the painter before it pops up at the screen point.
  SetHotButton(0);
  TsSkinManager* manager = SkinManager();
  if (makeSkinMenu_) systemMenu_->UpdateSkinItems(manager);
  systemMenu_->UpdateItems();
  HandSystemMenuToPainter(manager, *systemMenu_);
  systemMenu_->SetPopupComponent(form_);
  systemMenu_->Popup(x, y);
}

void TsSkinProvider::ShowSystemMenuUnderIcon() {
  RECT bounds{};
  GetWindowRect(form_->Handle(), &bounds);
  const RECT icon = IconRect();
  // The menu opens at the left frame edge, one icon height below the top frame. An empty icon
  // rectangle puts it right under the frame.
  ShowSystemMenu(bounds.left + FrameWidth(*form_), bounds.top + FrameHeight(*form_) + (icon.bottom - icon.top));
}

}  // namespace sundrel
