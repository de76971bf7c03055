/*
 * Extends the scroll handler's skinned routine. A refresh from the handler's own manager also
 * repaints the visible frame, a size change marks the picture stale, and WM_SETCURSOR goes
 * straight to the window. Once the base has run, size and scroll messages refresh the bars and
 * enabling changes repaint the frame.
 */
#include "skinning/handlers/ac_base_wnd.h"

#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"

namespace sundrel {

void TacBaseWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const UINT msg = message.Msg;
  switch (msg) {
    case SM_SKINCMD:
      if (SkinCommandCode(message.WParam) == SMC_REFRESH && message.LParam == reinterpret_cast<LPARAM>(SkinManager())) {
        TacScrollWnd::SkinnedWndProc(message, passOn);
        if (!Detached() && IsWindowVisible(Window())) SendMessageW(Window(), WM_NCPAINT, 0, 0);
        return;
      }
      if (SkinCommandCode(message.WParam) == SMC_PREPARE_CACHE) PrepareBackground(false);
      break;
    case WM_SIZE:
      SkinData()->MarkPictureStale();
      break;
    case WM_SETCURSOR:
      passOn(message);
      return;
    default:
      break;
  }
  TacScrollWnd::SkinnedWndProc(message, passOn);
  // The base's handling may have let go of the window, in which case nothing more is done.
  if (Detached()) return;
  switch (msg) {
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (!DeliveringScroll()) RefreshBars(true);
      return;
    case WM_ENABLE:
    case CM_ENABLEDCHANGED:
      if (IsWindowVisible(Window())) SendMessageW(Window(), WM_NCPAINT, 0, 0);
      return;
    default:
      return;
  }
}

}  // namespace sundrel
