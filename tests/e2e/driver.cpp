/*
 * Drives the program under test as a separate process, started from its path, until its main
 * window of class Tfrmmain appears. Tests then find its top-level and child windows by class and
 * text, and work its dialogs, message boxes, tabs, list and menus through sent and posted
 * messages. They also read texts back, take PNG screenshots and drop files on it. Every wait goes
 * through WaitUntil, which polls while pumping this thread's queue, and a wait that times out
 * throws through Require. Messages that answer through a pointer use RemoteBuffer memory inside
 * the program's process. TempFolder and the file helpers prepare and inspect files on disk.
 */
#include "driver.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/utf.h"
#include "framework_test_support.h"
#include "png/png_writer.h"

namespace sundrel::e2e {

namespace {

constexpr int kFileNameComboId = 0x47C;  // cmb13, the explorer dialog's name box
constexpr int kMessageTextId = 0xFFFF;   // the text of a system message box

// The message reads "Timed out waiting for " plus what, so callers name the thing awaited.
void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("Timed out waiting for " + what);
}

// Keeps this thread's own queue drained while a test waits. Messages are dispatched without
// translation.
void PumpOwnMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Class names longer than 255 characters are cut, and a failed call gives an empty string.
std::wstring ClassOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return name;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

struct WindowSearch {
  DWORD process;
  std::vector<HWND> found;
};

// Only visible top-level windows of the searched process are kept. Returning TRUE lets the
// enumeration go on to the end.
BOOL CALLBACK CollectTopWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  if (ProcessOf(window) == search->process && IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
  reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopWindowsOf(DWORD process) {
  WindowSearch search{process, {}};
  EnumWindows(CollectTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> DescendantsOf(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Both sends time out after 10 seconds, so a hung program cannot block the test. The buffer has
// room for the terminating null. It is then cut to the count actually copied, so a timeout (copied
// 0) gives an empty string.
std::wstring WideTextOf(HWND window) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 10000,
                      &copied);
  text.resize(copied);
  return text;
}

// Splits at CRLF only. "a\r\n\r\nb" gives {"a", "", "b"}, while a trailing CRLF adds no empty last
// line: "a\r\nb\r\n" gives {"a", "b"}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Memory in the program's process for messages that answer through a pointer.
class RemoteBuffer {
 public:
  // Commits read-write memory in the other process and throws when that fails. Copying is deleted
  // so only one object frees the memory.
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {
    if (address_ == nullptr) throw std::runtime_error("VirtualAllocEx failed");
  }
  ~RemoteBuffer() {
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
  // Write and Read throw unless every requested byte was moved.
  void Write(const void* source, size_t size) const {
    SIZE_T done = 0;
    if (!WriteProcessMemory(process_, address_, source, size, &done) || done != size) {
      throw std::runtime_error("WriteProcessMemory failed");
    }
  }
  // Leaves the memory to the program, which frees it as its own.
  void Release() { address_ = nullptr; }
  void Read(void* target, size_t size) const {
    SIZE_T done = 0;
    if (!ReadProcessMemory(process_, address_, target, size, &done) || done != size) {
      throw std::runtime_error("ReadProcessMemory failed");
    }
  }

 private:
  HANDLE process_;
  void* address_;
};

}  // namespace

// A leading slash gets a Z: drive and all slashes turn into backslashes: "/tmp/x" becomes
// "Z:\tmp\x", and "C:/a" becomes "C:\a".
std::string WindowsPath(const std::string& path) {
  std::string result = path;
  if (!result.empty() && result[0] == '/') result = "Z:" + result;
  std::replace(result.begin(), result.end(), '/', '\\');
  return result;
}

// The condition is checked before the clock, so one that already holds returns true even with a
// zero timeout. Between checks the loop waits up to 20 ms, or less when input arrives. The last
// check can come one step after the deadline.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (!condition()) {
    if (GetTickCount64() > end) return false;
    PumpOwnMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  return true;
}

std::string TextOf(HWND window) {
  return FromWide(WideTextOf(window));
}

// Sets the whole text at once rather than typing keys. The system carries the WM_SETTEXT string
// into the other process.
void TypeInto(HWND window, const std::string& text) {
  const std::wstring wide = ToWide(text);
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL, 10000, &result);
}

// Posted rather than sent, so the call returns even when the click opens a modal window. Callers
// wait for the result themselves.
void Click(HWND button) {
  PostMessageW(button, BM_CLICK, 0, 0);
}

// The command line holds only the quoted path, with no arguments. Construction throws if the
// process cannot start or its main window never shows.
Program::Program(const std::string& exePath) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring commandLine = L"\"" + ToWide(WindowsPath(exePath)) + L"\"";
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
    throw std::runtime_error("Cannot start " + exePath);
  }
  Require(WaitUntil([&] { return (mainWindow_ = FindWindowOf(L"Tfrmmain")) != nullptr; }), "the main window");
}

