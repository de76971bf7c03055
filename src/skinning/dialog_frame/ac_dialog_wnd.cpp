/*
 * Routes a skinned system dialog's messages: the skin commands from its manager, the paints of its
 * frame and client, and the messages the system would answer by drawing its own frame. SetUp
 * records the style and border kind that the frame sizes and the system menu read afterwards, and
 * takes WS_SYSMENU off; RestoreNativeParams puts it back and drops the region. A size change, a
 * new skin or a change made while hidden marks the picture stale and the region dirty, so the next
 * paint rebuilds them. Controls that appear later get their handlers through the provider's walk
 * of the children.
 */
#include "skinning/dialog_frame/ac_dialog_wnd.h"

#include <commctrl.h>

#include "controls/s_common_data.h"
#include "paint/dib_pixels_win32.h"
#include "paint/shared_slots.h"
#include "skin_manager/skin_command_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/auto/ac_provider.h"
#include "skinning/dialog_frame/dialog_border.h"
#include "skinning/dialog_frame/dialog_children.h"
#include "skinning/dialog_frame/redraw_off.h"
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

// Children may have come since: the dialog's provider gives them their handlers.
constexpr int kRescanChildren = 28;
// A message that reaches some dialogs after controls of theirs were made or rearranged.
constexpr UINT kControlsChanged = 0x052E;

}  // namespace

// The handler works with the "DIALOG" section of the default manager, and the frame engine gets
// this handler as its host.
TacDialogWnd::TacDialogWnd(HWND dialog, TacDialogProvider& provider)
    : TacScrollWnd(dialog, "DIALOG", DefaultManager(), nullptr), provider_(provider), frame_(*this, nullptr) {}

TacDialogWnd::~TacDialogWnd() {
  // Retire runs here in the derived destructor, while frame_ and dialogBrush_ still exist.
  Retire();
}

void TacDialogWnd::SetUp() {
  SavedStyle = GetWindowLongW(Window(), GWL_STYLE);
  SavedExStyle = GetWindowLongW(Window(), GWL_EXSTYLE);
  BorderKind = BorderKindOf(SavedStyle);
  // The small icon is asked for first and the big one only when there is no small one, so icon_
  // keeps the first non-null answer.
  for (WPARAM kind : {ICON_SMALL, ICON_BIG}) {
    if (icon_ == nullptr) icon_ = reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, kind, 0));
  }
  frame_.ReadButtonImages();
  frame_.SystemMenu().UpdateItems();
  if ((SavedStyle & WS_SYSMENU) != 0) {
    // StyleGuard is true only for the length of this handler's own style change.
    StyleGuard = true;
    SetWindowLongW(Window(), GWL_STYLE, SavedStyle & ~WS_SYSMENU);
    StyleGuard = false;
  }
}

void TacDialogWnd::RestoreNativeParams() {
  TacScrollWnd::RestoreNativeParams();
  // The window may already be destroyed, and then there is no style or region to put back.
  if (!IsWindow(Window())) return;
  if ((SavedStyle & WS_SYSMENU) != 0) {
    StyleGuard = true;
    // WS_SYSMENU is added to the current style rather than writing SavedStyle back, so other style
    // changes made while skinned are kept.
    SetWindowLongW(Window(), GWL_STYLE, GetWindowLongW(Window(), GWL_STYLE) | WS_SYSMENU);
    StyleGuard = false;
  }
  // A null region makes the window rectangular again, and the window is redrawn only when it is
  // visible.
  SetWindowRgn(Window(), nullptr, IsWindowVisible(Window()));
  frame_.MarkRegionDirty();
}

int TacDialogWnd::FrameWidth() const {
  return DialogFrameWidth(BorderKind);
}

int TacDialogWnd::FrameHeight() const {
  return DialogFrameHeight(BorderKind);
}

int TacDialogWnd::TitleHeight() const {
  return DialogTitleHeight(BorderKind, SavedStyle);
}

void TacDialogWnd::ScanChildren() {
  ScanDialogChildren(provider_);
}

