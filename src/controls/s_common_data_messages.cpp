// The common handling of a skinned control's messages: the skin commands that every skinned
// control answers alike, and the window events that change its picture or its hot state.
#include "controls/control_kinds.h"
#include "controls/s_common_data.h"
#include "controls/skin_utilities.h"
#include "controls/visual_themes.h"
#include "framework/application.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

// HandleMessage runs before the rest of the chain; only a message it reports as not fully handled
// is passed on, so a true result keeps it from the control's own WndProc.
TRemovalToken TsCommonData::PlugInto(TMessageHookChain& chain) {
  return chain.Add([this](TMessage& message, const TPassOn& passOn) {
    if (!HandleMessage(message)) passOn(message);
  });
}

bool TsCommonData::HandleMessage(TMessage& message) {
  auto* windowed = dynamic_cast<TWinControl*>(ownerControl_);
  switch (message.Msg) {
    case SM_SKINCMD:
      return HandleCommand(message);
    case WM_MOVE:
      // A move shows another part of the parent under a see-through owner. Flag 1 makes
      // OnBGChanged redraw the window as well as tell the children.
      if (NeedsParentImage()) SendToOwner(SMC_BG_CHANGED, 0, 1);
      return false;
    case WM_SIZE:
      OnResized();
      return false;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The flag is set before the control's own handler sees the message, so its repaint already
      // reads the new focus.
      Focused = message.Msg == WM_SETFOCUS;
      Invalidate();
      return false;
    case WM_FONTCHANGE:
    case CM_ENABLEDCHANGED:
      // A font or enabled change clears both states; only a later mouse enter or focus message
      // sets them again.
      Hot = false;
      Focused = false;
      return false;
    case WM_UPDATEUISTATE:
      // For a skinned owner the UI-state message stops here; otherwise the window's visual theme
      // is switched off and the message goes on.
      if (IsSkinned()) return true;
      if (windowed != nullptr && windowed->HandleAllocated() && ThemesActive()) {
        SwitchOffWindowTheme(windowed->Handle());
      }
      return false;
    case WM_PARENTNOTIFY:
      // A child window that is created or destroyed makes the owner refresh through its form.
      if (LOWORD(message.WParam) == WM_CREATE || LOWORD(message.WParam) == WM_DESTROY) RefreshViaForm(ownerControl_);
      return false;
    case CM_MOUSEENTER:
      // Only an LParam of 0 makes the owner hot; any other value leaves Hot unchanged.
      if (message.LParam == 0) OnMouseEnter();
      return false;
    case CM_MOUSELEAVE:
      if (message.LParam == 0 && !IsContainerKind(ControlKind)) Hot = false;
      return false;
    default:
      return false;
  }
}

void TsCommonData::OnResized() {
  if (!IsSkinned()) return;
  MarkPictureStale();
  auto* windowed = dynamic_cast<TWinControl*>(ownerControl_);
  // Section() cannot be null here because IsSkinned has just held.
  if (windowed == nullptr || Section()->GradientPercent <= 0) return;
  // A gradient stretches with the control: children that keep their place on its left and top
  // now stand on another part of it.
  for (int i = 0; i < windowed->ControlCount(); ++i) {
    TControl* child = windowed->Controls(i);
    if (child->IsDestroying() || (child->Anchors() & (akRight | akBottom)) != 0) continue;
    SendSkinCommandToControl(child, SMC_BG_CHANGED, 0, 1);
  }
}

void TsCommonData::OnMouseEnter() {
  Hot = true;
  if (CanRepaint(ownerControl_)) ownerControl_->Invalidate();
  auto* windowed = dynamic_cast<TWinControl*>(ownerControl_);
  TsSkinManager* manager = GetSkinManager();
  // The manager learns of the active control by its window handle, so only a windowed owner that
  // has a handle is reported.
  if (windowed != nullptr && windowed->HandleAllocated() && manager != nullptr) {
    manager->SetActiveControl(windowed->Handle());
  }
}

bool TsCommonData::IsOwnManager(LPARAM lParam) const {
  // An lParam of 0 never matches, even when GetSkinManager returns null.
  return lParam != 0 && reinterpret_cast<TsSkinManager*>(lParam) == GetSkinManager();
}

