/*
 * Paints static windows of a system dialog. Paint rebuilds the section background in the cache,
 * lets PaintContent add text or an icon, and shows the cache. With KeepsNativePicture set, the
 * native window first prints itself into the target and its picture rectangle is clipped out, so
 * that picture survives the copy. Text-changing messages pass through with redraw off and then
 * repaint. Link windows get their background on WM_ERASEBKGND and draw themselves over it.
 */
#include "skinning/dialog_controls/ac_static_wnd.h"

#include "base/handles_win32.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "skinning/dialog_controls/dialog_paint.h"

namespace sundrel {

void TacStaticWnd::PaintContent() {
  // The message font is read once per handler. If the query fails it is not retried, and
  // messageFont_ keeps whatever it held.
  if (!messageFontRead_) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
      const UniqueFont font(CreateFontIndirectW(&metrics.lfMessageFont));
      AssignFont(messageFont_, font.get());
    }
    messageFontRead_ = true;
  }
  const RECT r{0, 0, Size().cx + 4, Size().cy};
  DrawCaptionInCache(*this, messageFont_.Handle(), Caption(), DT_WORDBREAK | DT_EXPANDTABS, r, false);
}

void TacIconWnd::PaintContent() {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(Window(), STM_GETICON, 0, 0));
  TBitmap* cache = SkinData()->CacheBmp();
  // The icon goes at the cache's top-left; without an icon or a cache, only the background shows.
  if (icon != nullptr && cache != nullptr) DrawIcon(cache->Canvas().Handle(), 0, 0, icon);
}

namespace {

// Where the picture of the dialog-marking static lies; the skin goes around it.
constexpr RECT kNativePicture{30, 6, 120, 41};

}  // namespace

void TacStaticWnd::Paint(HDC given, const TPassOn& passOn) {
  UpdateGeometry();
  SkinData()->MarkPictureStale();
  SendSkinCommand(Window(), SMC_PREPARE_CACHE);
  PaintContent();
  if (!KeepsNativePicture) {
    ShowCache(*this, given);
    return;
  }
  // The callback runs on a saved DC: the native print comes first, then the picture rectangle is
  // excluded, so the cache copy covers everything but that rectangle.
  ShowCache(*this, given, 0, [&](HDC dc) {
    TMessage print{WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT, 0};
    passOn(print);
    ExcludeClipRect(dc, kNativePicture.left, kNativePicture.top, kNativePicture.right, kNativePicture.bottom);
  });
}

void TacStaticWnd::SkinnedWndProc(TMessage& message, const TPassOn& passOn) {
  const HWND window = Window();
  switch (message.Msg) {
    case WM_ENABLE:
    case WM_CANCELMODE:
    case WM_SETTEXT:
      PassOnRedrawGuarded(*this, message, passOn);
      // The caption is read again only after WM_SETTEXT; the other two messages leave the text
      // unchanged.
      if (message.Msg == WM_SETTEXT) ReadCaption();
      return;
    case WM_UPDATEUISTATE:
      // Hidden windows take the base handler's path below.
      if (!IsWindowVisible(window)) break;
      // Native redraw is off while the base handler deals with the UI-state change, so no
      // unskinned drawing shows.
      SendMessageW(window, WM_SETREDRAW, FALSE, 0);
      TacMainWnd::SkinnedWndProc(message, passOn);
      SendMessageW(window, WM_SETREDRAW, TRUE, 0);
      return;
    case WM_ERASEBKGND:
      // Only a self-painting window gets its background here, because it draws its own text over
      // it later; the others paint everything in WM_PAINT.
      if (PaintsItself()) {
        SkinData()->MarkPictureStale();
        SendSkinCommand(window, SMC_PREPARE_CACHE);
        CopyCacheToDC(*this, reinterpret_cast<HDC>(message.WParam));
      }
      message.Result = 1;
      return;
    case WM_NCPAINT:
      return;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // Hidden or self-painting windows go to the base handler.
      if (!IsWindowVisible(window) || PaintsItself()) break;
      Paint(reinterpret_cast<HDC>(message.WParam), passOn);
      return;
    default:
      break;
  }
  TacMainWnd::SkinnedWndProc(message, passOn);
}

}  // namespace sundrel