bool TacDialogWnd::HandleSkinCommand(TMessage& message, const TPassOn& passOn) {
  TsCommonData& data = *SkinData();
  // The command counts as the dialog's own only when lParam carries its own manager; a zero lParam
  // never does.
  const bool own = message.LParam != 0 && reinterpret_cast<TsSkinManager*>(message.LParam) == SkinManager();
  switch (SkinCommandCode(message.WParam)) {
    case SMC_SKIN_SET:
      // After its own manager changes the skin, the indexes, caption button images, picture and
      // region are renewed; answering false lets the base handler act on the command too.
      if (!own) return false;
      data.UpdateIndexes();
      frame_.ReadButtonImages();
      data.MarkPictureStale();
      frame_.MarkRegionDirty();
      return false;
    case SMC_GET_CACHE:
      // An unskinned dialog answers the command but leaves Shared().ParentImage as it was.
      if (!Skinned()) return true;
      frame_.EnsurePicture();
      if (data.CacheBmp() != nullptr && data.CacheBmp()->Handle() != nullptr) {
        // The client area's offset goes along with the pixels, so a control can find its own place
        // in the dialog's picture.
        const POINT offset = ClientOffset(Window());
        Shared().ParentImage = TacParentImage{PixelsOfDibSection(data.CacheBmp()->Handle()), offset.x, offset.y, true};
      }
      return true;
    case SMC_SET_UPDATING:
      // Only a flag of exactly 1 starts the parent's update, and any other value ends it.
      parentUpdating_ = SkinCommandFlag(message.WParam) == 1;
      if (parentUpdating_) data.MarkPictureStale();
      return false;
    case SMC_GET_BG_CHANGED:
      // The command is passed on first, and its answer is then replaced by the dialog's own: 1
      // while its picture is stale or its parent is updating.
      passOn(message);
      message.LParam = data.PictureStale() || parentUpdating_ ? 1 : 0;
      message.Result = message.LParam;
      return true;
    case SMC_GET_BG_KIND: {
      const TsGeneralData* section = data.Section();
      // The answer is 1 when the section has any gradient or image share; it is 0 for a plain
      // colour (0 + 0) or when there is no section.
      message.LParam = section != nullptr && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      message.Result = message.LParam;
      return true;
    }
    case SMC_GET_COLOR:
      // With no section, BackFillColor keeps its old value, yet the command still answers 1.
      if (const TsGeneralData* section = data.Section()) Shared().BackFillColor = ColorToRGB(section->HotColor);
      message.Result = 1;
      return true;
    case SMC_GET_CLIENT_OFFSET: {
      const POINT offset = ClientOffset(Window());
      // MAKELONG puts x in the low word and y in the high word, so an offset of (3, 26) gives
      // 0x001A0003.
      message.Result = MAKELONG(offset.x, offset.y);
      return true;
    }
    case kRescanChildren:
      ScanChildren();
      return false;
    default:
      return false;
  }
}

void TacDialogWnd::CtlColorDialog(TMessage& message) {
  // One brush for the dialog's life: a new one per message would leak one per message.
  if (!dialogBrush_) {
    const TsSkinManager* manager = SkinManager();
    // The skin's global colour is used only when the skin has a GLOBALINFO section; otherwise the
    // button-face colour is used.
    const bool global = manager != nullptr && manager->GetSkinIndex("GLOBALINFO") >= 0;
    dialogBrush_.reset(CreateSolidBrush(ColorToRGB(global ? manager->GetGlobalColor() : clBtnFace)));
  }
  message.Result = reinterpret_cast<LRESULT>(dialogBrush_.get());
}

void TacDialogWnd::WithoutSystemDrawing(TMessage& message, const TPassOn& passOn) {
  {
    TRedrawOff redrawOff(Window());
    // Redrawing comes back on when redrawOff leaves the block, which happens before the frame is
    // repainted below.
    passOn(message);
    // A nonzero wParam means the dialog is becoming active.
    if (message.Msg == WM_NCACTIVATE) frame_.SetActive(message.WParam != 0);
  }
  // If the handler was detached during the pass-on, nothing more is painted.
  if (Detached()) return;
  if (message.Msg == WM_SETTEXT) ReadCaption();
  RepaintFrame();
}

