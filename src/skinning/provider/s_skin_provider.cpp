// The provider as a component: which form it serves, its properties, how it hears the form's
// messages, and its answers to the skin commands.
#include "skinning/provider/s_skin_provider.h"

#include "controls/control_kinds.h"
#include "controls/skin_utilities.h"
#include "framework/application.h"
#include "paint/dib_pixels_win32.h"
#include "skin_manager/skin_manager_win32.h"
#include "skin/model/skin_model.h"
#include "skinning/frame/frame_geometry.h"

namespace sundrel {

namespace {

// The section a provider's skin data uses from the start.
constexpr const char* kFormSection = "FORM";

TCustomForm* OwnerForm(TComponent* owner) {
  // Walks up the owner chain, so a provider owned by a component on a form still finds it; the
  // nearest form wins.
  for (TComponent* at = owner; at != nullptr; at = at->Owner()) {
    if (auto* form = dynamic_cast<TCustomForm*>(at)) return form;
  }
  return nullptr;
}

// Counts only other providers among the form's components that serve this same form.
bool FormHasProvider(const TCustomForm& form, const TsSkinProvider* except) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* other = dynamic_cast<TsSkinProvider*>(form.Components(i));
    if (other != nullptr && other != except && other->Form() == &form) return true;
  }
  return false;
}

}  // namespace

TsSkinProvider::TsSkinProvider(TComponent* owner) : TComponent(owner), skinData_(this, true) {
  skinData_.ControlKind = kKindFormProvider;
  skinData_.SetSkinSection(kFormSection);
  TCustomForm* form = OwnerForm(owner);
  // Without a form, or when the form already has a provider, the provider keeps its section but
  // stays idle: form_ and frame_ remain null.
  if (form == nullptr || FormHasProvider(*form, this)) return;
  form_ = form;
  frame_ = std::make_unique<TacFrame>(*this, this);
  // From here every message of the form passes through WndProc, which decides whether to pass it
  // on; the token keeps the hook until it is removed.
  formHook_ = form_->MessageHooks().Add([this](TMessage& message, const TPassOn& passOn) { WndProc(message, passOn); });
  std::vector<TComponent*>& provided = Shared().FormsWithProvider;
  // The index lets BeforeDestruction clear only its own slot. Slots are nulled, not erased, so the
  // indexes of other providers stay valid.
  formListIndex_ = provided.size();
  provided.push_back(form_);
  const TsSkinManager* manager = SkinManager();
  // With an active skin the form is prepared now; otherwise Loaded or WM_CREATE does it later.
  if (manager != nullptr && manager->SkinData().Active) PrepareForm();
}

TsSkinProvider::~TsSkinProvider() = default;

void TsSkinProvider::BeforeDestruction() {
  TComponent::BeforeDestruction();
  if (form_ == nullptr) return;
  std::vector<TComponent*>& provided = Shared().FormsWithProvider;
  // The slot is cleared only if it still holds this form. The hook goes before the adapter and its
  // handlers are destroyed.
  if (formListIndex_ < provided.size() && provided[formListIndex_] == form_) provided[formListIndex_] = nullptr;
  formHook_.Remove();
  adapter_.reset();
}

void TsSkinProvider::Loaded() {
  TComponent::Loaded();
  // Runs once the component is loaded, and only when skinned.
  if (form_ == nullptr || !Skinned()) return;
  PrepareForm();
  AdaptControls();
}

HWND TsSkinProvider::SkinDataWindow() const {
  return form_ != nullptr && form_->HandleAllocated() ? form_->Handle() : nullptr;
}

bool TsSkinProvider::Skinned() const {
  return form_ != nullptr && !form_->IsDestroying() && skinData_.IsSkinned(true);
}

bool TsSkinProvider::IsOwnManager(LPARAM lParam) const {
  // Skin commands carry the sending manager in LParam; 0 never matches.
  return lParam != 0 && reinterpret_cast<TsSkinManager*>(lParam) == SkinManager();
}

void TsSkinProvider::SetCaptionAlignment(TAlignment alignment) {
  // RepaintFrame returns early without a handle or skin, so setting this before the form shows
  // only stores the value.
  captionAlignment_ = alignment;
  RepaintFrame();
}

void TsSkinProvider::SetShowAppIcon(bool show) {
  showAppIcon_ = show;
  RepaintFrame();
}

