/*
 * Supplies the pieces behind the button fixture: a panel that paints its skin from a cache, the
 * conversion of DIB bitmaps into comparable pixel lists, a counter of fade frames hooked into the
 * button's messages, and the ButtonTest helpers. SetUp builds the form, manager, panel, button and
 * edit, then drains the queue. Tests drive the button with Send, MouseOver and MouseAway, and let
 * posted paints and fade timers run through Drain or FinishFade. Shown, Reference and the fade
 * frames all go through PictureOf, so they compare as equal-sized lists of COLORREF values.
 */
#include "button_fixture.h"

#include "controls/control_skin.h"
#include "controls/skin_utilities.h"
#include "paint/dib_pixels_win32.h"
#include "tidewater_controls.h"

namespace sundrel::testing {

void TPicturePanel::BuildPicture() {
  data.PrepareCache();
  // Draws the panel's skin at full size into its prepared cache. The picture is then marked
  // current, so the next paint does not rebuild it again.
  PaintControlSkin(data, {}, true, false, *data.CacheBmp(), {0, 0}, TRect{0, 0, Width(), Height()}, 0);
  data.MarkPictureCurrent();
}

void TPicturePanel::PaintWindow(HDC dc) {
  const bool rebuilt = data.PictureStale();
  // Only a stale picture is rebuilt. The children are told the update ended only after a rebuild,
  // and only once the new picture is on the screen.
  if (rebuilt) BuildPicture();
  BitBlt(dc, 0, 0, Width(), Height(), data.CacheBmp()->Canvas().Handle(), 0, 0, SRCCOPY);
  if (rebuilt) ChildrenUpdateEnded(this);
}

void TPicturePanel::WndProc(TMessage& message) {
  // The base handles every message first. This override only adds the forwarding of skin commands.
  TSkinned<TPanel>::WndProc(message);
  if (message.Msg != SM_SKINCMD) return;
  const int code = SkinCommandCode(message.WParam);
  if (code == SMC_REFRESH) Invalidate();  // its picture is rebuilt at the paint
  switch (code) {
    case SMC_SKIN_SET:
    case SMC_SKIN_REMOVED:
    case SMC_REFRESH:
    case SMC_STOP_FADING:
      // These four announcements go to every child with the same code and parameter, which is how
      // the button under the panel hears from the manager.
      BroadcastToChildren(this, SkinCommand(code, message.LParam));
      break;
    default:
      break;
  }
}

// Reads the DIB section's rows and packs the bytes at p[2], p[1] and p[0] into RGB. Any fourth
// byte is dropped, so alpha never takes part in a comparison.
TPicture PictureOf(const TBitmap& bitmap) {
  const TacPixels pixels = PixelsOfDibSection(bitmap.Handle());
  TPicture picture{pixels.Width, pixels.Height, {}};
  for (int y = 0; y < pixels.Height; ++y) {
    const uint8_t* row = pixels.Row(y);
    for (int x = 0; x < pixels.Width; ++x) {
      const uint8_t* p = row + x * pixels.BytesPerPixel;
      picture.Pixels.push_back(RGB(p[2], p[1], p[0]));
    }
  }
  return picture;
}

TFadeFrames::TFadeFrames(TsButton& button) {
  // Counts each SMC_DRAW_FADE_FRAME command and copies the frame bitmap passed in LParam. The
  // message is always passed on, so the fade draws as usual.
  hook_ = button.MessageHooks().Add([this](TMessage& message, const TPassOn& passOn) {
    if (message.Msg == SM_SKINCMD && SkinCommandCode(message.WParam) == SMC_DRAW_FADE_FRAME) {
      ++Count;
      Last = PictureOf(*reinterpret_cast<const TBitmap*>(message.LParam));
    }
    passOn(message);
  });
}

void ButtonTest::SetUp() {
  FrameworkTest::SetUp();
  // The cursor is parked before the button exists, and MouseAway skips the message while button is
  // null.
  MouseAway();
  form = application->CreateForm<TForm>();
  form->SetBounds(0, 0, 400, 300);
  manager = TidewaterManager(form, folder.Path());
  parent = ChildOf<TPicturePanel>(form, "PANEL");
  parent->SetBounds(0, 0, 300, 200);
  button = new TsButton(parent);
  button->SetParent(parent);
  button->SetBounds(kLeft, kTop, kWidth, kHeight);
  button->SetCaption("开始分割");
  button->OnClick = [this](TObject*) { ++clicks; };
  edit = ChildOf<TEdit>(parent);
  edit->SetBounds(kLeft, kTop + 60, 100, 21);
  form->Show();
  // The edit takes the focus, so the button starts unfocused and idle. Drain lets the first paints
  // run before the checks.
  edit->SetFocus();
  Drain();
  ASSERT_TRUE(button->SkinData().IsSkinned(true));
  ASSERT_FALSE(button->Fading());
}

// Dispatches only what is already queued, including the WM_PAINT of invalid windows, and returns
// once the queue is empty. Timers that have not fired yet are left for later.
void ButtonTest::Drain() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void ButtonTest::FinishFade() {
  // The ASSERT returns only from this helper, so the caller keeps running after a failure.
  ASSERT_TRUE(PumpUntil([this] { return !button->Fading(); })) << "the fade never ended";
  Drain();
}

TPicture ButtonTest::Shown() {
  TBitmap picture(kWidth, kHeight);
  // WM_PRINTCLIENT with PRF_CLIENT makes the button paint its client area into the bitmap's DC.
  SendMessageW(button->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Canvas().Handle()), PRF_CLIENT);
  return PictureOf(picture);
}

TPicture ButtonTest::Reference(int state) {
  TBitmap picture(kWidth, kHeight);
  TsCommonData& data = button->SkinData();
  // Paints the state with the engine directly, over the picture the parent lends, at the button's
  // offset (kLeft, kTop) within it.
  PaintControlSkin(data, data.GetParentImage(), true, true, picture, {kLeft, kTop}, TRect{0, 0, kWidth, kHeight},
                   state);
  return PictureOf(picture);
}

POINT ButtonTest::ScreenPoint(int x, int y) const {
  POINT point{x, y};
  ClientToScreen(button->Handle(), &point);
  return point;
}

void ButtonTest::MouseOver() {
  // For 113 x 25 the centre is (56, 12). The cursor is really moved there, and WM_MOUSEMOVE is
  // sent directly, so the hover does not wait for input.
  const POINT centre = ScreenPoint(kWidth / 2, kHeight / 2);
  SetCursorPos(centre.x, centre.y);
  Send(WM_MOUSEMOVE, kWidth / 2, kHeight / 2);
}

void ButtonTest::MouseAway() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  if (button != nullptr) Send(WM_MOUSELEAVE);
}

LRESULT ButtonTest::Send(UINT msg, int x, int y) {
  // MK_LBUTTON is set only for a press. lParam packs the client point.
  return SendMessageW(button->Handle(), msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}

LRESULT ButtonTest::Command(int code, LPARAM lParam) {
  return SendSkinCommand(button->Handle(), code, lParam);
}

}  // namespace sundrel::testing