void TacDialogWnd::ControlsChanged(TMessage& message, const TPassOn& passOn) {
  {
    TRedrawOff redrawOff(Window());
    // The base handler and the new children's handlers both run with redrawing off; one redraw
    // then erases and repaints the frame and the client together.
    TacScrollWnd::SkinnedWndProc(message, passOn);
    if (Detached()) return;
    ScanChildren();
  }
  RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void TacDialogWnd::Activated(TMessage& message, const TPassOn& passOn) {
  passOn(message);
  // Both WA_ACTIVE and WA_CLICKACTIVE count as active.
  const bool active = LOWORD(message.WParam) != WA_INACTIVE;
  if (active != frame_.Active()) {
    frame_.SetActive(active);
    RedrawWindow(Window(), nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_INVALIDATE);
  }
  // The system menu is updated on every activation, whether or not the active state changed.
  frame_.SystemMenu().UpdateItems();
}

// The dialog answers the skin commands meant for it whenever its manager's skin is active, also
// while its own section is missing.
void TacDialogWnd::UnskinnedWndProc(TMessage& message, const TPassOn& passOn) {
  if (message.Msg == SM_SKINCMD && ManagerActive() && HandleSkinCommand(message, passOn)) return;
  TacScrollWnd::UnskinnedWndProc(message, passOn);
}

void TacDialogWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  if (message.Msg == SM_SKINCMD) {
    // A command the dialog does not answer goes to the scroll handler; either way, the message
    // goes no further.
    if (!HandleSkinCommand(message, passOn)) TacScrollWnd::SkinnedWndProc(message, passOn);
    return;
  }
  // The frame sees mouse messages first, and those it takes go no further.
  if (frame_.HandleMouse(message, passOn)) return;
  const bool visible = IsWindowVisible(Window()) != FALSE;
  switch (message.Msg) {
    case WM_NCPAINT:
      // A hidden dialog's paint messages are left to the base handler.
      if (!visible) break;
      PaintFrame();
      message.Result = 0;
      return;
    case WM_PAINT:
      if (!visible) break;
      PaintClient(message, passOn);
      return;
    case WM_ERASEBKGND:
      // Only in dialog mode 3, and only when wParam carries a context, are the own-painted parts
      // erased; otherwise the erase is reported as done with nothing drawn.
      if (provider_.DialogMode == 3 && message.WParam != 0) {
        EraseOwnPaintedParts(message, passOn);
        return;
      }
      message.Result = 1;
      return;
    case WM_ACTIVATE:
      if (!visible) break;
      Activated(message, passOn);
      return;
    case WM_NCACTIVATE:
    case WM_SETTEXT:
    case WM_ENABLE:
      if (visible) {
        WithoutSystemDrawing(message, passOn);
        return;
      }
      // Shown later, the dialog must not show the picture made before.
      if (message.Msg != WM_NCACTIVATE) SkinData()->MarkPictureStale();
      break;
    case WM_GETDLGCODE:
      // Answering 0 means the dialog asks for no keys of its own.
      message.Result = 0;
      return;
    case kControlsChanged:
      ControlsChanged(message, passOn);
      return;
    case WM_SIZE:
      // A size change makes both the picture and the region stale, and the base handler still gets
      // the message.
      SkinData()->MarkPictureStale();
      frame_.MarkRegionDirty();
      break;
    case WM_WINDOWPOSCHANGED:
      // Setting the region tells of a changed position too; only a new size changes the picture.
      if ((reinterpret_cast<const WINDOWPOS*>(message.LParam)->flags & SWP_NOSIZE) == 0) {
        SkinData()->MarkPictureStale();
        frame_.MarkRegionDirty();
      }
      break;
    case WM_CTLCOLORDLG:
      CtlColorDialog(message);
      return;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
      // Owner-drawn static items get a transparent background mode, so their text lies over the
      // skinned background; the message then goes on.
      if (item != nullptr && item->CtlType == ODT_STATIC) SetBkMode(item->hDC, TRANSPARENT);
      break;
    }
    case WM_SYSCOMMAND: {
      passOn(message);
      // The system uses the low four bits of wParam, so they are masked off before the command is
      // compared.
      const WPARAM command = message.WParam & 0xFFF0;
      // The command may have destroyed the dialog, for example SC_CLOSE.
      if (!IsWindow(Window())) return;
      // After a change of size state, the menu items follow it and the hot caption button is set
      // to 0.
      if (command == SC_MAXIMIZE || command == SC_RESTORE || command == SC_MINIMIZE) {
        frame_.SystemMenu().UpdateItems();
        frame_.SetHotButton(0);
      }
      return;
    }
    default:
      break;
  }
  TacScrollWnd::SkinnedWndProc(message, passOn);
}

}  // namespace sundrel