// Asks the main window to close and gives the process 10 seconds before terminating it with exit
// code 1. The handles are closed in every case.
Program::~Program() {
  if (Running()) {
    PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool Program::Running() const {
  return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD Program::ExitCode() const {
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// Returns the first match in enumeration order. An empty caption matches any text.
HWND Program::FindWindowOf(const std::wstring& className, const std::wstring& caption) const {
  for (HWND window : TopWindowsOf(process_.dwProcessId)) {
    if (ClassOf(window) == className && (caption.empty() || WideTextOf(window) == caption)) return window;
  }
  return nullptr;
}

HWND Program::WaitForWindow(const std::wstring& className, const std::wstring& caption) const {
  HWND found = nullptr;
  Require(WaitUntil([&] { return (found = FindWindowOf(className, caption)) != nullptr; }),
          "a window of class " + FromWide(className));
  return found;
}

std::vector<HWND> Program::Children(const std::wstring& className, const std::wstring& text) const {
  std::vector<HWND> found;
  for (HWND child : DescendantsOf(mainWindow_)) {
    if (ClassOf(child) == className && (text.empty() || WideTextOf(child) == text)) found.push_back(child);
  }
  return found;
}

// Throws when no TsButton, or more than one, among the main window's descendants has this caption.
HWND Program::Button(const std::string& caption) const {
  const std::vector<HWND> buttons = Children(L"TsButton", ToWide(caption));
  if (buttons.size() != 1) throw std::runtime_error("No single button \"" + caption + "\"");
  return buttons.front();
}

// Any #32770 dialog that has the name combo child counts as the file dialog.
HWND Program::FileDialog() const {
  HWND found = nullptr;
  Require(WaitUntil([&] {
            for (HWND window : TopWindowsOf(process_.dwProcessId)) {
              if (ClassOf(window) == L"#32770" && GetDlgItem(window, kFileNameComboId) != nullptr) {
                found = window;
                return true;
              }
            }
            return false;
          }),
          "the file dialog");
  return found;
}

// The edit is looked for inside a ComboBox inside the name control, or directly inside the name
// control when it has no ComboBox.
HWND Program::FileNameBox(HWND dialog) const {
  HWND comboEx = GetDlgItem(dialog, kFileNameComboId);
  HWND combo = FindWindowExW(comboEx, nullptr, L"ComboBox", nullptr);
  HWND edit = FindWindowExW(combo != nullptr ? combo : comboEx, nullptr, L"Edit", nullptr);
  if (edit == nullptr) throw std::runtime_error("The file dialog has no name box");
  return edit;
}

std::string Program::FileDialogName() {
  return TextOf(FileNameBox(FileDialog()));
}

void Program::ChooseInFileDialog(const std::string& name) {
  ChooseInFileDialogAndAnswer(name, 0);
}

// A confirmationButton of 0 means no question is expected. Otherwise the question is answered
// before waiting for the dialog to close.
void Program::ChooseInFileDialogAndAnswer(const std::string& name, int confirmationButton) {
  HWND dialog = FileDialog();
  TypeInto(FileNameBox(dialog), name);
  Click(GetDlgItem(dialog, IDOK));
  if (confirmationButton != 0) AnswerQuestion(confirmationButton);
  Require(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }), "the file dialog to close");
}

void Program::CancelFileDialog() {
  HWND dialog = FileDialog();
  Click(GetDlgItem(dialog, IDCANCEL));
  Require(WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }), "the file dialog to close");
}

// The last SysTreeView32 found in any top-level window wins. The wait also needs the tree to have
// a selected item, so chooseParent always has one to start from.
void Program::ConfirmFolderBrowser(bool chooseParent) {
  HWND dialog = nullptr, tree = nullptr;
  Require(WaitUntil([&] {
            for (HWND window : TopWindowsOf(process_.dwProcessId)) {
              for (HWND child : DescendantsOf(window)) {
                if (ClassOf(child) == L"SysTreeView32") {
                  dialog = window;
                  tree = child;
                }
              }
            }
            return tree != nullptr && SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) != 0;
          }),
          "the folder browser");
  if (chooseParent) {
    const LPARAM selected = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    const LPARAM parent = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, selected);
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, parent);
  }
  Click(GetDlgItem(dialog, IDOK));
  Require(WaitUntil([&] { return !IsWindow(dialog); }), "the folder browser to close");
}

// Each full path is quoted and followed by a space: folder C:\t with names a and b gives
// "\"C:\t\a\" \"C:\t\b\" ".
void Program::ChooseFilesInFileDialog(const std::string& folder, const std::vector<std::string>& names) {
  std::string quoted;
  for (const std::string& name : names) quoted += "\"" + folder + "\\" + name + "\" ";
  ChooseInFileDialog(quoted);
}

