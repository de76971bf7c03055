/*
 * Shared support for the framework's window tests: a fixture that parks the mouse and builds a
 * fresh application for each test, a pump that runs messages until a condition holds or time runs
 * out, a screen capture that waits for the picture to stop changing, lookups of windows by class
 * and caption, a clipboard read, and a timer-driven watch that acts on a window once it appears.
 * WindowWatch and SettledCapture both depend on messages being pumped, by PumpUntil or by a modal
 * loop, for their work to happen.
 */
#include "framework_test_support.h"

#include "base/utf.h"

namespace sundrel::testing {

void FrameworkTest::SetUp() {
  // The display outlives the program: the programs run one after another on it leave the mouse
  // wherever their last test put it, where it could hover over this test's windows and light or
  // time something the test did not ask for. Every test starts with it in the far corner.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  application = std::make_unique<TApplication>();
  application->Initialize();
  application->SetTitle("Framework test");
}

void FrameworkTest::TearDown() {
  // The application is destroyed after each test, so the next test starts from a new one.
  application.reset();
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (!condition()) {
    // The condition is checked before the deadline, so it is tested at least once even with a zero
    // timeout.
    if (GetTickCount64() > end) return false;
    if (Application != nullptr) {
      Application->ProcessMessages();
    } else {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    // Waits at most 10 ms for new input, so the loop neither spins nor sleeps past an arriving
    // message.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

// Up to 50 rounds of 100 ms of pumping (about five seconds), returning as soon as two captures in
// a row are equal; after that the test fails and the last capture is returned.
TScreenShot SettledCapture(const RECT& area) {
  TScreenShot last = CaptureScreen(area);
  for (int i = 0; i < 50; ++i) {
    PumpUntil([] { return false; }, 100);
    TScreenShot now = CaptureScreen(area);
    if (now == last) return now;
    last = std::move(now);
  }
  ADD_FAILURE() << "the screen kept changing";
  return last;
}

namespace {

struct Search {
  std::wstring className;
  std::wstring caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  // Invisible windows are passed over; returning TRUE continues the enumeration, FALSE stops it at
  // the first match.
  if (!IsWindowVisible(window) || ClassNameOf(window) != search->className) return TRUE;
  // An empty caption matches a window with any text.
  if (!search->caption.empty() && ToWide(WindowTextOf(window)) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindThreadWindow(const std::wstring& className, const std::wstring& caption) {
  Search search{className, caption};
  // EnumThreadWindows visits only this thread's top-level windows, not their children.
  EnumThreadWindows(GetCurrentThreadId(), MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return name;
}

HWND FindDescendant(HWND window, const wchar_t* className) {
  // Depth first: each child is checked before its own descendants, and the first match in that
  // order is returned.
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassNameOf(child) == className) return child;
    if (HWND inner = FindDescendant(child, className)) return inner;
  }
  return nullptr;
}

HWND NameBox(HWND fileDialog) {
  constexpr int kFileNameComboId = 0x47C;  // the combo box that holds the name box
  HWND comboEx = GetDlgItem(fileDialog, kFileNameComboId);
  HWND combo = FindWindowExW(comboEx, nullptr, L"ComboBox", nullptr);
  // If there is no inner ComboBox, the edit is looked for directly under the control with that id.
  return FindWindowExW(combo != nullptr ? combo : comboEx, nullptr, L"Edit", nullptr);
}

std::string WindowTextOf(HWND window) {
  wchar_t text[1024] = L"";
  // Text longer than 1023 characters is cut off.
  GetWindowTextW(window, text, 1024);
  return FromWide(text);
}

std::string ClipboardText() {
  std::string text;
  // Returns an empty string when the clipboard cannot be opened or holds no Unicode text.
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = FromWide(chars);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

WindowWatch::WindowWatch(std::function<HWND()> find, std::function<void(HWND)> action) : timer_(new TTimer(nullptr)) {
  timer_->SetInterval(20);
  timer_->OnTimer = [this, find, action](TObject*) {
    // seen_ is set and the timer is disabled before the action runs, because the action may pump
    // messages and the timer could tick again inside it.
    if (seen_) return;
    if (HWND window = find()) {
      seen_ = true;
      timer_->SetEnabled(false);
      action(window);
    }
  };
}

}  // namespace sundrel::testing
