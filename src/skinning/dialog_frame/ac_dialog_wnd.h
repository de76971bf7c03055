// The frame of a system dialog ("#32770": message boxes, the open and save dialogs) painted from
// the skin by the frame engine (TacFrame: border, title bar with the dialog's icon and caption,
// caption buttons, the region from the skin's corners, the title-bar mouse and the skinned system
// menu), which this handler tells what the dialog's style makes of the frame. The handler paints
// the client background behind the dialog's controls and lends the dialog's picture to its
// controls' handlers, which its provider makes (also for controls that come later). The frame
// widths, title height and client rectangle stay the system's; WS_SYSMENU is taken off while
// skinned, so the system neither draws nor answers its own caption buttons.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "base/handles_win32.h"
#include "skinning/frame/ac_frame.h"
#include "skinning/scroll/ac_scroll_wnd.h"

namespace sundrel {

class TacDialogProvider;

class TacDialogWnd : public TacScrollWnd, public TacFrameHost {
 public:
  TacDialogWnd(HWND dialog, TacDialogProvider& provider);
  ~TacDialogWnd() override;

  // After the children have their handlers: remembers the style, decides the border kind, reads
  // the icon and takes WS_SYSMENU off.
  void SetUp();

  void RestoreNativeParams() override;

  int BorderKind = 1;
  LONG SavedStyle = 0;
  LONG SavedExStyle = 0;

  int FrameWidth() const;
  int FrameHeight() const;
  int TitleHeight() const;
  TacFrame& Frame() { return frame_; }

  // TacFrameHost: the frame as the dialog's saved style and border kind make it.
  HWND SystemMenuWindow() const override { return Window(); }
  TsSystemMenuItems SystemMenuItems() const override;
  TsSkinManager* FrameManager() const override { return SkinManager(); }
  TsCommonData& FrameSkinData() override { return *SkinData(); }
  TacFrameSizes FrameSizes() const override { return TacFrameSizes{FrameWidth(), FrameHeight(), TitleHeight()}; }
  bool HasFullCaption() const override;
  bool BorderWithoutTitle() const override { return true; }
  bool ShowsGrip() const override;
  bool ShowsHelpButton() const override { return (SavedExStyle & WS_EX_CONTEXTHELP) != 0; }
  RECT IconRect() override;
  void PaintIcon(HDC dc, const RECT& r) override;
  RECT SystemMenuArea() override;
  std::string CaptionText() const override { return Caption(); }
  void SetCaptionFont(TFont& font) const override;
  bool TakesRegion() const override;
  void SystemHitTest(TMessage& message, const TPassOn& passOn) override;
  void RepaintFrame() override;
  bool KeepsCaptionClick() override;

 protected:
  void SkinnedWndProc(TMessage& message, const TPassOn& passOn) override;
  void UnskinnedWndProc(TMessage& message, const TPassOn& passOn) override;

 private:
  bool HandleSkinCommand(TMessage& message, const TPassOn& passOn);
  // Lets the system store a new state, caption or enabled state with redrawing off, so that it
  // draws nothing of its own; the skinned frame shows the change after.
  void WithoutSystemDrawing(TMessage& message, const TPassOn& passOn);
  // The dialog made or changed controls of its own: they get their handlers, and all is redrawn.
  void ControlsChanged(TMessage& message, const TPassOn& passOn);
  // Only the rectangles that a dialog painted with "FORM" paints itself are erased by it.
  void EraseOwnPaintedParts(TMessage& message, const TPassOn& passOn);
  void Activated(TMessage& message, const TPassOn& passOn);
  void CtlColorDialog(TMessage& message);
  void ScanChildren();
  // Where the small icon goes in the title bar.
  RECT SmallIconPlace() const;

  // dialog_frame_paint.cpp
  void PaintFrame();
  void PaintClient(TMessage& message, const TPassOn& passOn);
  // Leaves out of the client paint what the dialog's controls and its own parts paint.
  void ExcludeChildren(HDC dc);

  TacDialogProvider& provider_;
  TacFrame frame_;
  HICON icon_ = nullptr;
  UniqueBrush dialogBrush_;
  bool firstPaintDone_ = false;
  bool parentUpdating_ = false;
};

}  // namespace sundrel
