// How the form's picture reaches the screen: the frame through the form's frame, the client
// background from the same picture, and the children that wait for a fresh picture.
#include "controls/cache_copy.h"
#include "controls/skin_utilities.h"
#include "skinning/frame/frame_geometry.h"
#include "skinning/provider/s_skin_provider.h"

namespace sundrel {

void TsSkinProvider::EnsurePicture() {
  if (frame_->EnsurePicture()) childrenWaiting_ = true;
}

void TsSkinProvider::CopyFrameToWindow() {
  if (frame_->PaintFrame()) childrenWaiting_ = true;
  // A frame paint that rebuilt the picture (activation, a new caption) is followed by no paint of
  // the client: children that waited for the picture would wait on.
  ReleaseWaitingChildren();
}

void TsSkinProvider::RepaintFrame() {
  if (form_ == nullptr || !form_->HandleAllocated() || !Skinned()) return;
  skinData_.MarkPictureStale();
  if (IsWindowVisible(form_->Handle())) CopyFrameToWindow();
}

void TsSkinProvider::PaintClient(HDC dc) {
  EnsurePicture();
  const HWND window = form_->Handle();
  const POINT offset = ClientOffset(window);
  RECT client{};
  GetClientRect(window, &client);
  TCacheCopy copy{TRect{offset.x, offset.y, offset.x + client.right, offset.y + client.bottom}};
  CopyCacheToDC(form_, skinData_, copy, dc, TRect{0, 0, client.right, client.bottom});
  PaintGraphicChildren(dc, form_, POINT{0, 0});
  if (skinData_.PaintDeferred()) childrenWaiting_ = true;
  skinData_.SetPaintDeferred(false);
  ReleaseWaitingChildren();
}

void TsSkinProvider::ReleaseWaitingChildren() {
  if (!childrenWaiting_) return;
  childrenWaiting_ = false;
  ChildrenUpdateEnded(form_);
}

void TsSkinProvider::UpdateRegion() {
  if (form_ == nullptr || !form_->HandleAllocated() || !Skinned()) return;
  frame_->UpdateRegion();
}

}  // namespace sundrel