bool TsCommonData::HandleCommand(TMessage& message) {
  const int flag = SkinCommandFlag(message.WParam);
  switch (SkinCommandCode(message.WParam)) {
    case SMC_SKIN_SET:
      if (IsOwnManager(message.LParam)) {
        // For a new skin, painting waits while the indexes are looked up again; OnRefresh lifts
        // the wait afterwards.
        SetPaintDeferred(true);
        UpdateIndexes();
      }
      return false;
    case SMC_SKIN_REMOVED:
      if (IsOwnManager(message.LParam)) OnSkinRemoved(reinterpret_cast<TsSkinManager*>(message.LParam));
      return false;
    case SMC_REFRESH:
      if (IsOwnManager(message.LParam)) OnRefresh();
      return false;
    case SMC_GET_CACHE:
      // This is answered as handled even when the cache lends nothing; the asker then keeps the
      // empty image its own scope put in the slot.
      AnswerParentImage();
      return true;
    case SMC_IS_SKINNED:
      message.LParam = 1;
      return true;
    case SMC_SET_UPDATING:
      // A flag of 1 starts an update and any other value ends it.
      SetPaintDeferred(flag == 1);
      return false;
    case SMC_SET_PARENT_TRANSPARENT:
      ParentTransparent = flag == 1;
      // Now see-through, the cached picture no longer shows what lies behind.
      if (ParentTransparent) MarkPictureStale();
      return false;
    case SMC_GET_BG_CHANGED:
      // Children ask this through MustRebuild: a parent whose picture is stale, or that is waiting
      // itself, answers 1 so they wait too.
      message.LParam = (PictureStale() || MustRebuild()) ? 1 : 0;
      return true;
    case SMC_GET_HALF_VISIBLE:
      message.LParam = HalfVisible ? 1 : 0;
      return true;
    case SMC_PARENT_BG_CHANGED:
      // Only a partly transparent section shows the parent's change, and only with flag 1.
      if (Transparency() > 0 && flag == 1) MarkPictureStale();
      return false;
    case SMC_SECTION_CHANGED:
      // Nothing sends it; the changed section's name would come as a text in lParam.
      if (message.LParam != 0 && skinSection_ == reinterpret_cast<const char*>(message.LParam)) Invalidate();
      return false;
    case SMC_SET_REPAINTING_CHILD:
      // The pointer is stored as given, and null clears it.
      RepaintingChild = reinterpret_cast<TControl*>(message.LParam);
      return false;
    case SMC_INVALIDATE_BG:
      MarkPictureStale();
      return false;
    case SMC_GET_BG_KIND:
      // An unskinned owner leaves the message unhandled, so it passes on down the chain.
      if (!IsSkinned()) return false;
      AnswerBGKind(message);
      return true;
    case SMC_BG_CHANGED:
      OnBGChanged(flag);
      return false;
    case SMC_GET_COLOR:
      message.Result = AnswerBackground();
      return true;
    case SMC_SET_HALF_VISIBLE:
      // This only ever sets the flag; a paint recomputes it from the control's bounds.
      HalfVisible = true;
      return false;
    case SMC_GET_APPLICATION:
      message.Result = reinterpret_cast<LRESULT>(Application);
      return true;
    default:
      return false;
  }
}

void TsCommonData::OnSkinRemoved(TsSkinManager* manager) {
  // The pointer is dropped only when it is this owner's own manager and that manager is going
  // away; a default manager is never stored.
  if (manager == skinManager_ && manager->IsDestroying()) skinManager_ = nullptr;
  BorderIndex = SkinIndex = TextureIndex = HotTextureIndex = -1;
  SetPaintDeferred(true);
  // A 0 x 0 cache makes BuildCache paint nothing until the skin returns.
  if (cacheBmp_ != nullptr) cacheBmp_->SetSize(0, 0);
  if (IsEditLike()) ApplyNativeColors();
}

