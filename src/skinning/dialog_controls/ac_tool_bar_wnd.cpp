/*
 * Paints a dialog toolbar into a 24-bit copy of its cached background, one button at a time, and
 * blits the client part to the target. PrepareToolBackground rebuilds the cache only when the
 * picture is stale and records InnerRect and ToolBorder. PaintButton and Paint use these to move
 * between client and window coordinates. PaintFrame draws the client-edge frame from the cache
 * straight onto the whole-window DC. Size and position changes mark the picture stale, and mouse
 * messages invalidate the window so hot buttons follow the cursor. While the parent reports its
 * background as changing, painting is skipped.
 */
#include "skinning/dialog_controls/ac_tool_bar_wnd.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string>

#include "base/handles_win32.h"
#include "base/utf.h"
#include "controls/control_skin.h"
#include "controls/s_common_data.h"
#include "controls/section_paint_win32.h"
#include "controls/skin_utilities.h"
#include "paint/dc_paint_win32.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/mask/mask_glyph.h"
#include "skin/model/skin_model.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

namespace {

constexpr BYTE kWholeDropDown = 0x80;
constexpr int kImageTop = 4;

}  // namespace

bool TacToolBarWnd::ParentUpdating() {
  const HWND parent = GetParent(Window());
  // The parent's answer is stored as the deferred flag on the skin data and then returned; a
  // missing parent counts as not updating.
  SkinData()->SetPaintDeferred(parent != nullptr && AskWindowTwice(parent, SMC_GET_BG_CHANGED));
  return SkinData()->PaintDeferred();
}

void TacToolBarWnd::PrepareToolBackground() {
  UpdateGeometry();
  if (!SkinData()->PictureStale()) return;
  // InnerRect is in client coordinates, so left and top are 0 and right and bottom give the client
  // size.
  GetClientRect(Window(), &InnerRect);
  PrepareBackground(false);
  PaintCornerPixels(0);
  // A window 30 high with a 26-high client gives ToolBorder = (30-26)/2 = 2.
  ToolBorder = (Size().cy - (InnerRect.bottom - InnerRect.top)) / 2;
  SkinData()->MarkPictureCurrent();
}

void TacToolBarWnd::PaintFrame() {
  // Only a window with WS_EX_CLIENTEDGE has a frame to draw, and nothing is drawn while the parent
  // is updating.
  if ((GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) == 0 || ParentUpdating()) return;
  PrepareToolBackground();
  TBitmap* cache = SkinData()->CacheBmp();
  if (cache == nullptr || cache->Handle() == nullptr) return;
  RECT client{};
  GetClientRect(Window(), &client);
  const WholeWindowDC dc(Window());
  // The frame strips are half the width difference wide: a 104-wide window with a 100-wide client
  // gives 2-pixel strips.
  CopyFrameStrips(dc.get(), 0, 0, Size().cx, Size().cy, cache->Canvas().Handle(), 0, 0, (Size().cx - client.right) / 2);
}

int TacToolBarWnd::ButtonState(BYTE tbState, const RECT& r) const {
  // Disabled wins over pressed, and pressed wins over hot.
  if ((tbState & TBSTATE_ENABLED) == 0) return 0;
  if ((tbState & TBSTATE_PRESSED) != 0) return 2;
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(Window(), &cursor);
  return PtInRect(&r, cursor) ? 1 : 0;
}

