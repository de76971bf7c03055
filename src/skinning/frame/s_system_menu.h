// The system menu of a skinned frame, a framework popup menu in place of the system's (which is
// gone with WS_SYSMENU while the skin paints the frame): restore, move, size, minimize, maximize
// and close, captioned from the program's string table, shown and enabled as the window's frame
// allows, each sending its command to the window. A form's menu can list the skins to change to
// in a submenu at the top.
#pragma once

#include <windows.h>

#include <string>

#include "framework/menus.h"

namespace sundrel {

class TsSkinManager;

inline constexpr const char* SAvailableSkins = "Available skins";

// The skins submenu starts a new column after this many items.
inline constexpr int kSkinsPerColumn = 20;

// Which items show, and which can be chosen, for a window as it is now.
struct TsSystemMenuItems {
  bool RestoreVisible = false;
  bool RestoreEnabled = false;
  bool MoveEnabled = true;
  bool SizeVisible = false;
  bool SizeEnabled = false;
  bool MinimizeVisible = false;
  bool MinimizeEnabled = false;
  bool MaximizeVisible = false;
  bool MaximizeEnabled = false;
  bool CloseVisible = false;
};

// The window a system menu serves: where its commands go, and what its frame allows now.
class TsSystemMenuWindow {
 public:
  virtual HWND SystemMenuWindow() const = 0;
  virtual TsSystemMenuItems SystemMenuItems() const = 0;

 protected:
  ~TsSystemMenuWindow() = default;
};

class TsSystemMenu : public TPopupMenu {
 public:
  // The owner frees the menu (none: whoever made it); the window outlives it.
  TsSystemMenu(TComponent* owner, const TsSystemMenuWindow& window);

  TMenuItem* ItemRestore;
  TMenuItem* ItemMove;
  TMenuItem* ItemSize;
  TMenuItem* ItemMinimize;
  TMenuItem* ItemMaximize;
  TMenuItem* ItemClose;

  // Shows and enables the items as the window's frame allows now.
  void UpdateItems();
  // Whether maximizing, restoring or minimizing can be asked for now.
  bool CanMaximize() const { return ItemMaximize->Visible() && ItemMaximize->Enabled(); }
  bool CanRestore() const { return ItemRestore->Enabled(); }
  bool CanMinimize() const { return ItemMinimize->Visible() && ItemMinimize->Enabled(); }

  // Puts a fresh "Available skins" submenu (and a line) at the top, one radio item per skin
  // that the manager can load, the current one checked; without a manager, takes it away.
  void UpdateSkinItems(TsSkinManager* manager);
  // The submenu, or nullptr while there is none.
  TMenuItem* SkinItems() const;

 private:
  TMenuItem* NewItem(const std::string& name, UINT stringId, WPARAM command);
  void RemoveSkinItems();
  void SystemCommand(WPARAM command);

  const TsSystemMenuWindow& window_;
};

// The caption of the string table's entry, or the system's English one where the program has none.
std::string SystemMenuCaption(UINT stringId);

}  // namespace sundrel
