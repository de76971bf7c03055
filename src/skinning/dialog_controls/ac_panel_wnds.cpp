/*
 * Handlers for two background-only dialog windows that both rebuild their skin section in the
 * cache through PrepareOwnBackground before showing it. The transparent panel paints from
 * WM_ERASEBKGND with its visible children clipped out, and the size grip paints from WM_PAINT.
 * Both swallow WM_NCPAINT and pass every other message to TacMainWnd.
 */
#include "skinning/dialog_controls/ac_panel_wnds.h"

#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

namespace {

// The section over the parent's picture, made anew in the cache.
void PrepareOwnBackground(TacMainWnd& handler) {
  // Geometry is read before the cache command, so the section is laid out for the current size and
  // place in the parent.
  handler.UpdateGeometry();
  handler.SkinData()->MarkPictureStale();
  SendSkinCommand(handler.Window(), SMC_PREPARE_CACHE);
}

}  // namespace

void TacTransPanelWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  switch (message.Msg) {
    case WM_ERASEBKGND: {
      PrepareOwnBackground(*this);
      const WindowDC dc(Window());
      const SavedDC saved(dc.get());
      // The children paint themselves: painting under them would only flicker.
      for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT r{};
        GetWindowRect(child, &r);
        // Child rectangles come in screen coordinates; mapping both corners (two POINTs) into the
        // panel gives the rectangle to exclude.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc.get(), r.left, r.top, r.right, r.bottom);
      }
      CopyCacheToDC(*this, dc.get());
      // A nonzero result tells the system the background has been erased.
      message.Result = 1;
      return;
    }
    case WM_NCPAINT:
      return;
    default:
      TacMainWnd::SkinnedWndProc(message, passOn);
  }
}

void TacSizerWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  switch (message.Msg) {
    case WM_PAINT:
      PrepareOwnBackground(*this);
      ShowCache(*this, reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return;
    case WM_NCHITTEST:
      TacMainWnd::SkinnedWndProc(message, passOn);
      // The base handler runs first, then its hit-test answer is overridden so the whole grip
      // counts as the bottom-right sizing corner.
      message.Result = HTBOTTOMRIGHT;
      // Over an enabled grip the manager's active control is cleared; a missing default manager
      // skips this.
      if (TsSkinManager* manager = DefaultManager(); manager != nullptr && IsWindowEnabled(Window())) {
        manager->SetActiveControl(nullptr);
      }
      return;
    default:
      TacMainWnd::SkinnedWndProc(message, passOn);
  }
}

}  // namespace sundrel
