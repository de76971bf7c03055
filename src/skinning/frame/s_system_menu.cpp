/*
 * Builds a framework popup menu of the six window commands plus a separator. Each command is
 * captioned from the program's string table (falling back to English) and sent to the window as
 * WM_SYSCOMMAND when chosen. Visibility and enabled states come from the TsSystemMenuWindow each
 * time UpdateItems runs: at construction and after any command that leaves the window alive. A
 * skins submenu, found by its name, can be put at the top afresh or taken away.
 */
#include "skinning/frame/s_system_menu.h"

#include <algorithm>
#include <vector>

#include "base/utf.h"
#include "skin_manager/skin_manager_win32.h"

namespace sundrel {

namespace {

// The submenu is named and found by this; its items carry it plus their index, so the third skin's
// item is SkinSelectItem2.
constexpr const char* kSkinItemsName = "SkinSelectItem";

// The string table's entries of the items, in the order of the table.
constexpr UINT kRestoreString = 58981;
constexpr UINT kMoveString = 58980;
constexpr UINT kSizeString = 58979;
constexpr UINT kMinimizeString = 58978;
constexpr UINT kMaximizeString = 58977;
constexpr UINT kCloseString = 58976;

// Any id not listed, kCloseString among them, yields Close.
const char* EnglishCaption(UINT stringId) {
  switch (stringId) {
    case kRestoreString:
      return "Restore";
    case kMoveString:
      return "Move";
    case kSizeString:
      return "Size";
    case kMinimizeString:
      return "Minimize";
    case kMaximizeString:
      return "Maximize";
    default:
      return "Close";
  }
}

std::string WithoutAmpersands(std::string caption) {
  // Skin names are set from item captions, so access-key ampersands are stripped first.
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  return caption;
}

}  // namespace

std::string SystemMenuCaption(UINT stringId) {
  wchar_t text[128] = L"";
  // Loads from the program's own module; a missing entry (length 0) takes the English caption.
  if (LoadStringW(GetModuleHandleW(nullptr), stringId, text, 128) > 0) return FromWide(text);
  return EnglishCaption(stringId);
}

TsSystemMenu::TsSystemMenu(TComponent* owner, const TsSystemMenuWindow& window) : TPopupMenu(owner), window_(window) {
  ItemRestore = NewItem("ItemRestore", kRestoreString, SC_RESTORE);
  ItemMove = NewItem("ItemMove", kMoveString, SC_MOVE);
  ItemSize = NewItem("ItemSize", kSizeString, SC_SIZE);
  ItemMinimize = NewItem("ItemMinimize", kMinimizeString, SC_MINIMIZE);
  ItemMaximize = NewItem("ItemMaximize", kMaximizeString, SC_MAXIMIZE);
  // The separator sits between maximize and close, and UpdateItems never touches it.
  auto* line = new TMenuItem(this);
  line->SetCaption("-");
  Items()->Add(line);
  ItemClose = NewItem("ItemClose", kCloseString, SC_CLOSE);
  UpdateItems();
}

TMenuItem* TsSystemMenu::NewItem(const std::string& name, UINT stringId, WPARAM command) {
  auto* item = new TMenuItem(this);
  item->SetName(name);
  std::string caption = SystemMenuCaption(stringId);
  // Only the close item gets the tab-separated shortcut text.
  if (stringId == kCloseString) caption += "\tAlt+F4";
  item->SetCaption(caption);
  item->OnClick = [this, command](TObject*) { SystemCommand(command); };
  Items()->Add(item);
  return item;
}

void TsSystemMenu::SystemCommand(WPARAM command) {
  // The window itself decides: the main form minimizes the whole program, a close asks first.
  const HWND window = window_.SystemMenuWindow();
  SendMessageW(window, WM_SYSCOMMAND, command, 0);
  // The items are refreshed only after commands other than move, size and close, and only while
  // the window still exists.
  if (command != SC_MOVE && command != SC_SIZE && command != SC_CLOSE && IsWindow(window)) UpdateItems();
}

void TsSystemMenu::UpdateItems() {
  const TsSystemMenuItems items = window_.SystemMenuItems();
  ItemRestore->SetVisible(items.RestoreVisible);
  ItemRestore->SetEnabled(items.RestoreEnabled);
  ItemMove->SetEnabled(items.MoveEnabled);
  ItemSize->SetVisible(items.SizeVisible);
  ItemSize->SetEnabled(items.SizeEnabled);
  ItemMinimize->SetVisible(items.MinimizeVisible);
  ItemMinimize->SetEnabled(items.MinimizeEnabled);
  ItemMaximize->SetVisible(items.MaximizeVisible);
  ItemMaximize->SetEnabled(items.MaximizeEnabled);
  ItemClose->SetVisible(items.CloseVisible);
}

TMenuItem* TsSystemMenu::SkinItems() const {
  // Only top-level items are searched, by exact name.
  for (int i = 0; i < Items()->Count(); ++i) {
    if (Items()->Items(i)->Name() == kSkinItemsName) return Items()->Items(i);
  }
  return nullptr;
}

void TsSystemMenu::RemoveSkinItems() {
  TMenuItem* skins = SkinItems();
  if (skins == nullptr) return;
  // The line under the submenu goes with it.
  const int line = skins->MenuIndex() + 1;
  // The item below the submenu is freed only if it really is a separator.
  if (line < Items()->Count() && Items()->Items(line)->IsLine()) Items()->Items(line)->Free();
  skins->Free();
}

void TsSystemMenu::UpdateSkinItems(TsSkinManager* manager) {
  // Any old submenu goes first, so repeated calls never stack submenus.
  RemoveSkinItems();
  if (manager == nullptr) return;
  std::vector<std::string> names;
  manager->GetSkinNames(names, SkinListFilter::All);
  auto* skins = new TMenuItem(this);
  skins->SetName(kSkinItemsName);
  skins->SetCaption(SAvailableSkins);
  for (size_t i = 0; i < names.size(); ++i) {
    auto* item = new TMenuItem(this);
    item->SetName(kSkinItemsName + std::to_string(i));
    item->SetCaption(names[i]);
    item->SetRadioItem(true);
    item->SetChecked(names[i] == manager->SkinName());
    // Items 20, 40, 60 and so on start a new column; the first never does.
    item->SetBreak(i > 0 && i % kSkinsPerColumn == 0);
    item->OnClick = [manager, item](TObject*) { manager->SetSkinName(WithoutAmpersands(item->Caption())); };
    skins->Add(item);
  }
  auto* line = new TMenuItem(this);
  line->SetCaption("-");
  Items()->Insert(0, line);
  // Inserting the line and then the submenu at 0 leaves the submenu first with the line below it,
  // the order RemoveSkinItems expects.
  Items()->Insert(0, skins);
}

}  // namespace sundrel
