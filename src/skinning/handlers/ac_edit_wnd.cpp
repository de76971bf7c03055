/*
 * TacEditWnd skins the border and scroll bars of an edit field, list box or combo list.
 * SkinnedWndProc first lets HandleEditMessage answer skin commands, frame paints and printing. It
 * passes everything else to TacBaseWnd and then lets AfterEditMessage refresh the bars after
 * messages that may have moved them. ApplySkinParams puts the section's background and font
 * colours on the owner control (or in OwnColor when there is none), and SaveNativeParams and
 * RestoreNativeParams keep and give back the control's own colours. Painting waits while the
 * shared PaintDeferred flag is set; otherwise a stale cache is rebuilt and its border ring copied
 * onto the window frame.
 */
#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "framework/application.h"
#include "paint/dc_paint_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/handlers/ac_base_wnd.h"

namespace sundrel {

namespace {

// A rich edit's character format change, which repaints it: not while its parent is updating.
constexpr UINT kRichEditSetCharFormat = WM_USER + 68;

}  // namespace

TacEditWnd::~TacEditWnd() {
  Retire();
}

// Runs only with an owner control; without one the clFuchsia markers stay, and RestoreNativeParams
// then leaves both colours alone.
void TacEditWnd::SaveNativeParams() {
  if (const TControl* control = OwnerControl()) {
    SavedColor = control->Color();
    SavedFontColor = control->Font().Color();
  }
}

void TacEditWnd::RestoreNativeParams() {
  // SWP_FRAMECHANGED makes the window recalculate and redraw its non-client area while keeping its
  // position, size and z-order.
  SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  TControl* control = OwnerControl();
  // A control that is being destroyed gets no colours back.
  if (control == nullptr || control->IsDestroying()) return;
  if (SavedColor != clFuchsia) control->SetColor(SavedColor);
  if (SavedFontColor != clFuchsia) control->Font().SetColor(SavedFontColor);
}

void TacEditWnd::ApplySkinParams() {
  // StyleGuard stays set across the base step and both colour changes below, and is cleared only
  // at the very end.
  StyleGuard = true;
  TacBaseWnd::ApplySkinParams();
  TsCommonData& data = *SkinData();
  const TsGeneralData* section = data.Section();
  if (TControl* control = OwnerControl()) {
    if (section != nullptr && !data.CustomColor()) {
      TWinControl* parent = control->Parent();
      // A transparent section takes the parent's colour; with no transparency, or with no parent,
      // the section's own Color is used.
      const TColor color = section->Transparency > 0 && parent != nullptr ? GetParentColor(parent) : section->Color;
      if (control->Color() != color) control->SetColor(color);
    }
    // HotFontColor[0] becomes the font colour unless the skin data holds a custom font.
    if (section != nullptr && !data.CustomFont() && control->Font().Color() != section->HotFontColor[0]) {
      // The colour change must not repaint in the middle of painting.
      const bool deferred = data.PaintDeferred();
      // The previous deferral is put back afterwards, so a caller that had already deferred
      // painting stays deferred.
      data.SetPaintDeferred(true);
      control->Font().SetColor(section->HotFontColor[0]);
      data.SetPaintDeferred(deferred);
    }
  } else {
    // Without an owner control the colour goes to OwnColor instead; a dialog, or a missing
    // section, gets clWindow.
    OwnColor = ForDialog() || section == nullptr ? clWindow : section->Color;
    OwnFocusColor = 0;
  }
  // The colours may have changed, so the cached picture is rebuilt at the next paint.
  data.MarkPictureStale();
  StyleGuard = false;
}

bool TacEditWnd::WaitsForParent() {
  TsCommonData& data = *SkinData();
  // The flag is recomputed from MustRebuild on every call, so it clears itself once the parent has
  // finished updating; HandleEditMessage and the tree view read the same flag.
  data.SetPaintDeferred(data.MustRebuild());
  return data.PaintDeferred();
}

void TacEditWnd::PaintFrame(int ringWidth, bool cornerPixels) {
  UpdateGeometry();
  if (WaitsForParent()) return;
  TsCommonData& data = *SkinData();
  // A stale picture is rebuilt once here; the section's corner pixels are added only when the
  // caller asks (WM_NCPAINT does).
  if (data.PictureStale()) {
    ApplySkinParamsOnce();
    PrepareBackground(ForDialog());
    if (cornerPixels) PaintCornerPixels(0);
  }
  TBitmap* cache = data.CacheBmp();
  // Without a cache bitmap that has a handle there is nothing to copy, and the frame stays as it
  // is.
  if (cache == nullptr || cache->Handle() == nullptr) return;
  // A whole-window DC reaches the non-client frame; SavedDC gives the DC its state back when the
  // scope ends.
  WholeWindowDC dc(Window());
  const SavedDC saved(dc.get());
  // The strips come from the same coordinates in the cache, so the window's outer ringWidth pixels
  // match the skinned picture.
  CopyFrameStrips(dc.get(), 0, 0, Size().cx, Size().cy, cache->Canvas().Handle(), 0, 0, ringWidth);
  // The bars are painted after the ring so that they lie on top of it.
  PaintBars(dc.get());
}

void TacEditWnd::Print(TMessage& message, const TPassOn& passOn) {
  HDC dc = reinterpret_cast<HDC>(message.WParam);
  TsCommonData& data = *SkinData();
  // WM_PRINT must always produce a picture, so deferral is cleared and a fresh background is built
  // regardless of the parent's state.
  data.SetPaintDeferred(false);
  data.MarkPictureStale();
  ApplySkinParamsOnce();
  UpdateGeometry();
  PrepareBackground(ForDialog());
  if (!ForDialog()) PaintCornerPixels(0);
  if (TBitmap* cache = data.CacheBmp(); cache != nullptr && cache->Handle() != nullptr) {
    CopyFrameStrips(dc, 0, 0, Size().cx, Size().cy, cache->Canvas().Handle(), 0, 0, Edges.Left);
  }
  PaintBars(dc);
  {
    const SavedDC saved(dc);
    // Edges.Left is used for both offsets, so the frame counts as equally wide on all sides. The
    // clip leaves out the bars: for example a 120x80 window with edge 2 and a visible 17-pixel
    // vertical bar gets a 99x76 client clip.
    OffsetViewportOrgEx(dc, Edges.Left, Edges.Left, nullptr);
    const int width = Size().cx - 2 * Edges.Left - (VertBar()->Visible ? VertBar()->PlainThickness() : 0);
    const int height = Size().cy - 2 * Edges.Left - (HorzBar()->Visible ? HorzBar()->PlainThickness() : 0);
    IntersectClipRect(dc, 0, 0, width, height);
    // The three requests carry the caller's DC in WParam, so the control draws its client area
    // into it.
    SendMessageW(Window(), WM_ERASEBKGND, message.WParam, 0);
    SendMessageW(Window(), WM_PAINT, message.WParam, 0);
    SendMessageW(Window(), WM_PRINTCLIENT, message.WParam, PRF_CLIENT | PRF_ERASEBKGND);
  }
  // The base is skipped if the handler became detached during the sends above.
  if (!Detached()) TacBaseWnd::SkinnedWndProc(message, passOn);
}

bool TacEditWnd::HandleEditMessage(TMessage& message, const TPassOn& passOn) {
  switch (message.Msg) {
    case SM_SKINCMD:
      switch (SkinCommandCode(message.WParam)) {
        case SMC_REFRESH:
          // Only a refresh from this handler's own skin manager reapplies the parameters; it
          // answers false so the base still sees the command.
          if (message.LParam == reinterpret_cast<LPARAM>(SkinManager())) ApplySkinParams();
          return false;
        case SMC_IS_SKINNED:
          message.LParam = 1;
          message.Result = 1;
          return true;
        case SMC_PREPARE_CACHE:
          PrepareBackground(ForDialog());
          PaintCornerPixels(0);
          return true;
        case SMC_GET_SKIN_INDEX:
          // The index is answered plus one; for example, SkinIndex 0 answers 1.
          message.Result = SkinData()->SkinIndex + 1;
          return true;
        case SMC_GET_APPLICATION:
          message.Result = reinterpret_cast<LRESULT>(Application);
          return true;
        default:
          return false;
      }
    case WM_PAINT:
    case WM_ERASEBKGND:
      // A hidden window's paint goes on to the base untouched.
      if (!IsWindowVisible(Window())) return false;
      if (WaitsForParent()) {
        // Validating the window stops the system from resending WM_PAINT while painting waits; an
        // erase is simply swallowed.
        if (message.Msg == WM_PAINT) ValidateRect(Window(), nullptr);
        return true;
      }
      ApplySkinParamsOnce();
      return false;
    case WM_NCPAINT:
      // The native frame is never drawn: the message is always consumed, and a hidden window gets
      // no frame at all.
      if (IsWindowVisible(Window())) PaintFrame(Edges.Left, true);
      return true;
    case WM_PRINT:
      Print(message, passOn);
      return true;
    case kRichEditSetCharFormat:
      // The format change is swallowed only while painting is deferred.
      return SkinData()->PaintDeferred();
    default:
      return false;
  }
}

void TacEditWnd::AfterEditMessage(UINT msg) {
  switch (msg) {
    case WM_SIZE:
      // After a resize the ring is repainted at once, since its position has changed.
      if (IsWindowVisible(Window())) SendMessageW(Window(), WM_NCPAINT, 0, 0);
      return;
    case EM_REPLACESEL:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_SETTOPINDEX:
      // New text or items can change the bar ranges.
      RefreshBars(true);
      return;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case CN_KEYDOWN:
      // Skipped while the handler's own scroll requests are being delivered.
      if (!DeliveringScroll()) RefreshBars(true);
      return;
    case WM_MOUSEMOVE:
      TrackHover();
      return;
    default:
      return;
  }
}

void TacEditWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  // AfterEditMessage and the list-box check use the message number as it arrived.
  const UINT msg = message.Msg;
  if (HandleEditMessage(message, passOn)) return;
  TacBaseWnd::SkinnedWndProc(message, passOn);
  // A detached handler has no window left to update.
  if (Detached()) return;
  AfterEditMessage(msg);
  // A list box that changes its bar (selecting, deleting) draws the native one straight into its
  // frame, without a frame paint: ours goes back on top whenever the bar changed.
  if (msg >= LB_ADDSTRING && msg < LB_MSGMAX && !DeliveringScroll() && BarsChanged()) RefreshBars(true);
}

}  // namespace sundrel
