/*
 * Paints a dialog push button into the skin data's cache bitmap and then shows that cache on the
 * window. SkinnedWndProc routes the messages: hover commands and state changes mark the picture
 * stale and repaint, paint and print messages go to Paint, and erase and frame messages are
 * swallowed. Paint either defers, when no DC is given and a rebuild is pending, or rebuilds the
 * cache through PrepareCache. The caption geometry flows from MaxCaptionWidth through CaptionSize
 * to CaptionRect, each of them virtual.
 */
#include "skinning/dialog_controls/ac_btn_wnd.h"

#include <algorithm>

#include "base/handles_win32.h"
#include "base/utf.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

// The order decides ties: a pressed button reports 2 even when disabled, and an enabled default
// button reports 1 even without focus or hover.
int TacBtnWnd::CurrentState() const {
  const HWND window = Window();
  if (HasButtonState(window, BST_PUSHED)) return 2;
  if (!IsWindowEnabled(window)) return 0;
  if (GetFocus() == window || IsHoveredControl(window)) return 1;
  return (GetWindowLongW(window, GWL_STYLE) & BS_DEFPUSHBUTTON) != 0 ? 1 : 0;
}

UINT TacBtnWnd::TextFlags() const {
  const bool multiline = (GetWindowLongW(Window(), GWL_STYLE) & BS_MULTILINE) != 0;
  return DT_EXPANDTABS | DT_CENTER | (multiline ? DT_WORDBREAK : 0);
}

// For example, a 75-pixel button with a 16-pixel glyph leaves 75 - 2 - 18 = 57 pixels. Without a
// glyph it leaves 73, and an empty caption gives 0.
int TacBtnWnd::MaxCaptionWidth() const {
  if (Caption().empty()) return 0;
  const SIZE glyph = GlyphSize();
  return Size().cx - 2 - (glyph.cx > 0 ? glyph.cx + 2 : 0);
}

// Measured with DT_CALCRECT, the same flags used for drawing and the window's font on a memory DC.
// With DT_WORDBREAK the width limit wraps the text, and the height grows by a line for each wrap.
SIZE TacBtnWnd::CaptionSize() {
  RECT r{0, 0, MaxCaptionWidth(), 0};
  const UniqueDC measure(CreateCompatibleDC(nullptr));
  const SelectObjectGuard font(measure.get(), WindowFont(Window()));
  const std::wstring text = ToWide(Caption());
  DrawTextW(measure.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | TextFlags());
  return SIZE{r.right - r.left, r.bottom - r.top};
}

RECT TacBtnWnd::CaptionRect() {
  const SIZE text = CaptionSize();
  // A caption wider than the button starts left of it by half the difference, rounded to zero.
  RECT r{(Size().cx - text.cx) / 2, (Size().cy - text.cy) / 2, 0, 0};
  // For example, a 75 x 23 button with a 40 x 13 caption gives the rectangle (17, 5, 58, 18).
  r.right = r.left + text.cx + 1;
  r.bottom = r.top + text.cy;
  // A pressed caption moves one pixel right and down.
  if (HasButtonState(Window(), BST_PUSHED)) OffsetRect(&r, 1, 1);
  return r;
}

void TacBtnWnd::DrawCaptionText(const RECT& r, UINT flags) {
  DrawCaptionInCache(*this, WindowFont(Window()), Caption(), flags, r, CurrentState() != 0);
}

void TacBtnWnd::DrawCaption() {
  const RECT r = CaptionRect();
  DrawCaptionText(r, TextFlags());
  const TsGeneralData* section = SkinData()->Section();
  // The focus rectangle is drawn only for a non-empty caption, an existing section that shows
  // focus, an enabled button and the BST_FOCUS state.
  if (Caption().empty() || section == nullptr || !section->ShowFocus || !IsWindowEnabled(Window()) ||
      !HasButtonState(Window(), BST_FOCUS)) {
    return;
  }
  RECT focus = r;
  InflateRect(&focus, 1, 1);
  DrawFocusRect(SkinData()->CacheBmp()->Canvas().Handle(), &focus);
}