// The box must hold both the requested button and the static message text, which tells it apart
// from other #32770 windows. The screenshot is taken before the text is read and the button
// clicked.
std::string Program::AnswerQuestion(int buttonId, const std::string& screenshotPath) {
  HWND box = nullptr;
  Require(WaitUntil([&] {
            for (HWND window : TopWindowsOf(process_.dwProcessId)) {
              if (ClassOf(window) == L"#32770" && GetDlgItem(window, buttonId) != nullptr &&
                  GetDlgItem(window, kMessageTextId) != nullptr) {
                box = window;
                return true;
              }
            }
            return false;
          }),
          "the question box");
  if (!screenshotPath.empty()) Screenshot(screenshotPath, box);
  const std::string text = TextOf(GetDlgItem(box, kMessageTextId));
  Click(GetDlgItem(box, buttonId));
  Require(WaitUntil([&] { return !IsWindow(box); }), "the question box to close");
  return text;
}

std::string Program::ReadAndCloseMessage(const std::string& screenshotPath) {
  HWND form = WaitForWindow(L"TMessageForm");
  if (!screenshotPath.empty()) Screenshot(screenshotPath, form);
  // Another test may use the clipboard at the same moment: copy until the text is this box's.
  std::vector<std::string> lines;
  const std::string caption = TextOf(form);
  Require(WaitUntil([&] {
            DWORD_PTR result = 0;
            SendMessageTimeoutW(form, WM_COPY, 0, 0, SMTO_NORMAL, 10000, &result);
            lines = SplitLines(sundrel::testing::ClipboardText());
            return lines.size() == 7 && lines[1] == caption && lines[5] == "OK   ";
          }),
          "the message's text on the clipboard");
  HWND ok = FindWindowExW(form, nullptr, L"TButton", nullptr);
  Click(ok);
  Require(WaitUntil([&] { return !IsWindow(form); }), "the message to close");
  return lines[3];
}

// The box is found by class and caption. It must contain a static icon child, or the report counts
// as wrong and the call throws.
std::string Program::ReadAndCloseErrorReport() {
  HWND box = WaitForWindow(L"#32770", L"Sundrel");
  const std::string text = TextOf(GetDlgItem(box, kMessageTextId));
  bool hasIcon = false;
  for (HWND child : DescendantsOf(box)) {
    if (ClassOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) hasIcon = true;
  }
  if (!hasIcon) throw std::runtime_error("The error report shows no icon");
  Click(GetDlgItem(box, IDOK));
  Require(WaitUntil([&] { return !IsWindow(box); }), "the error report to close");
  return text;
}

// Every #32770 window counts, so an open file or folder dialog answers true as well.
bool Program::AnyMessageOpen() const {
  for (HWND window : TopWindowsOf(process_.dwProcessId)) {
    const std::wstring name = ClassOf(window);
    if (name == L"TMessageForm" || name == L"#32770") return true;
  }
  return false;
}

// TCM_GETITEMRECT writes into the caller's pointer, so the rectangle is read through memory in the
// program's process. That memory is freed when the inner block ends. The click goes to the tab's
// centre: {10, 0, 90, 20} gives (50, 10).
void Program::SelectPage(int index) {
  HWND tabs = Children(L"TsPageControl").at(0);
  RECT tab{};
  {
    RemoteBuffer buffer(process_.hProcess, sizeof tab);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(tabs, TCM_GETITEMRECT, index, buffer.Address(), SMTO_NORMAL, 10000, &result);
    buffer.Read(&tab, sizeof tab);
  }
  const LPARAM point = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(tabs, WM_LBUTTONUP, 0, point);
  Require(WaitUntil([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == index; }), "the page to change");
}

// Right-clicks at (20, 8) in the first list's client area. It then waits for a popup menu window
// of class #32768, moves down downPresses items and presses Enter.
void Program::UseListMenu(int downPresses) {
  HWND list = Children(L"TsListBox").at(0);
  PostMessageW(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 8));
  PostMessageW(list, WM_RBUTTONUP, 0, MAKELPARAM(20, 8));
  HWND menu = WaitForWindow(L"#32768");
  for (int i = 0; i < downPresses; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  Require(WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }), "the menu to close");
}

int Program::ListCount() const {
  return static_cast<int>(SendMessageW(Children(L"TsListBox").at(0), LB_GETCOUNT, 0, 0));
}

int Program::ListSelectedCount() const {
  return static_cast<int>(SendMessageW(Children(L"TsListBox").at(0), LB_GETSELCOUNT, 0, 0));
}