void TacToolBarWnd::PaintButton(TBitmap& picture, int index, const RECT& r) {
  TBBUTTON button{};
  SendMessageW(Window(), TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
  // Separators get no skin at all.
  if ((button.fsStyle & BTNS_SEP) != 0) return;
  const int state = ButtonState(button.fsState, r);
  const TsSkinManager* manager = SkinManager();
  const SkinModel& skin = manager->Skin();
  const RECT at = [&] {
    RECT moved = r;
    // Item rectangles are client coordinates while the cache is window-sized, so they shift by
    // ToolBorder on both axes.
    OffsetRect(&moved, ToolBorder, ToolBorder);
    return moved;
  }();
  // The toolbar's own cache serves as the parent picture for the button section, so the button's
  // transparent parts show the toolbar behind them.
  const TacParentImage toolbar{PixelsOfDibSection(SkinData()->CacheBmp()->Handle()), 0, 0, true};
  const std::unique_ptr<TsCommonData> part = PartSkinData(manager, "TOOLBUTTON");
  PaintControlSkin(*part, toolbar, true, true, picture, TPoint{at.left, at.top},
                   TRect{at.left, at.top, at.right, at.bottom}, state);
  // Pressed content moves one pixel right and down.
  const int shift = state == 2 ? 1 : 0;
  int contentWidth = at.right - at.left;
  const int arrow = skin.Indexes().ScrollBtnBottom.GlyphMask;
  const HDC dc = picture.Canvas().Handle();
  // A whole drop-down button reserves the arrow cell plus 2 pixels on the right, and its image is
  // centred in what remains.
  if ((button.fsStyle & kWholeDropDown) != 0 && manager->IsValidMaskIndex(arrow)) {
    const TSize cell = manager->GetMaskCellSize(arrow);
    contentWidth -= cell.cx + 2;
    GdiFlush();
    DrawMaskGlyph(PixelsOfDibSection(picture.Handle()),
                  {at.right - cell.cx - 2 + shift, at.top + (at.bottom - at.top - cell.cy) / 2 + shift}, state,
                  skin.Masks()[static_cast<size_t>(arrow)], &skin.MasterBitmap(), kGlyphNormal);
  }
  int imageHeight = 0;
  // An image is drawn only when there is an image list and a nonnegative image index; its height
  // pushes the text down.
  if (auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(Window(), TB_GETIMAGELIST, 0, 0));
      images != nullptr && button.iBitmap >= 0) {
    int width = 0;
    ImageList_GetIconSize(images, &width, &imageHeight);
    ImageList_DrawEx(images, button.iBitmap, dc, at.left + (contentWidth - width) / 2 + shift,
                     at.top + kImageTop + shift, 0, 0, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  }
  // The buffer starts zeroed, so a query that writes nothing leaves it empty and the text is
  // skipped.
  wchar_t text[128] = {};
  SendMessageW(Window(), TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand), reinterpret_cast<LPARAM>(text));
  if (text[0] != L'\0') {
    // The text starts 4 pixels below the image, with 2-pixel margins at the sides; with a 16-high
    // image it begins at at.top + 20.
    const RECT textRect{at.left + 2 + shift, at.top + imageHeight + 4 + shift, at.right - 2 + shift, at.bottom + shift};
    TCanvas canvas;
    canvas.SetHandle(dc);
    AssignFont(canvas.Font(), WindowFont(Window()));
    // Hot and pressed buttons take the button's colours, the rest the toolbar's.
    const int colours = state != 0 ? part->SkinIndex : SkinData()->SkinIndex;
    DrawSectionText(canvas, FromWide(text), (button.fsState & TBSTATE_ENABLED) != 0, manager, state != 0, colours,
                    DT_END_ELLIPSIS | DT_WORDBREAK | DT_VCENTER | DT_CENTER, textRect);
  }
}

void TacToolBarWnd::Paint(HDC dc) {
  PrepareToolBackground();
  TBitmap* cache = SkinData()->CacheBmp();
  if (cache == nullptr || cache->Handle() == nullptr) return;
  TBitmap picture;
  // Buttons are drawn on a copy, so the cache keeps the bare background for the next paint.
  picture.SetPixelFormat(TPixelFormat::pf24bit);
  picture.SetSize(cache->Width(), cache->Height());
  BitBlt(picture.Canvas().Handle(), 0, 0, cache->Width(), cache->Height(), cache->Canvas().Handle(), 0, 0, SRCCOPY);
  const int count = static_cast<int>(SendMessageW(Window(), TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT r{};
    if (SendMessageW(Window(), TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)) == 0) continue;
    PaintButton(picture, i, r);
  }
  // The copy starts ToolBorder into the window-sized picture, so the client's first pixel lands at
  // 0 in the target.
  BitBlt(dc, 0, 0, InnerRect.right, InnerRect.bottom, picture.Canvas().Handle(), ToolBorder, ToolBorder, SRCCOPY);
}

void TacToolBarWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const UINT msg = message.Msg;
  switch (msg) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      SkinData()->MarkPictureStale();
      TacMainWnd::SkinnedWndProc(message, passOn);
      if (!Detached()) PaintFrame();
      return;
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_NCPAINT:
      PaintFrame();
      return;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      // A given DC is painted directly. Otherwise the paint scope is entered before the deferral
      // check, so it is closed on every return path.
      if (message.WParam != 0) {
        Paint(reinterpret_cast<HDC>(message.WParam));
        return;
      }
      const PaintScope paint(Window());
      if (ParentUpdating()) return;
      const WindowDC dc(Window());
      Paint(dc.get());
      return;
    }
    default:
      break;
  }
  TacMainWnd::SkinnedWndProc(message, passOn);
  if (Detached()) return;
  // The hot button follows the mouse.
  if (msg == WM_MOUSEMOVE || msg == WM_MOUSELEAVE || msg == WM_LBUTTONUP) InvalidateRect(Window(), nullptr, FALSE);
}

}  // namespace sundrel
