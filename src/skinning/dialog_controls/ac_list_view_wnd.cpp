/*
 * Skins a list view by setting its colours, hooking its header and handling the scrolling and
 * mouse cases that skinned bars need. SaveNativeParams records the native colours,
 * RestoreNativeParams writes them back and drops the header hook, and ApplySkinParams sets
 * background, text background and text colours. The header is hooked when the handler attaches,
 * and again whenever the list view reports that a header was created or destroyed. The hook paints
 * every column itself, but only while the handler is attached, skinned and in report view;
 * otherwise it passes messages straight on. PressedColumn links the header's mouse handling to
 * PaintColumn, which draws the pressed state.
 */
#include "skinning/dialog_controls/ac_list_view_wnd.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "base/handles_win32.h"
#include "base/utf.h"
#include "controls/control_skin.h"
#include "controls/s_common_data.h"
#include "controls/section_paint_win32.h"
#include "controls/skin_utilities.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/mask_glyph.h"
#include "skin/model/skin_model.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

TacListViewWnd::~TacListViewWnd() {
  Retire();
}

bool TacListViewWnd::ReportView() const {
  return SendMessageW(Window(), LVM_GETVIEW, 0, 0) == LV_VIEW_DETAILS;
}

void TacListViewWnd::SaveNativeParams() {
  SavedColor = static_cast<TColor>(SendMessageW(Window(), LVM_GETBKCOLOR, 0, 0));
  SavedFontColor = static_cast<TColor>(SendMessageW(Window(), LVM_GETTEXTCOLOR, 0, 0));
}

void TacListViewWnd::RestoreNativeParams() {
  TacEditWnd::RestoreNativeParams();
  const HWND window = Window();
  SendMessageW(window, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(SavedColor));
  SendMessageW(window, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(SavedColor));
  // The text colour goes back to the system window text colour, not to SavedFontColor.
  SendMessageW(window, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ColorToRGB(clWindowText)));
  headerHook_.reset();
  HeaderWindow = nullptr;
}