void TsSkinProvider::SetTitleSkin(const std::string& section) {
  titleSkin_ = section;
  RepaintFrame();
}

void TsSkinProvider::SetGripMode(TsGripMode mode) {
  gripMode_ = mode;
  RepaintFrame();
}

void TsSkinProvider::SetUseGlobalColor(bool use) {
  useGlobalColor_ = use;
  UpdateFormColor();
}

void TsSkinProvider::UpdateFormColor() {
  // Only with useGlobalColor_ and no custom colour. A disabled or unskinned form gets clBtnFace.
  if (form_ == nullptr || !useGlobalColor_ || skinData_.CustomColor()) return;
  const TsSkinManager* manager = SkinManager();
  const bool skinned = Skinned() && form_->Enabled();
  form_->SetColor(skinned ? manager->GetGlobalColor() : clBtnFace);
}

void TsSkinProvider::SetSystemMenuStyle(bool on) {
  if (form_ == nullptr || !form_->HandleAllocated()) return;
  const HWND window = form_->Handle();
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG wanted = on ? style | WS_SYSMENU : style & ~WS_SYSMENU;
  // The style is written only when it changes.
  if (wanted != style) SetWindowLongW(window, GWL_STYLE, wanted);
}

void TsSkinProvider::PrepareForm() {
  if (form_ == nullptr) return;
  // Order: menu items, the system menu style (hidden only while skinned), indexes, button images;
  // the colour is left alone while loading or destroying.
  frame_->SystemMenu().UpdateItems();
  // The system would draw and answer its own caption buttons and system menu otherwise.
  if (Skinned()) SetSystemMenuStyle(false);
  skinData_.UpdateIndexes();
  frame_->ReadButtonImages();
  if (!form_->IsLoading() && !form_->IsDestroying()) UpdateFormColor();
}

void TsSkinProvider::AdaptControls() {
  const TsSkinManager* manager = SkinManager();
  // Nothing without the manager's srThirdParty rule. The adapter is made once and reused, and it
  // keeps a reference to OnSkinItem, so later changes to the event take effect.
  if (form_ == nullptr || manager == nullptr || (manager->SkinningRules() & srThirdParty) == 0) return;
  if (!adapter_) adapter_ = std::make_unique<TacCtrlAdapter>(*form_, OnSkinItem);
  adapter_->AdaptAll();
}