// Each buffer has room for the terminating null and is cut to the length LB_GETTEXT reports.
// ListCount is asked again on every pass.
std::vector<std::string> Program::ListItems() const {
  // The system carries the text of its list box messages across processes.
  HWND list = Children(L"TsListBox").at(0);
  std::vector<std::string> items;
  for (int i = 0; i < ListCount(); ++i) {
    const auto length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    items.push_back(FromWide(text));
  }
  return items;
}

// The window's rectangle is copied from the screen, so anything covering it appears in the
// picture. The DIB is 24-bit and top-down (negative height), and rows are padded to 4 bytes: a
// width of 5 needs 15 bytes, so the stride is 16. Pixels are turned from BGR into RGB.
void Program::Screenshot(const std::string& path, HWND window, bool whenStill) const {
  if (window == nullptr) window = mainWindow_;
  RECT bounds;
  GetWindowRect(window, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  auto capture = [&] {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
    GdiFlush();
    const int stride = (width * 3 + 3) & ~3;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
      const auto* row = static_cast<const uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        uint8_t* pixel = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        pixel[0] = row[x * 3 + 2];
        pixel[1] = row[x * 3 + 1];
        pixel[2] = row[x * 3];
      }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return rgb;
  };
  // The picture is taken once it stops changing: the program has finished painting.
  std::vector<uint8_t> previous = capture(), current = previous;
  // Captures repeat until two in a row are equal. The wait's result is not checked, so after a
  // timeout the last capture is written.
  if (whenStill) {
    WaitUntil([&] {
      current = capture();
      const bool stable = current == previous;
      previous = current;
      return stable;
    });
  } else {
    // A moment for the repaint that the first capture asked for; the picture is for people only.
    WaitUntil([] { return false; }, 300);
    current = capture();
  }
  WritePng(path, width, height, current);
}

// For paths {"a", "b"} the names become L"a\0b\0\0" after the header. pFiles points just past the
// header, and fWide marks the names as UTF-16.
void Program::DropFiles(const std::vector<std::string>& paths, POINT at) {
  // DROPFILES, then the names, each ending in a null, and one more null after the last.
  std::vector<uint8_t> drop(sizeof(DROPFILES));
  auto* header = reinterpret_cast<DROPFILES*>(drop.data());
  header->pFiles = sizeof(DROPFILES);
  header->pt = at;
  header->fWide = TRUE;
  std::wstring names;
  for (const std::string& path : paths) names += ToWide(path) + L'\0';
  names += L'\0';
  const auto* bytes = reinterpret_cast<const uint8_t*>(names.data());
  drop.insert(drop.end(), bytes, bytes + names.size() * sizeof(wchar_t));
  // A fixed global memory handle is the address of its memory, which is what DragQueryFile reads.
  RemoteBuffer buffer(process_.hProcess, drop.size());
  buffer.Write(drop.data(), drop.size());
  PostMessageW(mainWindow_, WM_DROPFILES, static_cast<WPARAM>(buffer.Address()), 0);
  buffer.Release();
}

// False when the main window's thread does not answer WM_NULL within the time, for example while
// suspended.
bool Program::AnswersWithin(UINT milliseconds) const {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(mainWindow_, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &result) != 0;
}

// Suspends only the thread that CreateProcess started. Threads created later keep running.
void Program::Suspend() {
  SuspendThread(process_.hThread);
}

void Program::Resume() {
  ResumeThread(process_.hThread);
}

// The folder name holds this process's id and a random number, so parallel test runs get different
// folders. The call throws if the folder cannot be created.
TempFolder::TempFolder() {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  std::random_device random;
  path_ = FromWide(base) + "sundrel-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(random());
  if (!CreateDirectoryW(ToWide(path_).c_str(), nullptr)) throw std::runtime_error("Cannot create " + path_);
}

// Only files are deleted, because FilesMatching skips folders, so a leftover subfolder makes
// RemoveDirectoryW fail.
TempFolder::~TempFolder() {
  for (const std::string& name : FilesMatching(path_, "*")) RemoveFile(path_ + "\\" + name);
  RemoveDirectoryW(ToWide(path_).c_str());
}

// Opened through a wide path, so non-ASCII names work. The call throws when opening or writing
// failed.
void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(ToWide(path)), std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("Cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(ToWide(path)), std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Exists(const std::string& path) {
  return GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveFile(const std::string& path) {
  DeleteFileW(ToWide(path).c_str());
}

// Returns plain file names, without the folder, sorted. The list is empty when nothing matches or
// the folder does not exist.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(ToWide(folder + "\\" + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(FromWide(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// The same count and seed always give the same bytes. Each byte keeps the low 8 bits of one
// generator output.
std::string Bytes(size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

}  // namespace sundrel::e2e
