/*
 * Skins a system edit control. The system paints the client area in the section's colours, while
 * the window frame is painted from the cache picture. Messages pass through the plain-fill hook,
 * then the skin data, then WndProc. WndProc stops this edit's skin commands in HandleSkinCommand
 * and sends painting messages to PaintFrame and Print. After the inherited handling, AfterMessage
 * marks the picture stale and redraws the frame when focus, hover, text, state or size change.
 * Until the edit is Ready and skinned, messages go straight to TEdit.
 */
#include "controls/s_edit.h"

#include "base/handles_win32.h"
#include "controls/control_kinds.h"
#include "controls/control_skin.h"
#include "controls/skin_utilities.h"
#include "controls/skinned_text.h"
#include "paint/dc_paint_win32.h"
#include "paint/dib_pixels_win32.h"

namespace sundrel {

TsEdit::TsEdit(TComponent* owner) : TEdit(owner), skinData_(this, true), boundLabel_(this, &skinData_) {
  skinData_.ControlKind = kKindEdit;
  skinHook_ = skinData_.PlugInto(MessageHooks());
  // Ahead of the skin data: the edit's fill counts as plain, whatever its section holds, because
  // the system paints the client area in one colour.
  plainFillHook_ = MessageHooks().Add([this](TMessage& message, const TPassOn& passOn) {
    // The message is answered without calling passOn, so the skin data never computes its own
    // answer.
    if (message.Msg == SM_SKINCMD && SkinCommandCode(message.WParam) == SMC_GET_BG_KIND) {
      message.LParam = 0;
      message.Result = 0;
      return;
    }
    passOn(message);
  });
  // Picks the edit's default section and indexes at construction; the overridden Loaded resolves
  // them again after loading.
  skinData_.Loaded();
}

TsEdit::~TsEdit() = default;

void TsEdit::Loaded() {
  TEdit::Loaded();
  skinData_.Loaded();
}

void TsEdit::SetDisabledKind(TsDisabledKind kind) {
  if (kind == disabledKind_) return;
  disabledKind_ = kind;
  skinData_.Invalidate();
}

bool TsEdit::Ready() {
  // Skinned handling starts only when a window exists, it has a parent and the edit is neither
  // loading nor being destroyed.
  return HandleAllocated() && Parent() != nullptr && !IsLoading() && !IsDestroying();
}

int TsEdit::FrameWidth() {
  const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
  const LONG exStyle = GetWindowLongW(Handle(), GWL_EXSTYLE);
  // A client edge counts as 2 pixels and a plain border as 1; a client edge wins when both are
  // set.
  if ((exStyle & WS_EX_CLIENTEDGE) != 0) return 2;
  return (style & WS_BORDER) != 0 ? 1 : 0;
}

void TsEdit::BuildCache() {
  skinData_.PrepareCache();
  TBitmap& cache = *skinData_.CacheBmp();
  const TacParentImage parent = skinData_.GetParentImage();
  const int state = skinData_.CurrentState();
  PaintControlSkin(skinData_, parent, true, true, cache, TPoint{Left(), Top()}, TRect{0, 0, Width(), Height()}, state);
  // Before the window exists its style cannot be read, so a 2-pixel frame is assumed; at 100 x 24
  // the text rectangle is (3, 3, 98, 22).
  const int frame = HandleAllocated() ? FrameWidth() : 2;
  const RECT textRect{frame + 1, frame + 1, Width() - frame, Height() - frame};
  DrawSkinnedText(cache.Canvas(), Text(), true, state != 0, skinData_, DT_SINGLELINE | DT_NOPREFIX, textRect);
  if (!Enabled()) {
    // Pending GDI drawing of the text is flushed before the pixels are changed directly.
    GdiFlush();
    PaintDisabledLook(PixelsOfDibSection(cache.Handle()), disabledKind_, Color(), TPoint{Left(), Top()}, parent);
  }
  skinData_.MarkPictureCurrent();
}

void TsEdit::ChooseColors() {
  const TsGeneralData* section = skinData_.Section();
  if (section == nullptr) return;
  // Hot colours apply while the edit is focused or under the mouse, where CurrentState gives 1.
  const bool hot = skinData_.CurrentState() == 1;
  const TColor color = hot ? section->HotColor : section->Color;
  const TColor fontColor = hot ? section->HotFontColor[0] : section->FontColor[0];
  // Each colour is compared first, so an unchanged value is not assigned again on every paint.
  if (!skinData_.CustomColor() && Color() != color) SetColor(color);
  if (!skinData_.CustomFont() && Font().Color() != fontColor) Font().SetColor(fontColor);
}

void TsEdit::CopyFrame(HDC dc) {
  TBitmap& cache = *skinData_.CacheBmp();
  CopyFrameStrips(dc, 0, 0, Width(), Height(), cache.Canvas().Handle(), 0, 0, FrameWidth());
}

void TsEdit::PaintFrame() {
  // Whether to wait is worked out again on each paint; while waiting, the frame is left unpainted.
  skinData_.SetPaintDeferred(skinData_.MustRebuild());
  if (skinData_.PaintDeferred()) return;
  if (skinData_.PictureStale()) BuildCache();
  RepairCorners(skinData_, 0);
  WholeWindowDC dc(Handle());
  CopyFrame(dc.get());
}

void TsEdit::RepaintFrame() {
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void TsEdit::Print(TMessage& message) {
  HDC dc = reinterpret_cast<HDC>(message.WParam);
  // Printing ignores any wait and always rebuilds, so a print shows a current picture.
  skinData_.SetPaintDeferred(false);
  BuildCache();
  RepairCorners(skinData_, 0);
  CopyFrame(dc);
  // When the picture can be trusted the whole cache is copied; the client is then printed over it,
  // shifted by the frame width and clipped to the client size.
  if (!skinData_.MustRebuild()) {
    if (skinData_.PictureStale() && !skinData_.ParentTransparent) BuildCache();
    BitBlt(dc, 0, 0, Width(), Height(), skinData_.CacheBmp()->Canvas().Handle(), 0, 0, SRCCOPY);
  }
  const int frame = FrameWidth();
  SavedDC saved(dc);
  OffsetViewportOrgEx(dc, frame, frame, nullptr);
  IntersectClipRect(dc, 0, 0, ClientWidth(), ClientHeight());
  TMessage client{WM_PRINTCLIENT, message.WParam, PRF_CLIENT};
  // WM_PRINTCLIENT is offered to the skin data first, then to the default handler.
  if (!skinData_.HandleMessage(client)) DefaultHandler(client);
}

bool TsEdit::HandleSkinCommand(TMessage& message) {
  // The hook chain has already let the skin data handle these commands; returning true only keeps
  // them from TEdit and AfterMessage.
  const bool own = skinData_.IsOwnManager(message.LParam);
  switch (SkinCommandCode(message.WParam)) {
    case SMC_SKIN_SET:
    case SMC_SKIN_REMOVED:
      return own;
    case SMC_REFRESH:
      if (!own) return false;
      if (CanRepaint(this)) {
        Invalidate();
        RepaintFrame();
      }
      return true;
    default:
      return false;
  }
}

void TsEdit::AfterMessage(const TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      // A new size needs the frame redrawn from a cache of the new size.
      RepaintFrame();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_EXIT:
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // Leaving the edit clears both focus and hover, even if the mouse is still over it.
      if (message.Msg == WM_KILLFOCUS || message.Msg == CM_EXIT) {
        skinData_.Focused = false;
        skinData_.Hot = false;
      }
      // The frame shows the state too: the hot picture while focused or under the mouse.
      skinData_.MarkPictureStale();
      if (Visible()) {
        Invalidate();
        RepaintFrame();
      }
      return;
    case WM_SETTEXT:
    case WM_SETFONT:
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
      if (IsLoading()) return;
      skinData_.Invalidate();
      RepaintFrame();
      return;
    case SM_SKINCMD:
      // A parent that has finished rebuilding lets a waiting edit paint its client and frame
      // again.
      if (SkinCommandCode(message.WParam) == SMC_PARENT_UPDATED && skinData_.MustRebuild()) {
        skinData_.SetPaintDeferred(false);
        Invalidate();
        RepaintFrame();
      } else if (SkinCommandCode(message.WParam) == SMC_SET_PARENT_TRANSPARENT && skinData_.ParentTransparent) {
        // A newly see-through edit is rebuilt at once from the parent's picture.
        BuildCache();
      }
      return;
    default:
      return;
  }
}

void TsEdit::WndProc(TMessage& message) {
  if (message.Msg == SM_SKINCMD && HandleSkinCommand(message)) return;
  if (!Ready() || !skinData_.IsSkinned()) {
    TEdit::WndProc(message);
    boundLabel_.FollowOwner(message);
    return;
  }
  switch (message.Msg) {
    case WM_PAINT:
      skinData_.SetPaintDeferred(skinData_.MustRebuild());
      if (skinData_.PaintDeferred()) {
        // Validating the window keeps the system from sending WM_PAINT again at once while
        // painting waits.
        ValidateRect(Handle(), nullptr);
        return;
      }
      // The colours are chosen before the system paints, so the client shows the current state.
      ChooseColors();
      TEdit::WndProc(message);
      return;
    case WM_NCPAINT:
      PaintFrame();
      return;
    case WM_PRINT:
      Print(message);
      return;
    case WM_ERASEBKGND:
      // The system edit fills its client area in the edit's colour as it paints.
      message.Result = 1;
      return;
    case CN_BASE + WM_DRAWITEM:
      return;
    case CM_COLORCHANGED:
      // Only a custom colour changes the picture here; a colour taken from the section leaves it
      // as it is.
      if (skinData_.CustomColor()) skinData_.MarkPictureStale();
      break;
    default:
      break;
  }
  TEdit::WndProc(message);
  AfterMessage(message);
  boundLabel_.FollowOwner(message);
}

}  // namespace sundrel