void TsSkinProvider::SkinShownForm() {
  if (form_ == nullptr || !Skinned()) return;
  PrepareForm();
  AdaptControls();
  frame_->MarkRegionDirty();
  skinData_.MarkPictureStale();
  // Children get SMC_REFRESH carrying this manager, then the region and the whole window, children
  // included, are redrawn at once.
  const TMessage refresh = SkinCommand(SMC_REFRESH, reinterpret_cast<LPARAM>(SkinManager()));
  BroadcastToChildren(form_, refresh);
  if (form_->HandleAllocated()) {
    UpdateRegion();
    RedrawWindow(form_->Handle(), nullptr, nullptr,
                 RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

void TsSkinProvider::OnSkinSet() {
  skinData_.UpdateIndexes();
  frame_->ReadButtonImages();
  // The system menu style goes whatever the border icons, so the system draws no caption buttons
  // of its own.
  SetSystemMenuStyle(false);
  frame_->MarkRegionDirty();
  AdaptControls();
}

void TsSkinProvider::OnSkinRemoved() {
  if (adapter_) adapter_->RemoveAll();
  if (useGlobalColor_ && !skinData_.CustomColor()) form_->SetColor(clBtnFace);
  // The system menu style comes back only if the border icons ask for it.
  SetSystemMenuStyle((form_->BorderIcons() & biSystemMenu) != 0);
  frame_->ForgetButtons();
  if (form_->HandleAllocated()) {
    // The window region is taken away before the frame is recomputed.
    SetWindowRgn(form_->Handle(), nullptr, FALSE);
    // The system draws its own frame again.
    SetWindowPos(form_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TsSkinProvider::OnRefresh() {
  skinData_.UpdateIndexes();
  frame_->ReadButtonImages();
  skinData_.MarkPictureStale();
  frame_->MarkRegionDirty();
  AdaptControls();
  // Redraws only when visible, and without RDW_ALLCHILDREN.
  if (form_->HandleAllocated() && IsWindowVisible(form_->Handle())) {
    RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

// Commands that reach the form through BroadcastToForms have been passed on to its controls
// there already; the provider answers for the form alone.
bool TsSkinProvider::HandleSkinCommand(TMessage& message) {
  const int code = SkinCommandCode(message.WParam);
  switch (code) {
    case SMC_SKIN_SET:
    case SMC_SKIN_REMOVED:
    case SMC_REFRESH: {
      // Skin data handles all three whatever the sender; the form-level work is done only for the
      // provider's own manager.
      const bool own = IsOwnManager(message.LParam);
      skinData_.HandleMessage(message);
      if (!own) return true;
      if (code == SMC_SKIN_SET) OnSkinSet();
      if (code == SMC_SKIN_REMOVED) OnSkinRemoved();
      if (code == SMC_REFRESH) OnRefresh();
      return true;
    }
    case SMC_GET_PROVIDER:
      // The pointer is sent as a TComponent*, so receivers must cast back from that type.
      message.Result = reinterpret_cast<LRESULT>(static_cast<TComponent*>(this));
      return true;
    case SMC_GET_CACHE:
      if (!Skinned() || !form_->HandleAllocated()) return true;
      EnsurePicture();
      // The picture's pixels and the client offset go into Shared().ParentImage, where children
      // read their background from.
      if (skinData_.CacheBmp()->Handle() != nullptr) {
        const POINT offset = ClientOffset(form_->Handle());
        Shared().ParentImage =
            TacParentImage{PixelsOfDibSection(skinData_.CacheBmp()->Handle()), offset.x, offset.y, true};
      }
      return true;
    case SMC_IS_SKINNED:
      // LParam and Result are both 1.
      message.LParam = 1;
      message.Result = 1;
      return true;
    case SMC_SET_UPDATING:
      // Flag 1 defers painting, any other value resumes it; deferring also marks the picture
      // stale.
      skinData_.SetPaintDeferred(SkinCommandFlag(message.WParam) == 1);
      if (skinData_.PaintDeferred()) skinData_.MarkPictureStale();
      return true;
    case SMC_GET_BG_CHANGED:
      // 1 when the picture is stale or the form is not skinned.
      message.LParam = skinData_.PictureStale() || !Skinned() ? 1 : 0;
      return true;
    case SMC_GET_BG_KIND: {
      const TsGeneralData* section = skinData_.Section();
      // 1 when the section has any gradient or image share, 0 without a section.
      message.LParam = section != nullptr && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      message.Result = message.LParam;
      return true;
    }
    case SMC_GET_COLOR: {
      const TsGeneralData* section = skinData_.Section();
      // While skinned without a custom colour the section's HotColor is used, so a section must
      // exist then.
      Shared().BackFillColor = ColorToRGB(Skinned() && !skinData_.CustomColor() ? section->HotColor : form_->Color());
      message.Result = 1;
      return true;
    }
    case SMC_CONTROL_REFRESHED:
      // LParam carries the refreshed control; nothing happens before the first adapter exists.
      if (adapter_ && Skinned()) adapter_->AdaptControl(reinterpret_cast<TControl*>(message.LParam));
      return true;
    case SMC_GET_APPLICATION:
      message.Result = reinterpret_cast<LRESULT>(Application);
      return true;
    case SMC_GET_CLIENT_OFFSET: {
      const POINT offset = form_->HandleAllocated() ? ClientOffset(form_->Handle()) : POINT{0, 0};
      // MAKELONG puts x in the low word and y in the high word, each cut to 16 bits.
      message.Result = MAKELONG(offset.x, offset.y);
      return true;
    }
    default:
      // Other commands go to the skin data; unhandled ones are passed on by WndProc.
      return skinData_.HandleMessage(message);
  }
}

void TsSkinProvider::WndProc(TMessage& message, const TPassOn& passOn) {
  // Skin commands are answered even when not skinned.
  if (message.Msg == SM_SKINCMD) {
    if (!HandleSkinCommand(message)) passOn(message);
    return;
  }
  if (message.Msg == WM_CREATE) {
    // The system makes the handle first; preparing after it can change the style of a real window.
    passOn(message);
    PrepareForm();
    return;
  }
  if (!Skinned() || !form_->HandleAllocated()) {
    passOn(message);
    return;
  }
  // The frame handles mouse messages first and reports whether it consumed them.
  if (frame_->HandleMouse(message, passOn)) return;
  switch (message.Msg) {
    case WM_NCPAINT:
      // A form without a frame falls through to the system.
      if (HasFrame(*form_)) {
        CopyFrameToWindow();
        return;
      }
      break;
    case WM_ERASEBKGND:
      // Claims the erase without painting; WM_PAINT covers the client from the picture.
      message.Result = 1;
      return;
    case WM_PAINT:
      // A DC in WParam comes from the sender; otherwise the paint scope supplies one.
      if (message.WParam != 0) {
        PaintClient(reinterpret_cast<HDC>(message.WParam));
      } else {
        PaintScope paint(form_->Handle());
        PaintClient(paint.get());
      }
      return;
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_NCACTIVATE:
      ActiveChanged(message, passOn);
      return;
    case WM_SETTEXT:
      CaptionChanged(message, passOn);
      return;
    case WM_ENABLE:
    case WM_SETICON:
      passOn(message);
      RepaintFrame();
      return;
    case WM_SIZE:
      passOn(message);
      Resized();
      return;
    case WM_GETMINMAXINFO:
      LimitMaximized(message, passOn);
      return;
    case WM_SYSCOMMAND: {
      // Alt+Space: without the system menu style the system would show nothing.
      if ((message.WParam & 0xFFF0) == SC_KEYMENU && message.LParam == VK_SPACE &&
          (form_->BorderIcons() & biSystemMenu) != 0) {
        frame_->ShowSystemMenuUnderIcon();
        return;
      }
      passOn(message);
      // The low four bits of a system command are used by the system, so they are masked off.
      const WPARAM command = message.WParam & 0xFFF0;
      // Menu item states follow a minimize, maximize or restore only after the system has done it.
      if (command == SC_MINIMIZE || command == SC_MAXIMIZE || command == SC_RESTORE) frame_->SystemMenu().UpdateItems();
      if (command == SC_MAXIMIZE || command == SC_RESTORE) frame_->SetHotButton(0);
      return;
    }
    default:
      break;
  }
  passOn(message);
}

void TsSkinProvider::ActiveChanged(TMessage& message, const TPassOn& passOn) {
  frame_->SetActive(message.WParam != 0);
  frame_->ChangeTitleUnderCover(message, passOn);
  // The first activation adapts the controls if that was not done yet.
  if (!adapter_) AdaptControls();
}

void TsSkinProvider::CaptionChanged(TMessage& message, const TPassOn& passOn) {
  // A hidden form takes the text directly and only marks the picture stale; a visible one changes
  // it through the frame.
  if (!IsWindowVisible(form_->Handle())) {
    passOn(message);
    skinData_.MarkPictureStale();
    return;
  }
  frame_->ChangeTitleUnderCover(message, passOn);
}

void TsSkinProvider::Resized() {
  skinData_.MarkPictureStale();
  frame_->MarkRegionDirty();
  const TsGeneralData* section = skinData_.Section();
  // Sent only to direct children, and only when the section has a gradient.
  if (section != nullptr && section->GradientPercent > 0) {
    // A gradient stretches with the window: every child stands on another part of it now.
    for (int i = 0; i < form_->ControlCount(); ++i) {
      SendSkinCommandToControl(form_->Controls(i), SMC_BG_CHANGED, 0, 1);
    }
  }
  UpdateRegion();
  // Invalidates frame and children but does not force an immediate update.
  RedrawWindow(form_->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TsSkinProvider::LimitMaximized(TMessage& message, const TPassOn& passOn) {
  auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
  // -1 marks values the system leaves unset; passOn may fill them.
  info->ptMaxTrackSize = POINT{-1, -1};
  info->ptMaxPosition = POINT{-1, -1};
  passOn(message);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int frame = HasFrame(*form_) ? FrameWidth(*form_) : 0;
  // Values still -1 come from the work area, widened by the frame on both sides. Example: work
  // area 1920 wide, frame 4: track width 1928, position x -4.
  if (info->ptMaxTrackSize.x == -1) info->ptMaxTrackSize.x = (work.right - work.left) + 2 * frame;
  if (info->ptMaxTrackSize.y == -1) info->ptMaxTrackSize.y = (work.bottom - work.top) + 2 * frame;
  if (info->ptMaxPosition.x == -1) info->ptMaxPosition.x = -frame;
  if (info->ptMaxPosition.y == -1) info->ptMaxPosition.y = -frame;
}

}  // namespace sundrel