void TacListViewWnd::ApplySkinParams() {
  TacEditWnd::ApplySkinParams();
  const TsGeneralData* section = SkinData()->Section();
  // In a dialog, or without a section, the system window colours are used; otherwise the section's
  // colour and its first font colour.
  const bool plain = ForDialog() || section == nullptr;
  const TColor back = ColorToRGB(plain ? clWindow : section->Color);
  const TColor text = ColorToRGB(plain ? clWindowText : section->FontColor[0]);
  const HWND window = Window();
  SendMessageW(window, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(back));
  SendMessageW(window, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(back));
  SendMessageW(window, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
}

void TacListViewWnd::BeforeAttach() {
  TacEditWnd::BeforeAttach();
  HookHeader(FindWindowExW(Window(), nullptr, WC_HEADERW, nullptr));
}

void TacListViewWnd::HookHeader(HWND header) {
  // The old subclass is dropped first, so at most one hook exists; a null header leaves none.
  headerHook_.reset();
  HeaderWindow = header;
  if (header == nullptr) return;
  headerHook_ = std::make_unique<TWindowSubclass>(
      header, [this](TMessage& message, const TPassOn& passOn) { HeaderProc(message, passOn); });
}

void TacListViewWnd::RepaintHeader() {
  if (HeaderWindow != nullptr) InvalidateRect(HeaderWindow, nullptr, FALSE);
}

void TacListViewWnd::PaintColumn(HDC dc, const RECT& r, int item) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  const TsSkinManager* manager = SkinManager();
  TBitmap picture;
  picture.SetPixelFormat(TPixelFormat::pf24bit);
  picture.SetSize(width, height);
  const std::unique_ptr<TsCommonData> part =
      PartSkinData(manager, manager->GetSkinIndex("COLHEADER") >= 0 ? "COLHEADER" : "BUTTON");
  // Only the pressed column gets state 2. Item -1 is the filler right of the last column and is
  // painted without text.
  const int state = item >= 0 && item == PressedColumn ? 2 : 0;
  PaintControlSkin(*part, TacParentImage{}, true, false, picture, TPoint{0, 0}, TRect{0, 0, width, height}, state);
  // Nothing lies behind a header: the holes of the columns' corners show the dialog face.
  GdiFlush();
  ReplaceKeyColor(PixelsOfDibSection(picture.Handle()), ColorToRGB(clBtnFace));
  if (item >= 0) {
    wchar_t text[260] = {};
    HDITEMW info{};
    info.mask = HDI_TEXT | HDI_FORMAT;
    info.pszText = text;
    info.cchTextMax = 260;
    SendMessageW(HeaderWindow, HDM_GETITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
    // The text sits 4 pixels in from the left and 1 from the top, and moves by one pixel when
    // pressed. A column 100 by 24 gives {4, 1, 92, 23}, or {5, 2, 93, 24} when pressed.
    RECT textRect{4, 1, width - 8, height - 1};
    if (state == 2) OffsetRect(&textRect, 1, 1);
    UINT align = DT_LEFT;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT) align = DT_RIGHT;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_CENTER) align = DT_CENTER;
    TCanvas canvas;
    canvas.SetHandle(picture.Canvas().Handle());
    AssignFont(canvas.Font(), WindowFont(HeaderWindow));
    DrawSectionText(canvas, FromWide(text), true, manager, state != 0, part->SkinIndex,
                    DT_END_ELLIPSIS | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | align, textRect);
    // The down arrow is used for HDF_SORTDOWN and the up arrow otherwise, but either is drawn only
    // when a sort flag is set and the mask is valid.
    const ElementIndexes& arrows = (info.fmt & HDF_SORTDOWN) != 0 ? manager->Skin().Indexes().ScrollBtnBottom
                                                                  : manager->Skin().Indexes().ScrollBtnTop;
    if ((info.fmt & (HDF_SORTDOWN | HDF_SORTUP)) != 0 && manager->IsValidMaskIndex(arrows.GlyphMask)) {
      RECT measured = textRect;
      // The glyph is placed 6 pixels past the measured end of the text and centred vertically.
      // With a row 24 high and a cell 8 high, y = 8.
      canvas.DrawText(FromWide(text), measured, DT_CALCRECT | DT_SINGLELINE);
      const TSize cell = manager->GetMaskCellSize(arrows.GlyphMask);
      GdiFlush();
      const SkinModel& skin = manager->Skin();
      DrawMaskGlyph(PixelsOfDibSection(picture.Handle()), {measured.right + 6, (height - cell.cy) / 2}, 0,
                    skin.Masks()[static_cast<size_t>(arrows.GlyphMask)], &skin.MasterBitmap(), kGlyphNormal);
    }
  }
  BitBlt(dc, r.left, r.top, width, height, picture.Canvas().Handle(), 0, 0, SRCCOPY);
}

