// A page of the skinned page control: it shows the part of the control's picture that lies under
// it and answers its children's skin questions on the control's behalf.
#include "controls/cache_copy.h"
#include "controls/s_page_control.h"
#include "controls/skin_utilities.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

// Tabs are drawn in the page control's picture, so each setter calls Changed, which invalidates
// the control's skin data.
void TsTabSkinData::SetCustomColor(bool custom) {
  customColor_ = custom;
  Changed();
}

void TsTabSkinData::SetCustomFont(bool custom) {
  customFont_ = custom;
  Changed();
}

void TsTabSkinData::SetSkinSection(const std::string& section) {
  skinSection_ = section;
  Changed();
}

void TsTabSkinData::Changed() {
  // A page outside a TsPageControl has nothing to invalidate.
  if (TsPageControl* control = sheet_.SkinnedPageControl()) control->SkinData().Invalidate();
}

TsTabSheet::TsTabSheet(TComponent* owner) : TTabSheet(owner) {}

void TsTabSheet::SetTabSkin(const std::string& section) {
  tabSkin_ = section;
  if (TsPageControl* control = SkinnedPageControl()) control->SkinData().Invalidate();
}

TsPageControl* TsTabSheet::SkinnedPageControl() const {
  return dynamic_cast<TsPageControl*>(PageControl());
}

bool TsTabSheet::ShowsSkin() const {
  const TsPageControl* control = SkinnedPageControl();
  // The page shows the skin only if its control is a skinned TsPageControl, not loading, and the
  // page itself is visible.
  return control != nullptr && control->SkinData().IsSkinned(true) && !control->IsLoading() && Visible();
}

void TsTabSheet::PaintHandler(HDC dc) {
  TsPageControl* control = SkinnedPageControl();
  if (!ShowsSkin()) {
    TTabSheet::PaintHandler(dc);
    return;
  }
  // The control's cache is made current before this page copies from it.
  control->EnsureCache();
  const TRect whole{0, 0, Width(), Height()};
  // The page's rectangle in the control's coordinates is copied to the page's own DC at 0,0.
  const TRect under{Left(), Top(), Left() + Width(), Top() + Height()};
  CopyCacheToDC(this, control->SkinData(), TCacheCopy{under}, dc, whole);
  PaintGraphicChildren(dc, this, POINT{0, 0});
  ChildrenUpdateEnded(this);
}

void TsTabSheet::AnswerParentImage() {
  TsPageControl* control = SkinnedPageControl();
  if (control == nullptr) return;
  // The control's answer arrives in the shared parent-image slot.
  SendSkinCommandToControl(control, SMC_GET_CACHE);
  // The control lends its whole picture; this page's children count from the page's corner.
  if (Shared().ParentImage.Ready) {
    Shared().ParentImage.X = Left();
    Shared().ParentImage.Y = Top();
  }
}

void TsTabSheet::ForwardToPageControl(TMessage& message) {
  TsPageControl* control = SkinnedPageControl();
  if (control == nullptr) return;
  // The control gets a copy of the message; only its LParam and Result are carried back to the
  // asker.
  TMessage question = message;
  control->Perform(question);
  message.LParam = question.LParam;
  message.Result = question.Result;
}

bool TsTabSheet::HandleSkinCommand(TMessage& message) {
  switch (SkinCommandCode(message.WParam)) {
    case SMC_GET_CACHE:
      AnswerParentImage();
      return true;
    case SMC_GET_BG_CHANGED:
    case SMC_GET_COLOR:
    case SMC_GET_BG_KIND:
      ForwardToPageControl(message);
      return true;
    case SMC_IS_SKINNED:
      // Pages report themselves as skinned to their children, both in LParam and in Result.
      message.LParam = 1;
      message.Result = 1;
      return true;
    case SMC_SKIN_SET:
    case SMC_SKIN_REMOVED:
    case SMC_REFRESH: {
      const TsPageControl* control = SkinnedPageControl();
      const bool ownManager = control != nullptr &&
                              reinterpret_cast<TsSkinManager*>(message.LParam) == control->SkinData().GetSkinManager();
      // A redraw happens only for the control's own manager and only on a visible page that has a
      // window handle.
      if (ownManager && Visible() && HandleAllocated()) {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      }
      // The command reaches the children in every case, whichever manager sent it.
      BroadcastToChildren(this, message);
      return true;
    }
    default:
      return false;
  }
}

void TsTabSheet::WndProc(TMessage& message) {
  switch (message.Msg) {
    case SM_SKINCMD:
      if (HandleSkinCommand(message)) return;
      break;
    case WM_ERASEBKGND:
      if (!ShowsSkin()) break;
      message.Result = 1;  // the page's picture covers it all
      return;
    case WM_MOUSEMOVE:
      if (const TsPageControl* control = SkinnedPageControl()) {
        if (TsSkinManager* manager = control->SkinData().GetSkinManager()) manager->SetActiveControl(nullptr);
      }
      break;
    case WM_PARENTNOTIFY:
      // A child window being created or destroyed is refreshed through its form.
      if (LOWORD(message.WParam) == WM_CREATE || LOWORD(message.WParam) == WM_DESTROY) {
        if (TWinControl* child = TWinControl::FindControl(reinterpret_cast<HWND>(message.LParam))) {
          RefreshViaForm(child);
        }
      }
      break;
  }
  TTabSheet::WndProc(message);
}

}  // namespace sundrel