void TsCommonData::OnRefresh() {
  MarkPictureStale();
  // This ends the wait begun by SMC_SKIN_SET or OnSkinRemoved.
  SetPaintDeferred(false);
  if (!IsSkinned()) return;
  if (IsEditLike()) ApplySectionColors();
  if (dynamic_cast<TWinControl*>(ownerControl_) != nullptr) RefreshViaForm(ownerControl_);
}

void TsCommonData::AnswerParentImage() const {
  // A cache that has no pixels yet lends nothing: a picture of no size is no picture.
  if (cacheBmp_ == nullptr || cacheBmp_->Handle() == nullptr) return;
  // The offsets are 0, 0 because the cache lies at the owner's origin; the answer stays in the
  // shared slot for the asker to read.
  Shared().ParentImage = TacParentImage{PixelsOfDibSection(cacheBmp_->Handle()), 0, 0, true};
}

void TsCommonData::AnswerBGKind(TMessage& message) const {
  // This is called only after IsSkinned has held, so the section exists.
  const TsGeneralData& section = *Section();
  TWinControl* parent = ownerControl_ != nullptr ? ownerControl_->Parent() : nullptr;
  bool notPlain = false;
  // A fully transparent section shows its parent, so the parent's answer is passed up; otherwise a
  // gradient, an image or a see-through owner makes the background not plain.
  if (section.Transparency == 100 && parent != nullptr) {
    notPlain = AskControl(parent, SMC_GET_BG_KIND);
  } else {
    notPlain = section.GradientPercent + section.ImagePercent > 0 || NeedsParentImage();
  }
  message.LParam = notPlain ? 1 : 0;
  // The answer is set in both LParam and Result.
  message.Result = message.LParam;
}

void TsCommonData::OnBGChanged(int flag) {
  // An owner that paints its own background keeps its picture, and its children are not told; flag
  // 1 still redraws the window with its frame and children.
  const bool seeThrough = NeedsParentImage();
  if (seeThrough) MarkPictureStale();
  auto* windowed = dynamic_cast<TWinControl*>(ownerControl_);
  if (windowed == nullptr) return;
  if (flag == 1 && windowed->HandleAllocated()) {
    RedrawWindow(windowed->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_FRAME);
  }
  if (!seeThrough) return;
  for (int i = 0; i < windowed->ControlCount(); ++i) {
    TControl* child = windowed->Controls(i);
    if (!child->IsDestroying()) SendSkinCommandToControl(child, SMC_BG_CHANGED, 0, flag);
  }
}

LRESULT TsCommonData::AnswerBackground() const {
  // Returns the control whose colour was used and leaves the colour itself in BackFillColor.
  TControl* owner = ownerControl_;
  if (owner == nullptr) return 0;
  const TsGeneralData* section = Section();
  if (section == nullptr) {
    Shared().BackFillColor = ColorToRGB(owner->Color());
    return reinterpret_cast<LRESULT>(owner);
  }
  const int t = section->Transparency;
  TWinControl* parent = owner->Parent();
  if (t <= 0 || parent == nullptr) {
    Shared().BackFillColor = ColorToRGB(customColor_ ? owner->Color() : section->Color);
    return reinterpret_cast<LRESULT>(owner);
  }
  const TColor parentColor = GetParentColor(parent);
  // At 100 or more the parent's colour is used as it stands, and the parent is named as the
  // source.
  if (t >= 100) {
    Shared().BackFillColor = parentColor;
    return reinterpret_cast<LRESULT>(parent);
  }
  // T is used as a weight out of 256, not as a percent: the skins were made with this mix.
  const TColor own = ColorToRGB(section->Color);
  // For example, with t 128, parent red 200 and own red 100: (128 × 100 + 100 × 256) >> 8 = 38400
  // / 256 = 150; with t 99 the same channels give 35500 >> 8 = 138.
  const auto mix = [t](int p, int s) { return LimitToByte((t * (p - s) + s * 256) >> 8); };
  Shared().BackFillColor = RGBColor(mix(RedOf(parentColor), RedOf(own)), mix(GreenOf(parentColor), GreenOf(own)),
                                    mix(BlueOf(parentColor), BlueOf(own)));
  return reinterpret_cast<LRESULT>(owner);
}

}  // namespace sundrel