void TacListViewWnd::PaintHeader(HDC dc) {
  const HWND header = HeaderWindow;
  RECT client{};
  GetClientRect(header, &client);
  const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  // With drag-and-drop columns, HDM_ORDERTOINDEX maps display positions to item indexes, so
  // columns are visited left to right as shown.
  const bool inDisplayOrder = (GetWindowLongW(header, GWL_STYLE) & HDS_DRAGDROP) != 0;
  int right = 0;
  for (int i = 0; i < count; ++i) {
    const int item = inDisplayOrder ? static_cast<int>(SendMessageW(header, HDM_ORDERTOINDEX, i, 0)) : i;
    RECT r{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
    if (r.right > r.left && r.bottom > r.top) PaintColumn(dc, r, item);
    // Empty columns are skipped but still move the right edge. With no columns, right stays 0 and
    // the filler covers the whole client area.
    right = std::max<int>(right, r.right);
  }
  PaintColumn(dc, RECT{right, 0, client.right, client.bottom}, -1);
}

void TacListViewWnd::HeaderProc(TMessage& message, const TPassOn& passOn) {
  if (Detached() || !Skinned() || !ReportView()) {
    passOn(message);
    return;
  }
  const HWND header = HeaderWindow;
  switch (message.Msg) {
    case WM_PAINT:
      if (message.WParam != 0) {
        PaintHeader(reinterpret_cast<HDC>(message.WParam));
      } else {
        const PaintScope paint(header);
        PaintHeader(paint.get());
      }
      return;
    case WM_PRINTCLIENT:
      PaintHeader(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_WINDOWPOSCHANGING:
      passOn(message);
      // After the header moves, the list view's frame is repainted by sending WM_NCPAINT to it
      // with wParam 0.
      SendMessageW(Window(), WM_NCPAINT, 0, 0);
      return;
    case WM_NCDESTROY:
      passOn(message);
      // The handle is cleared so that later repaints do not reach a destroyed window.
      HeaderWindow = nullptr;
      return;
    case WM_LBUTTONUP:
      passOn(message);
      PressedColumn = -1;
      RepaintHeader();
      return;
    case WM_LBUTTONDOWN:
      passOn(message);
      // Only a header with button-style columns shows a press. A click on a divider (a resize)
      // presses nothing.
      if ((GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS) != 0) {
        HDHITTESTINFO hit{};
        hit.pt = POINT{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        const auto item = static_cast<int>(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        PressedColumn = (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0 ? -1 : item;
        RepaintHeader();
      }
      return;
    default:
      passOn(message);
      return;
  }
}

void TacListViewWnd::FollowThumb(int position) {
  // The list view reads the position of a thumb drag from the system's own tracking, which a
  // skinned bar does not start: the handler scrolls it, item by item.
  const int top = static_cast<int>(SendMessageW(Window(), LVM_GETTOPINDEX, 0, 0));
  if (position == top) return;
  RECT item{LVIR_BOUNDS, 0, 0, 0};
  const bool known = SendMessageW(Window(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)) != 0;
  const int itemHeight = known ? std::max<int>(1, item.bottom - item.top) : 1;
  // LVM_SCROLL takes pixels in report view, so the row difference is scaled by the first item's
  // height, or by 1 when it is unknown. For example, top 10, position 25 and rows 17 high give a
  // scroll of 255 pixels.
  SendMessageW(Window(), LVM_SCROLL, 0, static_cast<LPARAM>((position - top) * itemHeight));
  RefreshBars(true);
}

void TacListViewWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const UINT msg = message.Msg;
  switch (msg) {
    case WM_PARENTNOTIFY:
      passOn(message);
      // The list view reports its children's creation and destruction here: a header made later is
      // hooked, and a destroyed one is unhooked.
      if (LOWORD(message.WParam) == WM_CREATE || LOWORD(message.WParam) == WM_DESTROY) {
        wchar_t className[32] = {};
        GetClassNameW(reinterpret_cast<HWND>(message.LParam), className, 32);
        if (lstrcmpiW(className, WC_HEADERW) == 0) {
          HookHeader(LOWORD(message.WParam) == WM_CREATE ? reinterpret_cast<HWND>(message.LParam) : nullptr);
        }
      }
      return;
    case WM_PAINT:
      // The skin's colours are set before the first paint and not again on later paints.
      ApplySkinParamsOnce();
      break;
    case WM_VSCROLL:
      if (LOWORD(message.WParam) == SB_THUMBTRACK && ReportView()) {
        FollowThumb(static_cast<int>(HIWORD(message.WParam)));
        return;
      }
      break;
    case SM_SKINCMD:
      if (SkinCommandCode(message.WParam) == SMC_REFRESH) {
        TacEditWnd::SkinnedWndProc(message, passOn);
        RepaintHeader();
        return;
      }
      break;
    default:
      break;
  }
  TacEditWnd::SkinnedWndProc(message, passOn);
  if (Detached()) return;
  // These messages can change the content's extent, so the bars are recalculated.
  if (msg == WM_STYLECHANGED || msg == LVM_ARRANGE || msg == LVM_INSERTITEMA || msg == LVM_INSERTITEMW) {
    RefreshBars(true);
  } else if (msg == WM_LBUTTONUP) {
    ReleaseCapture();
  }
}

}  // namespace sundrel
