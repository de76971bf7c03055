// The dialog's client background from the frame's picture of the whole window, behind the
// dialog's controls, and how the frame is brought to the screen.
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "skinning/auto/ac_provider.h"
#include "skinning/dialog_frame/ac_dialog_wnd.h"
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

// The part of the client area that a dialog with three drop-down lists keeps painting itself, and
// the three rectangles of a dialog painted with "FORM" around parts of its own.
constexpr RECT kProtectedRect{178, 181, 327, 217};
constexpr RECT kOwnPaintedRects[] = {{447, 0, 455, 200}, {6, 23, 216, 163}, {6, 189, 216, 235}};
// The strips of a group box's frame that stand over the dialog's background.
constexpr int kGroupBoxEdge = 3;
constexpr int kGroupBoxCaption = 16;

bool IsGroupBox(HWND window) {
  wchar_t name[16] = L"";
  GetClassNameW(window, name, 16);
  return CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL &&
         (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

}  // namespace

void TacDialogWnd::PaintFrame() {
  UpdateGeometry();
  ScanChildren();
  if (parentUpdating_) return;
  frame_.PaintFrame();
}

void TacDialogWnd::RepaintFrame() {
  SkinData()->MarkPictureStale();
  if (IsWindowVisible(Window())) PaintFrame();
}

void TacDialogWnd::ExcludeChildren(HDC dc) {
  for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&r), 2);
    if (!IsGroupBox(child)) {
      ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
      continue;
    }
    // The box's inside shows the dialog's background; only its frame is the box's own.
    const LRESULT caption = SendSkinCommand(child, SMC_GET_CAPTION_HEIGHT);
    const int top = caption > 0 ? static_cast<int>(caption) : kGroupBoxCaption;
    ExcludeClipRect(dc, r.left, r.top, r.right, r.top + top);
    ExcludeClipRect(dc, r.left, r.top, r.left + kGroupBoxEdge, r.bottom);
    ExcludeClipRect(dc, r.right - kGroupBoxEdge, r.top, r.right, r.bottom);
    ExcludeClipRect(dc, r.left, r.bottom - kGroupBoxEdge, r.right, r.bottom);
  }
  const int mode = provider_.DialogMode;
  if (mode == 1)
    ExcludeClipRect(dc, kProtectedRect.left, kProtectedRect.top, kProtectedRect.right, kProtectedRect.bottom);
  if (mode == 3) {
    for (const RECT& r : kOwnPaintedRects) ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
}

void TacDialogWnd::EraseOwnPaintedParts(TMessage& message, const TPassOn& passOn) {
  // Made once: every such dialog erases the same rectangles.
  static const UniqueRegion ownPainted = [] {
    UniqueRegion all(CreateRectRgn(0, 0, 0, 0));
    for (const RECT& r : kOwnPaintedRects) {
      UniqueRegion part(CreateRectRgnIndirect(&r));
      CombineRgn(all.get(), all.get(), part.get(), RGN_OR);
    }
    return all;
  }();
  const auto dc = reinterpret_cast<HDC>(message.WParam);
  SavedDC saved(dc);
  SelectClipRgn(dc, ownPainted.get());
  passOn(message);
}

void TacDialogWnd::PaintClient(TMessage& message, const TPassOn& passOn) {
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    ScanChildren();
  }
  const int mode = provider_.DialogMode;
  // A dialog that paints parts of its client area itself does so first; the rest is ours.
  std::unique_ptr<PaintScope> paint;
  std::unique_ptr<WindowDC> windowDC;
  HDC dc = nullptr;
  if (mode == 1 || mode == 3) {
    passOn(message);
    windowDC = std::make_unique<WindowDC>(Window());
    dc = windowDC->get();
  } else {
    paint = std::make_unique<PaintScope>(Window());
    dc = paint->get();
  }
  if (parentUpdating_ || dc == nullptr) return;
  frame_.EnsurePicture();
  TBitmap& cache = *SkinData()->CacheBmp();
  if (cache.Handle() == nullptr) return;
  const POINT offset = ClientOffset(Window());
  RECT client{};
  GetClientRect(Window(), &client);
  {
    SavedDC saved(dc);
    ExcludeChildren(dc);
    BitBlt(dc, 0, 0, client.right, client.bottom, cache.Canvas().Handle(), offset.x, offset.y, SRCCOPY);
  }
  for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    SendSkinCommand(child, SMC_PARENT_UPDATED);
  }
}

}  // namespace sundrel
