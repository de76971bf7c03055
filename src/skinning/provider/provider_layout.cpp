// The form's frame as its border style, border icons and the provider's properties make it: the
// sizes, the icon, the caption, and which items of the system menu (so which caption buttons)
// there are.
#include "framework/application.h"
#include "skin_manager/skin_manager_win32.h"
#include "skinning/frame/frame_geometry.h"
#include "skinning/provider/s_skin_provider.h"

namespace sundrel {

namespace {

// The icon the title bar shows without a glyph of its own: the form's, the program's, the system's.
HICON TitleIconOf(HWND window) {
  // The form's own small icon comes first, then its big one; WM_GETICON answers null when the
  // window has none.
  for (WPARAM kind : {ICON_SMALL, ICON_BIG}) {
    if (auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0))) return icon;
  }
  // After the class's small icon comes the executable's "MAINICON" resource, then the stock
  // application icon.
  if (auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM))) return icon;
  if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON")) return icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
}

// A tool window counts as neither, whatever its border style.
bool SingleOrSizeable(TCustomForm& form) {
  return (form.BorderStyle() == bsSingle || form.BorderStyle() == bsSizeable) && !IsToolWindow(form);
}

}  // namespace

HWND TsSkinProvider::SystemMenuWindow() const {
  // Null until the form has a handle; then minimized and maximized read as false in
  // SystemMenuItems.
  return form_ != nullptr && form_->HandleAllocated() ? form_->Handle() : nullptr;
}

// Needs form_ set. Example: a bsSingle form with a system menu, not minimized, without a minimize
// icon: Minimize is hidden (bsSingle and no icon), and Size is visible but disabled.
TsSystemMenuItems TsSkinProvider::SystemMenuItems() const {
  TCustomForm& form = *form_;
  const HWND window = SystemMenuWindow();
  const bool minimized = window != nullptr && IsIconic(window);
  const bool maximized = window != nullptr && IsZoomed(window);
  const TFormBorderStyle border = form.BorderStyle();
  const bool systemMenu = (form.BorderIcons() & biSystemMenu) != 0;
  const bool minimizeIcon = (form.BorderIcons() & biMinimize) != 0;
  const bool maximizeIcon = (form.BorderIcons() & biMaximize) != 0;
  const bool singleOrSizeable = SingleOrSizeable(form);
  TsSystemMenuItems items;
  items.RestoreVisible = systemMenu && singleOrSizeable;
  // Restore is enabled when the form is minimized, or when it is maximized and has a maximize
  // icon.
  items.RestoreEnabled = minimized || (maximized && maximizeIcon);
  items.MoveEnabled = !maximized;
  items.SizeVisible = border == bsSingle || border == bsSizeable;
  items.SizeEnabled = border != bsSingle && !minimized;
  // A minimized window always shows Minimize and Maximize, whatever its icons.
  items.MinimizeVisible = minimized || (systemMenu && singleOrSizeable && (border != bsSingle || minimizeIcon));
  items.MinimizeEnabled = minimizeIcon && !minimized;
  items.MaximizeVisible = minimized || (systemMenu && maximizeIcon && singleOrSizeable);
  items.MaximizeEnabled = !maximized && singleOrSizeable && maximizeIcon;
  items.CloseVisible = systemMenu;
  return items;
}

TacFrameSizes TsSkinProvider::FrameSizes() const {
  return TacFrameSizes{FrameWidth(*form_), FrameHeight(*form_), TitleHeight(*form_)};
}

std::string TsSkinProvider::TitleSection() const {
  // An empty title skin falls back to kFormTitleSection.
  return titleSkin_.empty() ? kFormTitleSection : titleSkin_;
}

bool TsSkinProvider::HasFullCaption() const {
  return SingleOrSizeable(*form_);
}

TColor TsSkinProvider::OwnColor() const {
  // Without a custom colour the answer is clFuchsia, the same value PaintIcon uses as its
  // transparent colour.
  return skinData_.CustomColor() ? ColorToRGB(form_->Color()) : clFuchsia;
}

// Empty when the icon is hidden, the form is not single or sizeable, or there is no title. Unset
// glyph sizes fall back to a square side, and the icon is centred in the frame-plus-title band.
// Example: title 22, frame height 4, icon 16 gives top (22 + 4 - 16) / 2 = 5.
RECT TsSkinProvider::IconRect() {
  const int title = TitleHeight(*form_);
  if (!showAppIcon_ || !SingleOrSizeable(*form_) || title == 0) return RECT{};
  const int side = TitleIconSide(title);
  const int width = titleIcon_.Width > 0 ? titleIcon_.Width : side;
  const int height = titleIcon_.Height > 0 ? titleIcon_.Height : side;
  const int left = FrameWidth(*form_);
  const int top = (title + FrameHeight(*form_) - height) / 2;
  return RECT{left, top, left + width, top + height};
}

void TsSkinProvider::PaintIcon(HDC dc, const RECT& r) {
  if (titleIcon_.Glyph.Handle() != nullptr) {
    TBitmap& glyph = titleIcon_.Glyph;
    // The glyph is stretched into r, and its fuchsia pixels are left out.
    TransparentBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, glyph.Canvas().Handle(), 0, 0, glyph.Width(),
                   glyph.Height(), static_cast<COLORREF>(clFuchsia));
    return;
  }
  // Without a glyph, the window's icon from TitleIconOf is drawn scaled to r.
  DrawIconEx(dc, r.left, r.top, TitleIconOf(form_->Handle()), r.right - r.left, r.bottom - r.top, 0, nullptr,
             DI_NORMAL);
}

std::string TsSkinProvider::CaptionText() const {
  return form_->Caption();
}

// The form's font, bold, as high as the system's caption font.
void TsSkinProvider::SetCaptionFont(TFont& font) const {
  NONCLIENTMETRICSW metrics{};
  // cbSize must be set before the call; if the call fails, the metrics stay zero.
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font.Assign(form_->Font());
  font.SetStyle(font.Style() | fsBold);
  // A zero height keeps the height of the form's font.
  if (metrics.lfCaptionFont.lfHeight != 0) font.SetHeight(metrics.lfCaptionFont.lfHeight);
}

UINT TsSkinProvider::CaptionAlignFlag() const {
  static constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  // captionAlignment_ indexes the table directly, so it must be 0, 1 or 2.
  return kAlignments[captionAlignment_];
}

bool TsSkinProvider::TakesRegion() const {
  // Only a top-level form with a title gets a window region.
  return form_->Parent() == nullptr && TitleHeight(*form_) > 0;
}

void TsSkinProvider::BeforeSystemMenuShows(TsSystemMenu& menu) {
  // The skin items are refreshed only with makeSkinMenu_; the popup component is set every time.
  if (makeSkinMenu_) menu.UpdateSkinItems(SkinManager());
  menu.SetPopupComponent(form_);
}

}  // namespace sundrel