void TacBtnWnd::PrepareCache() {
  const int state = CurrentState();
  // When the state background cannot be painted nothing else is drawn, and the picture stays
  // marked stale.
  if (!PaintStateBackground(*this, state)) return;
  PaintCornerPixels(state);
  DrawCaption();
  DrawGlyph();
  PaintDisabledWhenNeeded(*this);
  SkinData()->MarkPictureCurrent();
}

void TacBtnWnd::Paint(HDC given) {
  UpdateGeometry();
  TsCommonData& data = *SkinData();
  // Painting is deferred only when the system paints with no DC of its own while the cache must be
  // rebuilt.
  data.SetPaintDeferred(given == nullptr && data.MustRebuild());
  if (data.PaintDeferred()) {
    // The paint is ended on this path too: a paint never ended keeps the system's context.
    const PaintScope paint(Window());
    return;
  }
  // Any paint that is not deferred rebuilds the whole cache before showing it.
  data.MarkPictureStale();
  PrepareCache();
  ShowCache(*this, given);
}

void TacBtnWnd::SetHover(bool hot) {
  // A repeated enter or leave with the same hot state causes no repaint.
  if (SkinData()->Hot == hot) return;
  SkinData()->Hot = hot;
  SkinData()->MarkPictureStale();
  RepaintNow();
}

void TacBtnWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const HWND window = Window();
  switch (message.Msg) {
    case SM_SKINCMD:
      if (SkinCommandCode(message.WParam) == SMC_MOUSE_ENTER) {
        SetHover(true);
        return;
      }
      if (SkinCommandCode(message.WParam) == SMC_MOUSE_LEAVE) {
        SetHover(false);
        return;
      }
      break;
    case WM_MOVE:
      // With a transparent section, or a hot-transparent one while hot, a move changes what shows
      // through. The native move is handled first, and then the picture is rebuilt.
      if (const TsGeneralData* section = SkinData()->Section();
          section != nullptr && (section->Transparency > 0 || (section->HotTransparency > 0 && SkinData()->Hot))) {
        passOn(message);
        SkinData()->MarkPictureStale();
        RepaintNow();
        return;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // A disabled button's focus messages go to the base handler unchanged.
      if (!IsWindowEnabled(window)) break;
      SkinData()->Focused = message.Msg == WM_SETFOCUS;
      PassOnRedrawGuarded(*this, message, passOn);
      return;
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE:
    case BM_SETSTYLE:
      // A hidden button's messages go to the base handler unchanged.
      if (!IsWindowVisible(window)) break;
      PassOnRedrawGuarded(*this, message, passOn);
      // The caption is read after the native control has stored the new text.
      if (message.Msg == WM_SETTEXT) ReadCaption();
      return;
    case WM_PAINT:
      ApplySkinParamsOnce();
      Paint(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_PRINT:
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_UPDATEUISTATE:
      // These are answered without passing them on, so the native button draws nothing over the
      // skinned picture.
      message.Result = 1;
      return;
    default:
      break;
  }
  // The message is kept before the base handler runs, since that handler gets the message by
  // reference.
  const UINT msg = message.Msg;
  TacMainWnd::SkinnedWndProc(message, passOn);
  if (msg == WM_MOUSEMOVE && !Detached() && IsWindowEnabled(window)) {
    POINT cursor{};
    GetCursorPos(&cursor);
    RECT r{};
    GetWindowRect(window, &r);
    // Once the cursor is outside the button's window rectangle, the manager stops holding this
    // button as its active control.
    if (!PtInRect(&r, cursor)) {
      if (TsSkinManager* manager = DefaultManager(); manager != nullptr && manager->ActiveControl() == window) {
        manager->SetActiveControl(nullptr);
      }
    }
  }
}

}  // namespace sundrel
