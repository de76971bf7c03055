/*
 * Walks a dialog's child windows depth first, gives each child window without a handler the
 * handler chosen for it, and hands that handler to the provider. A static flag keeps a second walk
 * from starting while one runs, and a child that must stay native stops the walk at once.
 */
#include "skinning/dialog_frame/dialog_children.h"

#include <utility>

#include "skinning/auto/ac_provider.h"
#include "skinning/dialog_controls/dialog_child_handler.h"

namespace sundrel {

namespace {

// A child's handler makes the child repaint, which may bring the dialog's walk back: the walk
// that runs finishes alone.
bool& Scanning() {
  static bool scanning = false;
  return scanning;
}

class ScanScope {
 public:
  ScanScope() { Scanning() = true; }
  ~ScanScope() { Scanning() = false; }
  ScanScope(const ScanScope&) = delete;
  ScanScope& operator=(const ScanScope&) = delete;
};

void ScanChildrenOf(HWND window, TacDialogProvider& provider, TacScanResult& result) {
  // Children are visited from the top of the z-order down, and each child's own children are
  // visited before the child itself.
  for (HWND child = GetTopWindow(window); child != nullptr && !result.LeaveNative;
       child = GetWindow(child, GW_HWNDNEXT)) {
    ScanChildrenOf(child, provider, result);
    // A window without WS_CHILD gets no handler of its own, though its children were already
    // walked above.
    if (result.LeaveNative || (GetWindowLongW(child, GWL_STYLE) & WS_CHILD) == 0) continue;
    // A window that already has a handler is passed over, so repeated walks never add one twice.
    if (TacMainWnd::Find(child) != nullptr) continue;
    const TDialogChildChoice choice = ChooseDialogChildHandler(child);
    if (choice.Kind == TDialogChildKind::LeaveDialogNative) {
      result.LeaveNative = true;
      return;
    }
    // A nonzero mode from any control becomes the provider's mode, so the last one found wins.
    if (choice.DialogMode != 0) provider.DialogMode = choice.DialogMode;
    auto handler = MakeDialogChildHandler(child, choice);
    if (handler == nullptr) continue;
    // Drop-down lists are counted only when a handler was made for them.
    if (choice.DropDownList) ++result.DropDownLists;
    provider.AddChildHandler(std::move(handler));
  }
}

}  // namespace

TacScanResult ScanDialogChildren(TacDialogProvider& provider) {
  TacScanResult result;
  const HWND dialog = provider.DialogHandle();
  // A walk asked for while another runs returns an empty result.
  if (dialog == nullptr || Scanning()) return result;
  const ScanScope scope;
  ScanChildrenOf(dialog, provider, result);
  return result;
}

}  // namespace sundrel
