// The skinned frame of a window, whatever the window is: a framework form (its skin provider) or a
// system dialog (its frame handler). It keeps the picture of the whole window in the window's skin
// data (frame, title band with the "TITLEBAR" image, icon, caption, caption buttons, grip, client
// background), copies the frame strips to the screen, shapes the window region from the skin's
// corners, lays out, hit-tests, presses and repaints the caption buttons, answers the mouse on the
// title bar, and owns the skinned system menu. The frame widths, title height and client rectangle
// stay the system's.
//
// What differs between windows, the window's host answers (TacFrameHost): its sizes, icon, caption
// font, what its system menu allows, and how its frame is repainted as a whole. The hosts hand the
// window's messages to the frame; painting the client area stays theirs.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/graphics.h"
#include "paint/color.h"
#include "skinning/frame/frame_parts.h"
#include "skinning/frame/s_system_menu.h"
#include "skinning/frame/title_bar_mouse.h"
#include "skinning/frame/title_buttons.h"

namespace sundrel {

class TsCommonData;
class TsSkinManager;

inline constexpr const char* kFormTitleSection = "FORMTITLE";

// The strips of the frame as the system made them, and the caption's height (0 without one).
struct TacFrameSizes {
  int FrameWidth = 0;
  int FrameHeight = 0;
  int TitleHeight = 0;
};

class TacFrameHost : public TsSystemMenuWindow {
 public:
  virtual TsSkinManager* FrameManager() const = 0;
  // The skin data whose section paints the frame and whose cache holds the window's picture.
  virtual TsCommonData& FrameSkinData() = 0;
  virtual TacFrameSizes FrameSizes() const = 0;
  // The title section; "FORMTITLE" unless the window names another.
  virtual std::string TitleSection() const { return kFormTitleSection; }
  // Whether the caption carries the big caption buttons (else the skin's small ones).
  virtual bool HasFullCaption() const = 0;
  // Whether the section's border image frames the window also without a title bar.
  virtual bool BorderWithoutTitle() const { return false; }
  // The window's own colour under the section, or clFuchsia for the section's.
  virtual TColor OwnColor() const { return clFuchsia; }
  virtual bool ShowsGrip() const = 0;
  virtual bool ShowsHelpButton() const { return false; }
  // The program's extra title buttons, left of the system's; none for most windows.
  virtual TsTitleButtons* ExtraButtons() { return nullptr; }
  // The title icon's place in the window (empty: no icon), and the icon drawn there.
  virtual RECT IconRect() = 0;
  virtual void PaintIcon(HDC dc, const RECT& r) = 0;
  // Where a click on the title opens the system menu: the icon's place unless the window says
  // otherwise.
  virtual RECT SystemMenuArea() { return IconRect(); }
  // The caption, written with the font the host gives the canvas, aligned by DT_LEFT, DT_CENTER
  // or DT_RIGHT.
  virtual std::string CaptionText() const = 0;
  virtual void SetCaptionFont(TFont& font) const = 0;
  virtual UINT CaptionAlignFlag() const { return DT_LEFT; }
  // Whether the window takes the frame's region now.
  virtual bool TakesRegion() const = 0;

  // The system's answer to WM_NCHITTEST (borders, corners, the caption).
  virtual void SystemHitTest(TMessage& message, const TPassOn& passOn) = 0;
  // The whole frame is painted anew and shown, as the host does it.
  virtual void RepaintFrame() = 0;
  // The system menu is about to show (a form puts its skins submenu in).
  virtual void BeforeSystemMenuShows(TsSystemMenu& /*menu*/) {}
  // A click on the caption that the window keeps from the system (a maximized dialog's title).
  virtual bool KeepsCaptionClick() { return false; }
  // A double click on the frame other than on the caption, the icon or a button.
  virtual void OtherDoubleClick(TMessage& /*message*/, const TPassOn& /*passOn*/) {}

 protected:
  ~TacFrameHost() = default;
};

class TacFrame : public TacTitleBarMouse {
 public:
  // The system menu belongs to menuOwner when one is given (so that the component tree holds it
  // for the menu painter), else to the frame.
  TacFrame(TacFrameHost& host, TComponent* menuOwner);
  ~TacFrame() override;
  TacFrame(const TacFrame&) = delete;
  TacFrame& operator=(const TacFrame&) = delete;

  TsSystemMenu& SystemMenu() { return *systemMenu_; }
  // The window is the active one: the frame and title show their active state.
  bool Active() const { return active_; }
  void SetActive(bool active);
  // Finds the caption buttons' images in the skin (a new skin, a new border).
  void ReadButtonImages();

  // The buttons of the title bar as they are shown now, from the right; painted and hit alike.
  std::vector<TacCaptionButton> CaptionButtons() override;
  // From the left edge of the leftmost button to the window's right edge.
  int ButtonsWidth();
  int TitleHitTest(POINT screen) override;
  // The extra title button of the hit code, or nullptr.
  TsTitleButton* ExtraButtonOf(int hitCode);
  // The title-bar mouse, for the host: HandleMouse answers whether it handled the message fully.
  using TacTitleBarMouse::ForgetButtons;
  using TacTitleBarMouse::HandleMouse;
  using TacTitleBarMouse::SetHotButton;

  // Whether the picture must be painted anew before it is shown (stale, or of another size).
  bool PictureOutOfDate();
  // Paints the picture when it is out of date; answers whether it did.
  bool EnsurePicture();
  // The region is made anew at the next frame paint.
  void MarkRegionDirty() { regionDirty_ = true; }
  // Shapes the window now, when its host lets it take a region.
  void UpdateRegion();
  // Shapes the window when its region is dirty, brings the picture up to date and copies the
  // frame strips to the window; answers whether the picture was painted anew.
  bool PaintFrame();
  // Lets the system change the title (activation, a new caption) while a cover shows the skinned
  // title over it, then repaints the frame.
  void ChangeTitleUnderCover(TMessage& message, const TPassOn& passOn);
  // Where a click on the title icon shows the system menu; also where Alt+Space does.
  void ShowSystemMenuUnderIcon() override;

 protected:
  HWND TitleBarWindow() const override;
  TsSkinManager* TitleBarManager() const override;
  void SystemHitTest(TMessage& message, const TPassOn& passOn) override;
  bool RepaintButtonAlone(int hitCode) override;
  void RepaintWholeFrame() override;
  void ShowSystemMenu(int x, int y) override;
  void UpdateSystemMenu() override;
  bool CanToggleMaximized() override;
  void ButtonCommandDone(int hitCode) override;
  void ExtraButtonDown(int hitCode, POINT screen) override;
  void ExtraButtonClicked(int hitCode, POINT screen) override;
  bool KeepsCaptionClick() override;
  void OtherDoubleClick(TMessage& message, const TPassOn& passOn) override;

 private:
  SIZE WindowSizeNow() const;
  // ac_frame_paint.cpp
  void PaintPicture();
  void PaintExtraButtonGlyphs(TBitmap& picture, const std::vector<TacCaptionButton>& buttons);
  void PaintCaption(TBitmap& picture);

  TacFrameHost& host_;
  TsSystemMenu* systemMenu_;
  TOwned<TsSystemMenu> ownMenu_;
  TacButtonMasks masks_;
  int titleButtonMask_ = -1;
  TacButtonsBackground buttonsBackground_;
  bool active_ = true;
  bool regionDirty_ = true;
};

}  // namespace sundrel
