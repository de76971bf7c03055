// The base of every window handler: an object attached to one existing window that sees the
// window's messages first, answers the skin commands on its behalf and paints it, or parts of it,
// from the skin. Handlers skin what was not made skinned (the controls of system dialogs, menu
// windows, dialog frames) and do for skinned controls what they cannot do themselves (a list
// box's scroll bars and border).
//
// A handler is found from its window through the window property "ACSBSC", which exists exactly
// while the handler is attached. It reaches a framework control through the control's message
// hooks and any other window through a subclass (TWindowHandler); when the window is destroyed it
// lets go at WM_DESTROY and stays inert until its owner frees it. It never owns its window.
//
// Making a handler: construct it, then call Create(refreshFrame) once; that runs the steps that
// depend on the handler's own class (remembering native colours, setting up scroll bars) and
// attaches. Freeing: plain delete works at any time the handler is not handling one of its own
// messages; an owner that may free it from inside one (a control hearing SMC_SKIN_REMOVED through
// the handler) uses FreeHandler, which detaches at once and frees when the message is over.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/window_handler.h"

namespace sundrel {

class TsCommonData;
class TsSkinManager;

// The property that names a window's handler.
inline constexpr wchar_t kHandlerProperty[] = L"ACSBSC";

// Where the window a handler takes over lives: a control of the program, or a control of a system
// dialog, which keeps the system's field colours under the skin (ForDialog).
enum class TacHandlerHost { Control, SystemDialog };

class TacMainWnd : public TWindowHandler {
 public:
  // Takes the skin data of the control that asks for the handler, or makes one of its own
  // (OwnsSkinData) when none is given; data without a section gets sectionName. A null manager
  // means the data's.
  TacMainWnd(HWND window, const std::string& sectionName, TsSkinManager* manager, TsCommonData* skinData);
  ~TacMainWnd() override;

  // Attaches; with refreshFrame a scroll-bearing handler has the frame calculated again at once.
  void Create(bool refreshFrame, TacHandlerHost host = TacHandlerHost::Control);
  // Removes the interception and the property and gives the window its native look back; with
  // refreshFrame the frame is calculated anew, otherwise only repainted. Does nothing when done.
  void Detach(bool refreshFrame);

  // The handler attached to the window, or none.
  static TacMainWnd* Find(HWND window);

  virtual void SaveNativeParams() {}
  virtual void RestoreNativeParams() {}
  // Takes the window's colours from the skin; an override calls the base's first.
  virtual void ApplySkinParams() { paramsApplied_ = true; }
  // ApplySkinParams, unless it ran since the handler was created.
  void ApplySkinParamsOnce() {
    if (!paramsApplied_) ApplySkinParams();
  }

  // The geometry as of now: window and parent rectangles, size and place in the parent's picture.
  void UpdateGeometry();
  // The cache bitmap sized to the window and painted with the section over the parent's picture,
  // when the background changed. With dialogFill and a skin border colour for dialog controls,
  // a clWindow field framed in that colour instead. A height above 0 paints only that much of
  // the window, from the top (a simple combo box's edit part).
  void PrepareBackground(bool dialogFill, int height = 0);
  // The transparent corner pixels of the section's border image in the cache take what lies
  // behind the window.
  void PaintCornerPixels(int state);

  HWND Window() const { return window_; }
  // Paints the window at once through the handler's own painting: WM_PAINT sent without a device
  // context, which the handlers answer from their cache.
  void RepaintNow() const;
  TsCommonData* SkinData() const { return skinData_; }
  TsSkinManager* SkinManager() const;
  // The framework control whose skin data this is, or none.
  TControl* OwnerControl() const;
  // Skin data present, with a manager whose skin is active, and a section that exists.
  bool Skinned() const;

  // The window is a control of a system dialog.
  bool ForDialog() const { return host_ == TacHandlerHost::SystemDialog; }
  TacHandlerHost Host() const { return host_; }
  // The window's text, as of its last WM_SETTEXT.
  const std::string& Caption() const { return caption_; }
  // The geometry that UpdateGeometry read last: the window's and its parent's rectangles on the
  // screen, the window's size and its place in the parent's picture.
  const RECT& WindowRect() const { return windowRect_; }
  SIZE Size() const { return size_; }
  POINT PosInParent() const { return posInParent_; }
  const RECT& ParentRect() const { return parentRect_; }
  HWND ParentWindow() const { return parentWindow_; }
  // The interception is gone (Detach, the window's destruction, or freeing): nothing of the
  // window is the handler's any more.
  bool Detached() const { return detached_; }
  // The skin data was made by the handler, and goes with it.
  bool OwnsSkinData() const { return ownSkinData_ != nullptr; }

 protected:
  // Runs inside Create before the handler attaches; scroll-bearing handlers set up their bars.
  virtual void BeforeAttach() {}
  // Runs inside Detach and Retire once the interception is gone; they free their bars.
  virtual void AfterDetach() {}
  // The destruction steps: gives the window its visual style, interception and native colours back.
  // Every class that overrides RestoreNativeParams or AfterDetach calls it first in its own
  // destructor, so that its own override is the one that runs.
  void Retire();

  // Every message of the window: the handler's own SkinnedWndProc while it is attached and
  // skinned, UnskinnedWndProc otherwise. Handlers never check that themselves.
  void WndProc(TMessage& message, const TPassOn& passOn) final;
  // The handler's own routine. What a handler leaves it hands to its base class's routine, down to
  // this one: the base's handling (HandleBaseMessage).
  virtual void SkinnedWndProc(TMessage& message, const TPassOn& passOn);
  // While detached or not skinned. The base's handling here too; scroll-bearing handlers keep out
  // of the way (ac_scroll_wnd.h).
  virtual void UnskinnedWndProc(TMessage& message, const TPassOn& passOn);
  // What every handler does: lets go of the window when it goes, keeps the system from drawing
  // focus cues, prints through its own painting, follows the caption, the size and the hover,
  // and answers the common skin commands while its manager's skin is active.
  void HandleBaseMessage(TMessage& message, const TPassOn& passOn);
  // The base's skin commands; answers whether the message is handled fully.
  bool HandleSkinCommand(TMessage& message, const TPassOn& passOn);
  // Makes the window the manager's hovered control.
  void TrackHover();
  void ReadCaption();
  // The data and manager are there and the skin is active; sections aside.
  bool ManagerActive() const;

 private:
  void AttachWindow();
  void RemoveInterception();
  // WM_DESTROY and WM_NCDESTROY: the window goes, so the handler lets go of it.
  void WindowGoing();

  HWND window_;
  TacHandlerHost host_ = TacHandlerHost::Control;
  std::string caption_;
  RECT windowRect_{};
  SIZE size_{};
  POINT posInParent_{};
  RECT parentRect_{};
  HWND parentWindow_ = nullptr;
  bool paramsApplied_ = false;
  bool detached_ = false;
  std::unique_ptr<TsCommonData> ownSkinData_;
  TsCommonData* skinData_;
  TsSkinManager* skinManager_;
  bool themeSwitchedOff_ = false;
};

// Frees the handler now, or, while one of its messages is being handled, detaches it now and
// frees it once that is over. The reference is empty afterwards.
void FreeHandler(std::unique_ptr<TacMainWnd> handler);
template <class Handler>
void FreeHandler(std::unique_ptr<Handler>& handler) {
  FreeHandler(std::unique_ptr<TacMainWnd>(handler.release()));
}

}  // namespace sundrel
