/*
 * TsGauge draws a progress bar from a skin. The control skin is painted into a cached bitmap, the
 * filled part computed by DoneRect is painted over it from the progress section, and Paint copies
 * that cache to the device context. The skin data object owns the cache and its stale and current
 * flags. PositionChanged, WM_SIZE and a section change mark the cache stale or invalidate it, so
 * the next paint rebuilds it. WndProc takes over painting and erasing only while the control can
 * repaint and is skinned; otherwise the framework's progress bar draws itself.
 */
#include "controls/s_gauge.h"

#include <algorithm>

#include "controls/control_kinds.h"
#include "controls/control_skin.h"
#include "controls/skin_utilities.h"
#include "paint/dc_paint_win32.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"
#include "skin/section/section_paint.h"

namespace sundrel {

TsGauge::TsGauge(TComponent* owner) : TProgressBar(owner), skinData_(this, true) {
  skinData_.ControlKind = kKindGauge;
  skinHook_ = skinData_.PlugInto(MessageHooks());
  skinData_.Loaded();
}

void TsGauge::Loaded() {
  TProgressBar::Loaded();
  skinData_.Loaded();
}

void TsGauge::SetProgressSection(const std::string& section) {
  // Returning on an equal name avoids a needless invalidate and repaint.
  if (section == progressSection_) return;
  progressSection_ = section;
  skinData_.Invalidate();
}

void TsGauge::PositionChanged() {
  // The system bar repaints itself on a new position; our picture must follow it.
  skinData_.MarkPictureStale();
  TProgressBar::PositionChanged();
}

// Starts from the whole client area and shrinks it by the border mask's four widths when the
// manager accepts BorderIndex. It then takes the share of that width that Position covers between
// Min and Max. For example, an inside width of 100 with Min 0, Max 200 and Position 50 gives
// 100*50/200 = 25 pixels.
TRect TsGauge::DoneRect() const {
  const TsSkinManager* manager = skinData_.GetSkinManager();
  TRect inside{0, 0, Width(), Height()};
  if (manager != nullptr && manager->IsValidMaskIndex(skinData_.BorderIndex)) {
    const SkinModel& skin = manager->Skin();
    inside = TRect{skin.MaskWidthLeft(skinData_.BorderIndex), skin.MaskWidthTop(skinData_.BorderIndex),
                   Width() - skin.MaskWidthRight(skinData_.BorderIndex),
                   Height() - skin.MaskWidthBottom(skinData_.BorderIndex)};
  }
  // An empty area or a zero or reversed range yields an empty rectangle, which also keeps the
  // division below away from zero.
  if (inside.IsEmpty() || Max() <= Min()) return {};
  // The product is formed in 64 bits so a wide bar times a large range cannot overflow int.
  const int64_t done = int64_t{inside.Width()} * (Position() - Min()) / (Max() - Min());
  return TRect{inside.Left, inside.Top, inside.Left + static_cast<int>(done), inside.Bottom};
}

void TsGauge::BuildCache() {
  const TacParentImage parent = skinData_.GetParentImage();
  skinData_.PrepareCache();
  TBitmap& cache = *skinData_.CacheBmp();
  // For an empty bitmap or an unskinned control the method returns before MarkPictureCurrent, so
  // the picture stays stale.
  if (cache.Width() == 0 || cache.Height() == 0 || !skinData_.IsSkinned()) return;
  PaintControlSkin(skinData_, parent, true, true, cache, TPoint{Left(), Top()}, TRect{0, 0, Width(), Height()}, 0);
  const TRect done = DoneRect();
  const TsSkinManager* manager = skinData_.GetSkinManager();
  if (!done.IsEmpty()) {
    const SkinModel& skin = manager->Skin();
    TacPaintTarget target;
    target.Bitmap = PixelsOfDibSection(cache.Handle());
    target.R = done;
    // The part done is laid over the trough already in the cache.
    target.Parent = TacParentImage{target.Bitmap, 0, 0, true};
    // The offset places the progress section at the done rectangle's corner inside the cache.
    target.Offset = TPoint{done.Left, done.Top};
    PaintSectionBackground(skin, TacSectionRef{skin.GetSkinIndex(progressSection_), progressSection_}, target);
  }
  skinData_.MarkPictureCurrent();
}

void TsGauge::Paint(HDC dc) {
  // While the skin data says the picture must be rebuilt, painting is deferred and nothing is
  // drawn this time.
  skinData_.SetPaintDeferred(skinData_.MustRebuild());
  if (skinData_.PaintDeferred()) return;
  if (skinData_.PictureStale()) BuildCache();
  CopyPixelsToDC(dc, 0, 0, PixelsOfDibSection(skinData_.CacheBmp()->Handle()));
}

void TsGauge::WndProc(TMessage& message) {
  if (CanRepaint(this) && skinData_.IsSkinned(true)) {
    switch (message.Msg) {
      case WM_PAINT:
        // A device context passed in WParam is painted directly; otherwise a PaintScope on the
        // window handle supplies one.
        if (message.WParam != 0) {
          Paint(reinterpret_cast<HDC>(message.WParam));
        } else {
          PaintScope paint(Handle());
          Paint(paint.get());
        }
        message.Result = 0;
        return;
      case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(message.WParam));
        message.Result = 0;
        return;
      case WM_ERASEBKGND:
        // The whole picture comes from the cache.
        message.Result = 1;
        return;
      case WM_SIZE:
        // Only marks the cache stale, then falls through so the base progress bar still handles
        // the resize.
        skinData_.MarkPictureStale();
        break;
      default:
        break;
    }
  }
  TProgressBar::WndProc(message);
}

}  // namespace sundrel
