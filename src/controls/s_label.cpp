/*
 * Skinned labels. TsCustomLabel takes its text colour from the active skin manager's global font
 * colour, or from a chosen skin section that it also paints behind the text, and it fades disabled
 * text toward the parent's colour. ActiveManager is the common gate: when it returns null, every
 * skin step falls back to the framework label. A painting_ flag spans Paint, so font-change
 * messages raised while the canvas is recoloured are swallowed. TsLabel adds a switch to ignore
 * the skin colour and resets its font when its manager's skin is removed.
 */
#include "controls/s_label.h"

#include "controls/section_paint_win32.h"
#include "controls/skin_utilities.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"
#include "skin/options/options_text.h"

namespace sundrel {

namespace {

const TsSkinManager* ActiveManager() {
  const TsSkinManager* manager = DefaultManager();
  // Null covers three cases: no default manager, a manager being destroyed, or an inactive skin.
  if (manager == nullptr || manager->IsDestroying() || !manager->SkinData().Active) return nullptr;
  return manager;
}

}  // namespace

TsCustomLabel::TsCustomLabel(TComponent* owner) : TCustomLabel(owner) {
  SetTransparent(true);
}

bool TsCustomLabel::SkinActive() {
  return ActiveManager() != nullptr;
}

TacParentImage TsCustomLabel::ParentImage() const {
  if (Parent() == nullptr) return {};
  // The shared parent-image slot is emptied for the duration of the question. Whatever the parent
  // leaves in it after SMC_GET_CACHE is the answer, copied out by the return before the scope
  // ends.
  SlotScope question(Shared().ParentImage, TacParentImage());
  SendSkinCommandToControl(Parent(), SMC_GET_CACHE);
  return Shared().ParentImage;
}

void TsCustomLabel::SetSkinSection(const std::string& section) {
  // Stored upper case, so names differing only in case count as the same section and cause no
  // repaint.
  const std::string stored = UpperCase(section);
  if (stored == skinSection_) return;
  skinSection_ = stored;
  Invalidate();
}

int TsCustomLabel::SectionIndex() const {
  const TsSkinManager* manager = ActiveManager();
  if (skinSection_.empty() || manager == nullptr) return -1;
  const int index = manager->GetSkinIndex(skinSection_);
  // Only an index above zero that the manager also accepts counts; anything else gives -1, meaning
  // no section.
  return index > 0 && manager->IsValidSkinIndex(index) ? index : -1;
}

TColor TsCustomLabel::SkinFontColor() const {
  const TsSkinManager* manager = ActiveManager();
  if (manager == nullptr) return Font().Color();
  const TColor skinColor = manager->GetGlobalFontColor();
  // A clFuchsia global colour is treated as no skin colour, and the label's own font colour is
  // used.
  return skinColor != clFuchsia ? skinColor : Font().Color();
}

void TsCustomLabel::Paint() {
  // Prevents re-entry; while the flag is set, WndProc also swallows CM_FONTCHANGED.
  if (painting_) return;
  painting_ = true;
  try {
    // Only the canvas is recoloured: changing the label's own font would announce a font
    // change and repaint it again.
    Canvas().Font().SetColor(SkinFontColor());
    const int index = SectionIndex();
    if (index >= 0) {
      const TsSkinManager* manager = DefaultManager();
      // The section's first font colour overrides the global skin colour set just above.
      Canvas().Font().SetColor(manager->Skin().Sections()[static_cast<size_t>(index)].FontColor[0]);
      PaintSectionToDC(manager, index, skinSection_, ParentImage(), Canvas().Handle(), TPoint{Left(), Top()},
                       TRect{0, 0, Width(), Height()}, 0, true);
    }
    TCustomLabel::Paint();
  } catch (...) {
    // The flag is cleared before rethrowing, so a failed paint does not leave the label refusing
    // to paint or to react to font changes.
    painting_ = false;
    throw;
  }
  painting_ = false;
}

void TsCustomLabel::DoDrawText(RECT& rect, UINT flags) {
  // Enabled text, no active skin, or measuring with DT_CALCRECT all go to the framework unchanged.
  if (Enabled() || !SkinActive() || (flags & DT_CALCRECT) != 0) {
    TCustomLabel::DoDrawText(rect, flags);
    return;
  }
  // Disabled under a skin: the text fades into the parent's colour instead of the embossed look.
  const std::string caption = Caption();
  // An empty caption, or a lone "&" while accelerators are shown, is drawn as one space.
  const std::string text = caption.empty() || (ShowAccelChar() && caption == "&") ? std::string(" ") : caption;
  TCanvas& canvas = Canvas();
  const TColor parentColor = Parent() != nullptr ? GetParentColor(Parent()) : clBtnFace;
  // Mixes the font colour with the parent's colour using a weight of 0.4.
  canvas.Font().SetColor(MixColors(canvas.Font().Color(), parentColor, 0.4));
  canvas.DrawText(text, rect, flags);
}

void TsCustomLabel::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_FONTCHANGED:
      // During Paint the message is dropped entirely: it neither reaches the base nor triggers the
      // Invalidate below.
      if (painting_) return;
      break;
    case CM_MOUSEENTER:
      if (OnMouseEnter) OnMouseEnter(this);
      break;
    case CM_MOUSELEAVE:
      if (OnMouseLeave) OnMouseLeave(this);
      break;
    default:
      break;
  }
  TCustomLabel::WndProc(message);
  // Invalidates after the base has taken the new font, so the repaint uses it.
  if (message.Msg == CM_FONTCHANGED) Invalidate();
}

void TsLabel::SetUseSkinColor(bool use) {
  if (use == useSkinColor_) return;
  useSkinColor_ = use;
  Invalidate();
}

TColor TsLabel::SkinFontColor() const {
  return useSkinColor_ ? TsCustomLabel::SkinFontColor() : Font().Color();
}

void TsLabel::WndProc(TMessage& message) {
  // Acts only when the label follows the skin colour and the removed skin belongs to the default
  // manager; the font then goes back to clWindowText before normal handling.
  if (message.Msg == SM_SKINCMD && SkinCommandCode(message.WParam) == SMC_SKIN_REMOVED && useSkinColor_ &&
      message.LParam != 0 && reinterpret_cast<TsSkinManager*>(message.LParam) == DefaultManager()) {
    Font().SetColor(clWindowText);
  }
  TsCustomLabel::WndProc(message);
}

}  // namespace sundrel
