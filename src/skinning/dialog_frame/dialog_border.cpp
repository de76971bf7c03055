/*
 * Derives a dialog's border kind from its style, and gives the system metrics that its frame
 * strips and caption take for each kind.
 */
#include "skinning/dialog_frame/dialog_border.h"

namespace sundrel {

namespace {

// Kinds 4 and 5 (tool-window frames) are never set up for a system dialog, but their sizes are
// kept for dialogs that name them.
constexpr int kToolFrame = 4;
constexpr int kSizeableToolFrame = 5;

bool FixedFrame(int borderKind) {
  // A frame that is not yet set up is measured as a fixed dialog frame.
  return borderKind == bkModalFrame || borderKind == bkNotSetUp || borderKind == kToolFrame;
}

}  // namespace

TacBorderKind BorderKindOf(LONG style) {
  // A popup without the full WS_CAPTION is captionless before any frame bit is checked; for
  // example, WS_POPUP | WS_THICKFRAME with no caption is captionless.
  if ((style & WS_POPUP) != 0 && (style & WS_CAPTION) != WS_CAPTION) return bkCaptionless;
  if ((style & WS_THICKFRAME) != 0) return bkSizeable;
  if ((style & DS_MODALFRAME) != 0) return bkModalFrame;
  // With neither a thick frame nor a modal frame, the dialog is still taken as sizeable.
  return bkSizeable;
}

int DialogFrameWidth(int borderKind) {
  if (borderKind == bkCaptionless) return 0;
  return GetSystemMetrics(FixedFrame(borderKind) ? SM_CXDLGFRAME : SM_CXFRAME);
}

int DialogFrameHeight(int borderKind) {
  if (borderKind == bkCaptionless) return 0;
  return GetSystemMetrics(FixedFrame(borderKind) ? SM_CYDLGFRAME : SM_CYFRAME);
}

int DialogTitleHeight(int borderKind, LONG style) {
  // The title has no height unless both WS_BORDER and WS_DLGFRAME, which together make WS_CAPTION,
  // are set.
  if (borderKind == bkCaptionless || (style & WS_CAPTION) != WS_CAPTION) return 0;
  const bool toolCaption = borderKind == kToolFrame || borderKind == kSizeableToolFrame;
  // Tool frames use the small caption height.
  return GetSystemMetrics(toolCaption ? SM_CYSMCAPTION : SM_CYCAPTION);
}

bool HasGrip(int borderKind) {
  return borderKind == bkSizeable || borderKind == kSizeableToolFrame;
}

bool HasFullCaption(int borderKind) {
  return borderKind == bkNotSetUp || borderKind == bkSizeable;
}

bool IsResizable(int borderKind) {
  return borderKind != bkModalFrame && borderKind != bkCaptionless && borderKind != kToolFrame;
}

bool IsMaximizable(int borderKind) {
  return borderKind == bkNotSetUp || borderKind == bkSizeable || borderKind == kSizeableToolFrame;
}

}  // namespace sundrel
