// The form skin provider: skins one framework form as a whole. It sees the form's messages
// first (through the form's hook chain; the form keeps its own layout, names and behaviour) and
// hands the frame's to its frame (TacFrame: frame, title bar, icon, caption and caption buttons
// painted into the window the system made, the region, the title-bar mouse and the skinned
// system menu), which it tells what the form's border, icons and properties make of the frame;
// the provider paints the client background and answers the skin commands for the form.
//
// A form may declare one, or the automatic skinning makes one for a form that is already on the
// screen; it works the same either way. Its skin data answers the skin commands on the form's
// behalf: the form lends its whole window picture to its children.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/s_common_data.h"
#include "framework/forms.h"
#include "framework/label.h"
#include "framework/removal_token.h"
#include "skin_manager/form_provider_link_win32.h"
#include "skinning/frame/ac_frame.h"
#include "skinning/frame/title_buttons.h"
#include "skinning/provider/ctrl_adapter.h"

namespace sundrel {

inline constexpr const char* SOnlyOneProvider = "Only one TsSkinProvider component is allowed!";

class TsSkinProvider : public TComponent,
                       public TacFormProviderLink,
                       public TacSkinDataWindowOwner,
                       public TacFrameHost {
 public:
  // Serves the form that owns it, unless another provider serves that form already (then this
  // one stays inert).
  explicit TsSkinProvider(TComponent* owner);
  ~TsSkinProvider() override;

  // The form served, or nullptr for an inert provider.
  TCustomForm* Form() const { return form_; }

  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment alignment);
  TsCommonData& SkinData() { return skinData_; }
  TsGripMode GripMode() const { return gripMode_; }
  void SetGripMode(TsGripMode mode);
  // The system menu lists the skins to change to.
  bool MakeSkinMenu() const { return makeSkinMenu_; }
  void SetMakeSkinMenu(bool make) { makeSkinMenu_ = make; }
  bool ShowAppIcon() const { return showAppIcon_; }
  void SetShowAppIcon(bool show);
  TsTitleButtons& TitleButtons() { return titleButtons_; }
  TsTitleIcon& TitleIcon() { return titleIcon_; }
  // The title bar's section; "FORMTITLE" when empty.
  const std::string& TitleSkin() const { return titleSkin_; }
  void SetTitleSkin(const std::string& section);
  // The form's colour follows the skin's global colour.
  bool UseGlobalColor() const { return useGlobalColor_; }
  void SetUseGlobalColor(bool use);
  TAddItemEvent OnSkinItem;

  // The form's skinned frame (nullptr for an inert provider) and its system menu.
  TacFrame* Frame() const { return frame_.get(); }
  TsSystemMenu* SystemMenu() const { return frame_ ? &frame_->SystemMenu() : nullptr; }
  TacCtrlAdapter* Adapter() const { return adapter_.get(); }

  // TacFormProviderLink
  TsSkinManager* SkinManager() const override { return skinData_.GetSkinManager(); }
  void UpdateRegion() override;
  // TacSkinDataWindowOwner
  HWND SkinDataWindow() const override;

  // Whether the form is painted by the skin now.
  bool Skinned() const;
  // Readies the form for the skin: the system menu, the window style, indexes and colour.
  void PrepareForm();
  // Skins a form that is on the screen already: what loading does for a declared provider,
  // then every control of the form hears of the skin and the whole window is redrawn.
  void SkinShownForm();

  // TacFrameHost: the form's frame as its border style, icons and properties make it.
  HWND SystemMenuWindow() const override;
  TsSystemMenuItems SystemMenuItems() const override;
  TsSkinManager* FrameManager() const override { return SkinManager(); }
  TsCommonData& FrameSkinData() override { return skinData_; }
  TacFrameSizes FrameSizes() const override;
  std::string TitleSection() const override;
  bool HasFullCaption() const override;
  TColor OwnColor() const override;
  bool ShowsGrip() const override { return gripMode_ == gmRightBottom; }
  TsTitleButtons* ExtraButtons() override { return &titleButtons_; }
  RECT IconRect() override;
  void PaintIcon(HDC dc, const RECT& r) override;
  std::string CaptionText() const override;
  void SetCaptionFont(TFont& font) const override;
  UINT CaptionAlignFlag() const override;
  bool TakesRegion() const override;
  void SystemHitTest(TMessage& message, const TPassOn& passOn) override { passOn(message); }
  void RepaintFrame() override;
  void BeforeSystemMenuShows(TsSystemMenu& menu) override;
  void OtherDoubleClick(TMessage& message, const TPassOn& passOn) override { passOn(message); }

 protected:
  void Loaded() override;
  void BeforeDestruction() override;

 private:
  void WndProc(TMessage& message, const TPassOn& passOn);
  bool HandleSkinCommand(TMessage& message);
  bool IsOwnManager(LPARAM lParam) const;
  void OnSkinSet();
  void OnSkinRemoved();
  void OnRefresh();
  void UpdateFormColor();
  void SetSystemMenuStyle(bool on);
  void AdaptControls();
  void ActiveChanged(TMessage& message, const TPassOn& passOn);
  void CaptionChanged(TMessage& message, const TPassOn& passOn);
  void Resized();
  void LimitMaximized(TMessage& message, const TPassOn& passOn);

  // provider_paint.cpp
  // The frame brought to the screen; children that waited for a fresh picture paint then.
  void CopyFrameToWindow();
  void PaintClient(HDC dc);
  // Children that waited for a fresh picture of the form paint themselves now.
  void ReleaseWaitingChildren();
  // Rebuilds the picture when it is stale; children may wait for it then.
  void EnsurePicture();

  TCustomForm* form_ = nullptr;
  TsCommonData skinData_;
  TRemovalToken formHook_;
  size_t formListIndex_ = 0;

  TAlignment captionAlignment_ = taLeftJustify;
  TsGripMode gripMode_ = gmNone;
  bool makeSkinMenu_ = true;
  bool showAppIcon_ = true;
  bool useGlobalColor_ = true;
  std::string titleSkin_;
  TsTitleButtons titleButtons_;
  TsTitleIcon titleIcon_;

  std::unique_ptr<TacFrame> frame_;
  std::unique_ptr<TacCtrlAdapter> adapter_;
  // The picture was rebuilt since children were last told: some may wait for it.
  bool childrenWaiting_ = false;
};

}  // namespace sundrel
