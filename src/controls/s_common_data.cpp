/*
 * Links a skinned control to its skin. The section name is resolved through the manager (the
 * control's own or the default one) into section, border-mask and texture indexes, and the owner
 * is told of each change with SMC_REFRESH or SMC_SKIN_REMOVED. Painting code calls PrepareCache to
 * size the cache to the owner and GetParentImage to borrow the parent's picture through the shared
 * ParentImage slot. MustRebuild and NeedsParentImage decide whether a picture can be trusted and
 * whether it must start from the parent's. Edit-like owners take their colour and font colour from
 * the section unless these are marked custom.
 */
#include "controls/s_common_data.h"

#include "controls/control_kinds.h"
#include "controls/skin_utilities.h"
#include "framework/edit.h"
#include "framework/page_control.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"
#include "skin/options/options_text.h"

namespace sundrel {

// ownerControl_ is null when the owner is not a control, such as a form's skin provider; the
// methods below that reach the control test it for null first.
TsCommonData::TsCommonData(TPersistent* owner, bool withCache)
    : ownerControl_(dynamic_cast<TControl*>(owner)), ownerObject_(owner) {
  if (withCache) cacheBmp_ = std::make_unique<TBitmap>();
}

TsCommonData::~TsCommonData() = default;

bool TsCommonData::OwnerLoading() const {
  // An owner that is not a component counts as neither loading nor destroying.
  const auto* component = dynamic_cast<const TComponent*>(ownerObject_);
  return component != nullptr && component->IsLoading();
}

bool TsCommonData::OwnerDestroying() const {
  const auto* component = dynamic_cast<const TComponent*>(ownerObject_);
  return component != nullptr && component->IsDestroying();
}

bool TsCommonData::IsEditLike() const {
  // A TEdit is recognised by its type, list boxes and tree views only by ControlKind, so those two
  // count only once their kind has been set.
  return dynamic_cast<TEdit*>(ownerControl_) != nullptr || ControlKind == kKindListBox || ControlKind == kKindTreeView;
}

TsSkinManager* TsCommonData::GetSkinManager() const {
  return skinManager_ != nullptr ? skinManager_ : DefaultManager();
}

bool TsCommonData::IsSkinned(bool requireActive) const {
  if (OwnerDestroying()) return false;
  // The owner's own destruction is checked before the manager is touched, and any exception thrown
  // while asking the manager counts as not skinned.
  try {
    const TsSkinManager* manager = GetSkinManager();
    if (manager == nullptr || manager->IsDestroying()) return false;
    if (requireActive && !manager->SkinData().Active) return false;
    return manager->IsValidSkinIndex(SkinIndex);
  } catch (...) {
    return false;
  }
}

const TsGeneralData* TsCommonData::Section() const {
  if (!IsSkinned()) return nullptr;
  // The index is used unchecked because IsSkinned has just validated it against the manager.
  return &GetSkinManager()->Skin().Sections()[static_cast<size_t>(SkinIndex)];
}

int TsCommonData::Transparency() const {
  const TsGeneralData* section = Section();
  return section != nullptr ? section->Transparency : 0;
}

void TsCommonData::UpdateIndexes() {
  // The picture is marked stale before the lookup, so a repaint follows the new indexes even when
  // the section is not found.
  MarkPictureStale();
  const TsSkinManager* manager = GetSkinManager();
  SkinIndex = manager != nullptr ? manager->GetSkinIndex(skinSection_) : -1;
  if (SkinIndex < 0) {
    TextureIndex = -1;
    HotTextureIndex = -1;
    return;
  }
  BorderIndex = manager->GetMaskIndex(SkinIndex, skinSection_, "BORDERSMASK");
  TextureIndex = manager->GetTextureIndex(SkinIndex, skinSection_, "PATTERN");
  HotTextureIndex = manager->GetTextureIndex(SkinIndex, skinSection_, "HOTPATTERN");
}

void TsCommonData::SetSkinSection(const std::string& section) {
  // Normalising before the comparison makes "button" and "BUTTON" the same section, so a rename
  // that only changes case does nothing.
  const std::string stored = section.empty() ? "UNKNOWN" : UpperCase(section);
  if (stored == skinSection_) return;
  skinSection_ = stored;
  const TsSkinManager* manager = GetSkinManager();
  if (manager == nullptr || manager->Skin().Sections().empty()) {
    SkinIndex = -1;
  } else {
    UpdateIndexes();
  }
  // The owner hears of the change only once it has a parent and is not being destroyed.
  if (ownerControl_ != nullptr && ownerControl_->Parent() != nullptr && !OwnerDestroying()) TellOwnerSkinChanged();
}

void TsCommonData::SetSkinManager(TsSkinManager* manager) {
  // Storing null for the default makes GetSkinManager fall back to DefaultManager on every call,
  // so the control follows whichever manager is the default at that time.
  skinManager_ = manager == DefaultManager() ? nullptr : manager;
  // While the owner loads, the indexes are left for Loaded to resolve.
  if (OwnerLoading()) return;
  const TsSkinManager* current = GetSkinManager();
  if (current != nullptr && !current->Skin().Sections().empty()) {
    UpdateIndexes();
  } else {
    SkinIndex = -1;
  }
  // An owner that is not a control is always told; a control only when it is parented and not
  // being destroyed.
  if (ownerControl_ == nullptr || (ownerControl_->Parent() != nullptr && !OwnerDestroying())) TellOwnerSkinChanged();
}

void TsCommonData::TellOwnerSkinChanged() {
  // The manager travels as lParam, so each receiver can check with IsOwnManager that the notice
  // concerns its own skin.
  const auto manager = reinterpret_cast<LPARAM>(GetSkinManager());
  SendToOwner(IsSkinned() ? SMC_REFRESH : SMC_SKIN_REMOVED, manager);
}

LRESULT TsCommonData::SendToOwner(int code, LPARAM lParam, int flag) {
  // Controls receive the command directly, other owners through the window they name; with
  // neither, the result is 0.
  if (ownerControl_ != nullptr) return SendSkinCommandToControl(ownerControl_, code, lParam, flag);
  const auto* windowOwner = dynamic_cast<const TacSkinDataWindowOwner*>(ownerObject_);
  HWND window = windowOwner != nullptr ? windowOwner->SkinDataWindow() : nullptr;
  return window != nullptr ? SendSkinCommand(window, code, lParam, flag) : 0;
}

void TsCommonData::SetCustomColor(bool custom) {
  customColor_ = custom;
  // The section colours are reapplied at once so that turning custom off shows the skin's colour
  // again.
  if (IsEditLike() && IsSkinned() && !OwnerLoading()) ApplySectionColors();
  Invalidate();
}

void TsCommonData::SetCustomFont(bool custom) {
  customFont_ = custom;
  if (IsEditLike() && IsSkinned() && !OwnerLoading()) ApplySectionColors();
  Invalidate();
}

void TsCommonData::ApplySectionColors() {
  const TsGeneralData* section = Section();
  if (section == nullptr || ownerControl_ == nullptr) return;
  if (!customColor_) ownerControl_->SetColor(section->Color);
  if (!customFont_) ownerControl_->Font().SetColor(section->FontColor[0]);
}

void TsCommonData::ApplyNativeColors() {
  if (ownerControl_ == nullptr) return;
  if (!customColor_) ownerControl_->SetColor(clWindow);
  if (!customFont_) ownerControl_->Font().SetColor(clWindowText);
}

void TsCommonData::Loaded() {
  if (skinSection_.empty()) {
    // The fallback order is the kind's default section, then the owner's class name, upper-cased
    // as SetSkinSection stores it; for example a class "TsEdit" whose kind has no default becomes
    // "TSEDIT".
    std::string section = DefaultSectionOfKind(ControlKind);
    if (section.empty() && ownerObject_ != nullptr) section = ownerObject_->ClassName();
    skinSection_ = UpperCase(section);
  }
  UpdateIndexes();
  if (!IsSkinned()) return;
  // Only windowed controls that have finished loading are refreshed through their form.
  if (dynamic_cast<TWinControl*>(ownerControl_) != nullptr && !OwnerLoading()) RefreshViaForm(ownerControl_);
  if (IsEditLike()) ApplySectionColors();
}

void TsCommonData::Invalidate() {
  // During loading or destruction nothing happens at all, and the picture is not even marked
  // stale.
  if (OwnerLoading() || OwnerDestroying()) return;
  MarkPictureStale();
  if (CanRepaint(ownerControl_) && ownerControl_->Visible()) ownerControl_->Invalidate();
}

void TsCommonData::PrepareCache() {
  if (cacheBmp_ == nullptr) cacheBmp_ = std::make_unique<TBitmap>();
  cacheBmp_->SetPixelFormat(TPixelFormat::pf24bit);
  const int width = ownerControl_ != nullptr ? ownerControl_->Width() : 0;
  const int height = ownerControl_ != nullptr ? ownerControl_->Height() : 0;
  // The cache is resized only when its size differs, so an unchanged cache keeps its pixels; with
  // no owner control it becomes 0 x 0, which BuildCache treats as nothing to paint.
  if (cacheBmp_->Width() != width || cacheBmp_->Height() != height) cacheBmp_->SetSize(width, height);
}

TacParentImage TsCommonData::GetParentImage() const {
  if (ownerControl_ == nullptr || ownerControl_->Parent() == nullptr) return {};
  try {
    // The slot holds an empty image while the question runs, so a parent that does not answer
    // SMC_GET_CACHE yields that empty image and not an earlier answer; the return copies the value
    // before the scope ends.
    SlotScope question(Shared().ParentImage, TacParentImage());
    SendSkinCommandToControl(ownerControl_->Parent(), SMC_GET_CACHE);
    return Shared().ParentImage;
  } catch (...) {
    return {};
  }
}

int TsCommonData::CurrentState() const {
  // A disabled owner is never hot or focused.
  if (ownerControl_ == nullptr || OwnerDestroying() || !ownerControl_->Enabled()) return 0;
  const auto* windowed = dynamic_cast<const TWinControl*>(ownerControl_);
  if (Focused || (windowed != nullptr && windowed->HandleAllocated() && windowed->Focused())) return 1;
  // Containers never turn hot from the mouse alone, although focus still counts for them.
  if (!Hot || IsContainerKind(ControlKind)) return 0;
  return 1;
}

bool TsCommonData::MustRebuild() const {
  // Painting waits without an active skin, while an update runs, or while the parent reports its
  // own picture stale or waiting.
  if (!IsSkinned(true)) return true;
  if (PaintDeferred()) return true;
  TControl* parent = ownerControl_ != nullptr ? ownerControl_->Parent() : nullptr;
  return parent != nullptr && AskControl(parent, SMC_GET_BG_CHANGED);
}

void TsCommonData::BeginUpdate() {
  SetPaintDeferred(true);
  SendToOwner(SMC_BEGIN_UPDATE);
}

void TsCommonData::EndUpdate() {
  SetPaintDeferred(false);
  SendToOwner(SMC_END_UPDATE);
}

bool TsCommonData::NeedsParentImage() const {
  // An owner that is not a control, or one marked parent-transparent, always starts from the
  // parent's picture.
  if (ownerControl_ == nullptr || ParentTransparent) return true;
  // Without a skin at all the control shows through to its parent; with one that lacks the
  // control's section it paints natively.
  const TsSkinManager* manager = GetSkinManager();
  if (manager == nullptr || manager->IsDestroying() || !manager->SkinData().Active) return true;
  // Tab sheets, containers and invisible controls always take the parent's picture.
  if (dynamic_cast<TTabSheet*>(ownerControl_) != nullptr || IsContainerKind(ControlKind) || !ownerControl_->Visible()) {
    return true;
  }
  // The skin is active but does not know the section: the control paints natively, with no parent
  // image.
  if (!manager->IsValidSkinIndex(SkinIndex)) return false;
  // A disabled or partly transparent control needs the parent's picture only when that background
  // is not plain; a parent without a window handle counts as not plain.
  if (!ownerControl_->Enabled() || Transparency() > 0) {
    auto* parent = ownerControl_->Parent();
    return parent == nullptr || !parent->HandleAllocated() || AskControl(parent, SMC_GET_BG_KIND);
  }
  return false;
}

}  // namespace sundrel
