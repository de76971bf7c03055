// The dialog's frame as its saved style and border kind make it: which items of the system menu
// (so which caption buttons) there are, the icon, the caption's font, the grip, the region, and
// the system's own answers where the frame leaves the mouse to it.
#include "base/utf.h"
#include "skinning/dialog_frame/ac_dialog_wnd.h"
#include "skinning/dialog_frame/dialog_border.h"

namespace sundrel {

namespace {

// The dialog answers this message with its wParam when it shapes its window itself.
constexpr UINT kOwnRegionQuery = 0xBC4D;
constexpr WPARAM kOwnRegionAnswer = 0x41A2;

}  // namespace

TsSystemMenuItems TacDialogWnd::SystemMenuItems() const {
  const int kind = BorderKind;
  const bool systemMenu = (SavedStyle & WS_SYSMENU) != 0;
  const bool maximizeBox = (SavedStyle & WS_MAXIMIZEBOX) != 0;
  const bool minimizeBox = (SavedStyle & WS_MINIMIZEBOX) != 0;
  const bool minimized = IsIconic(Window()) != FALSE;
  const bool maximized = IsZoomed(Window()) != FALSE;
  TsSystemMenuItems items;
  items.RestoreVisible = HasFullCaption() && systemMenu;
  items.RestoreEnabled = maximizeBox && (minimized || maximized);
  items.MoveEnabled = !maximized;
  items.SizeVisible = IsResizable(kind);
  items.SizeEnabled = kind != bkNotSetUp && !minimized;
  items.MinimizeVisible = minimizeBox;
  items.MinimizeEnabled = minimizeBox && !minimized;
  items.MaximizeVisible = maximizeBox;
  items.MaximizeEnabled = maximizeBox && !maximized && IsMaximizable(kind);
  items.CloseVisible = systemMenu;
  return items;
}

bool TacDialogWnd::HasFullCaption() const {
  return sundrel::HasFullCaption(BorderKind);
}

bool TacDialogWnd::ShowsGrip() const {
  return HasGrip(BorderKind);
}

RECT TacDialogWnd::SmallIconPlace() const {
  const int width = GetSystemMetrics(SM_CXSMICON);
  const int height = GetSystemMetrics(SM_CYSMICON);
  const int top = (TitleHeight() + FrameHeight() - height) / 2;
  return RECT{FrameWidth(), top, FrameWidth() + width, top + height};
}

RECT TacDialogWnd::IconRect() {
  return icon_ != nullptr ? SmallIconPlace() : RECT{};
}

// The place of the small icon, whether the dialog shows one or not, while it has a system menu.
RECT TacDialogWnd::SystemMenuArea() {
  return (SavedStyle & WS_SYSMENU) != 0 ? SmallIconPlace() : RECT{};
}

void TacDialogWnd::PaintIcon(HDC dc, const RECT& r) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (!DrawIconEx(dc, r.left, r.top, icon_, width, height, 0, nullptr, DI_NORMAL)) {
    DrawIconEx(dc, r.left, r.top, LoadIconW(nullptr, IDI_APPLICATION), width, height, 0, nullptr, DI_NORMAL);
  }
}

// The system's caption font.
void TacDialogWnd::SetCaptionFont(TFont& font) const {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const LOGFONTW& caption = metrics.lfCaptionFont;
  if (caption.lfFaceName[0] != L'\0') font.SetName(FromWide(caption.lfFaceName));
  if (caption.lfHeight != 0) font.SetHeight(caption.lfHeight);
  font.SetCharset(caption.lfCharSet);
  font.SetStyle(caption.lfWeight >= FW_BOLD ? TFontStyles{fsBold} : TFontStyles{0});
}

bool TacDialogWnd::TakesRegion() const {
  const bool thick = (SavedStyle & WS_THICKFRAME) != 0;
  if (BorderKind == bkCaptionless && !thick) return false;
  return SendMessageW(Window(), kOwnRegionQuery, kOwnRegionAnswer, 0) != static_cast<LRESULT>(kOwnRegionAnswer);
}

// The dialog's scroll bars answer for themselves, then the system.
void TacDialogWnd::SystemHitTest(TMessage& message, const TPassOn& passOn) {
  TacScrollWnd::SkinnedWndProc(message, passOn);
}

bool TacDialogWnd::KeepsCaptionClick() {
  // A maximized dialog stays where it is.
  if (!IsZoomed(Window())) return false;
  if (GetActiveWindow() != Window()) SetActiveWindow(Window());
  return true;
}

}  // namespace sundrel
