// The list box's settings, the making and rebuilding of its window, and its list operations.
#include "controls/control_kinds.h"
#include "skinning/handlers/ac_base_wnd.h"
#include "skinning/list_box/list_box_errors.h"
#include "skinning/list_box/s_list_box.h"

namespace sundrel {

// Sets the defaults that CreateParams and CreateWnd read, then plugs the skin data into the
// control's message hooks and keeps the token that PlugInto answers in skinHook_.
TsBaseListBox::TsBaseListBox(TComponent* owner)
    : TWinControl(owner), skinData_(this, true), boundLabel_(this, &skinData_) {
  // A click is the selection changing through the user (LBN_SELCHANGE), not any button release.
  SetControlStyle(ControlStyle() & ~csClickEvents);
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  skinData_.ControlKind = kKindListBox;
  skinHook_ = skinData_.PlugInto(MessageHooks());
  // Loaded calls this again once the framework's own Loaded has run.
  skinData_.Loaded();
}

TsBaseListBox::~TsBaseListBox() {
  // The destructor body runs before the base class's, so the scroll handler is released while the
  // control still exists as a TsBaseListBox.
  FreeHandler(scrollHandler_);
}

void TsBaseListBox::Loaded() {
  TWinControl::Loaded();
  skinData_.Loaded();
  // Runs after skinData_ has loaded again, so the colours follow the skin data's loaded state.
  ApplySkinColors();
}

// Every setting maps to a creation style. Example: lbVirtualOwnerDraw takes the default branch
// (LBS_OWNERDRAWFIXED), gets LBS_NODATA, and drops LBS_SORT even with sorted_ set.
void TsBaseListBox::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"LISTBOX";
  params.Style |= WS_VSCROLL | LBS_NOTIFY;
  switch (style_) {
    case lbStandard:
      break;
    case lbOwnerDrawVariable:
      params.Style |= LBS_OWNERDRAWVARIABLE;
      break;
    default:
      params.Style |= LBS_OWNERDRAWFIXED;
      break;
  }
  // A virtual window holds no strings, only the count that LB_SETCOUNT gives it, and OnData
  // supplies the texts.
  params.Style |= IsVirtual() ? LBS_NODATA : LBS_HASSTRINGS;
  if (sorted_ && !IsVirtual()) params.Style |= LBS_SORT;
  // Extended selection picks ranges with Shift and Ctrl. Multiple selection toggles an item on
  // each click.
  if (multiSelect_) params.Style |= extendedSelect_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (!integralHeight_) params.Style |= LBS_NOINTEGRALHEIGHT;
  if (columns_ > 0) params.Style |= LBS_MULTICOLUMN;
  if (tabWidth_ > 0) params.Style |= LBS_USETABSTOPS;
  // The framework's controls have the 3-D look: the sunken edge stands for the thin border.
  if (borderStyle_ == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
  // With autoHideScroll_ false, the vertical bar stays visible but disabled when the items fit.
  if (!autoHideScroll_) params.Style |= LBS_DISABLENOSCROLL;
}

// Restores what WindowDestroying saved. The items come back before the top index and selection,
// because those refer to items.
void TsBaseListBox::CreateWnd() {
  TWinControl::CreateWnd();
  // The system snaps the height to whole items when it makes the window; the control's own counts.
  SetWindowPos(Handle(), nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  // With one tab stop, the window puts a stop at every multiple of tabWidth_ dialog units.
  if (tabWidth_ > 0) SendMessageW(Handle(), LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabWidth_));
  ResetColumnWidth();
  if (IsVirtual() && savedCount_ > 0) {
    SendMessageW(Handle(), LB_SETCOUNT, savedCount_, 0);
  } else if (!IsVirtual() && savedItems_ != nullptr) {
    // Moving the copy out empties savedItems_ before the items are re-added, and the local frees
    // the copy at the end of the block.
    const std::unique_ptr<std::vector<std::string>> saved = std::move(savedItems_);
    for (const std::string& item : *saved) items_.Add(item);
  }
  // When nothing was saved, these are 0 and -1: the first item at the top and no selection.
  SendMessageW(Handle(), LB_SETTOPINDEX, savedTopIndex_, 0);
  SetItemIndex(savedItemIndex_);
  // Reset so a later window does not restore an old count.
  savedCount_ = -1;
  // A rebuilt window needs a handler of its own: the old one let go with the old window.
  if (Ready()) EnsureScrollHandler();
}

// Saves what the window holds only when the window is being rebuilt, not when the control goes for
// good. Otherwise the next window starts at the top with nothing selected.
void TsBaseListBox::WindowDestroying() {
  // A list that goes for good keeps nothing.
  if (!IsDestroying() && Count() > 0) {
    if (IsVirtual()) {
      savedCount_ = Count();
    } else {
      // The strings live in the window, so they are copied out before it goes.
      savedItems_ = std::make_unique<std::vector<std::string>>(items_.ToVector());
    }
    savedTopIndex_ = TopIndex();
    savedItemIndex_ = ItemIndex();
  } else {
    savedTopIndex_ = 0;
    savedItemIndex_ = -1;
  }
  TWinControl::WindowDestroying();
}

void TsBaseListBox::RecreateWnd() {
  // Without a window, the new settings simply take effect when the first window is made. While
  // loading, the window is made after every property is read.
  if (!HandleAllocated() || IsLoading()) return;
  DestroyHandle();
  CreateHandle();
}

void TsBaseListBox::ResetColumnWidth() {
  if (!HandleAllocated() || columns_ <= 0) return;
  // The width is shared among the columns, less a few pixels and at least 1. Example: Width 121
  // with 2 columns gives (121+2-3)/2 = 60; Width 1 with 5 columns gives 0, raised to 1.
  SendMessageW(Handle(), LB_SETCOLUMNWIDTH, std::max(1, (Width() + columns_ - 3) / columns_), 0);
}

bool TsBaseListBox::Ready() {
  return HandleAllocated() && Parent() != nullptr && !IsLoading() && !IsDestroying();
}

void TsBaseListBox::SetItems(const TStrings& items) {
  // Virtual windows hold no strings, so each virtual style gives way first to its non-virtual
  // counterpart.
  if (style_ == lbVirtual) SetStyle(lbStandard);
  if (style_ == lbVirtualOwnerDraw) SetStyle(lbOwnerDrawFixed);
  // Read first: the strings given may be these.
  const std::vector<std::string> copy = items.ToVector();
  items_.Update([&] {
    items_.Clear();
    for (const std::string& item : copy) items_.Add(item);
  });
}

void TsBaseListBox::SetStyle(TListBoxStyle style) {
  if (style == style_) return;
  // Going virtual drops the strings, sorting and count before the rebuild, so WindowDestroying
  // finds a count of 0 and saves nothing.
  const bool toVirtual = style == lbVirtual || style == lbVirtualOwnerDraw;
  if (toVirtual) {
    items_.Clear();
    sorted_ = false;
    virtualCount_ = 0;
  }
  style_ = style;
  RecreateWnd();
}

void TsBaseListBox::SetSorted(bool sorted) {
  // A virtual list never sorts: the window cannot order items it does not hold.
  if (IsVirtual() || sorted == sorted_) return;
  sorted_ = sorted;
  RecreateWnd();
}

int TsBaseListBox::ItemHeight() {
  // The list's own item height: the rectangle of a first item would need one to exist.
  if (style_ == lbStandard && HandleAllocated())
    return static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0));
  // Owner-drawn styles, and a list without a window, use the stored height, which is 16 by
  // default.
  return itemHeight_;
}

void TsBaseListBox::SetItemHeight(int height) {
  // Zero and negative heights are ignored.
  if (height <= 0 || height == itemHeight_) return;
  itemHeight_ = height;
  RecreateWnd();
}

void TsBaseListBox::SetColumns(int columns) {
  if (columns == columns_) return;
  // LBS_MULTICOLUMN is fixed at creation, so only a change to or from 0 columns rebuilds the
  // window. Example: going from 2 to 3 columns only resets the column width.
  const bool layoutChanges = (columns_ == 0) != (columns == 0);
  columns_ = columns;
  if (layoutChanges) {
    RecreateWnd();
  } else {
    ResetColumnWidth();
  }
}

void TsBaseListBox::SetTabWidth(int tabWidth) {
  // A negative width clamps to 0, which creates the window without LBS_USETABSTOPS.
  tabWidth = std::max(tabWidth, 0);
  if (tabWidth == tabWidth_) return;
  tabWidth_ = tabWidth;
  RecreateWnd();
}

void TsBaseListBox::SetIntegralHeight(bool integralHeight) {
  if (integralHeight == integralHeight_) return;
  integralHeight_ = integralHeight;
  RecreateWnd();
  // Snapping the height to whole items can change the control's size, so the parent lays its
  // children out again.
  if (Parent() != nullptr) Parent()->Realign();
}

void TsBaseListBox::SetBorderStyle(TFormBorderStyle borderStyle) {
  if (borderStyle == borderStyle_) return;
  borderStyle_ = borderStyle;
  RecreateWnd();
}

void TsBaseListBox::SetAutoHideScroll(bool autoHide) {
  if (autoHide == autoHideScroll_) return;
  autoHideScroll_ = autoHide;
  RecreateWnd();
}

void TsBaseListBox::SetMultiSelectValue(bool multiSelect) {
  if (multiSelect == multiSelect_) return;
  multiSelect_ = multiSelect;
  RecreateWnd();
}

void TsBaseListBox::SetExtendedSelectValue(bool extendedSelect) {
  if (extendedSelect == extendedSelect_) return;
  extendedSelect_ = extendedSelect;
  RecreateWnd();
}

void TsBaseListBox::SetDisabledKind(TsDisabledKind kind) {
  if (kind == disabledKind_) return;
  disabledKind_ = kind;
  // The disabled look is only painted, so the window is repainted rather than rebuilt.
  skinData_.Invalidate();
}

int TsBaseListBox::Count() {
  return IsVirtual() ? virtualCount_ : items_.Count();
}

void TsBaseListBox::SetCount(int count) {
  // Only the virtual styles keep a count of their own.
  if (!IsVirtual()) throw EListError(FormatText(SListBoxMustBeVirtual, {Name()}));
  // A negative answer from LB_SETCOUNT throws before virtualCount_ changes. Without a window, the
  // count is kept for CreateWnd to send.
  if (HandleAllocated() && SendMessageW(Handle(), LB_SETCOUNT, count, 0) < 0) {
    throw EListError(FormatText(SErrorSettingCount, {Name()}));
  }
  virtualCount_ = count;
  if (!HandleAllocated()) savedCount_ = count;
}

void TsBaseListBox::Clear() {
  items_.Clear();
}

int TsBaseListBox::ItemIndex() {
  // The caret of an empty list still answers item 0.
  if (Count() == 0) return -1;
  const UINT request = multiSelect_ ? LB_GETCARETINDEX : LB_GETCURSEL;
  return static_cast<int>(SendMessageW(Handle(), request, 0, 0));
}

void TsBaseListBox::SetItemIndex(int index) {
  const int previous = ItemIndex();
  if (index == previous) return;
  if (multiSelect_) {
    // FALSE scrolls the list until the caret item is fully visible.
    SendMessageW(Handle(), LB_SETCARETINDEX, index, FALSE);
  } else {
    SendMessageW(Handle(), LB_SETCURSEL, index, 0);
  }
  // The item that lost the highlight is redrawn at once.
  RedrawItem(previous);
}

bool TsBaseListBox::Selected(int index) {
  if (!multiSelect_) return ItemIndex() == index;
  return SendMessageW(Handle(), LB_GETSEL, index, 0) > 0;
}

void TsBaseListBox::SetSelected(int index, bool selected) {
  if (multiSelect_) {
    // LB_SETSEL takes the selected state as wParam and the index as lParam. LB_ERR means the index
    // was out of range.
    if (SendMessageW(Handle(), LB_SETSEL, selected, index) == LB_ERR) throw ListIndexError(index);
    return;
  }
  SetItemIndex(index);
  Invalidate();
}

int TsBaseListBox::SelCount() {
  if (!multiSelect_) return ItemIndex() >= 0 ? 1 : 0;
  return static_cast<int>(SendMessageW(Handle(), LB_GETSELCOUNT, 0, 0));
}

void TsBaseListBox::ClearSelection() {
  if (multiSelect_) {
    // An index of -1 applies the state to every item.
    SendMessageW(Handle(), LB_SETSEL, FALSE, -1);
  } else {
    SetItemIndex(-1);
  }
}

void TsBaseListBox::DeleteSelected() {
  if (!multiSelect_) {
    const int current = ItemIndex();
    if (current >= 0) items_.Delete(current);
    return;
  }
  // Walks from the end, so each deletion leaves the indices still to visit unchanged. Example:
  // with items 1 and 2 selected, deleting 2 first keeps 1 at index 1.
  for (int i = Count() - 1; i >= 0; --i) {
    if (Selected(i)) items_.Delete(i);
  }
}

int TsBaseListBox::TopIndex() {
  return static_cast<int>(SendMessageW(Handle(), LB_GETTOPINDEX, 0, 0));
}

void TsBaseListBox::SetTopIndex(int index) {
  if (TopIndex() != index) SendMessageW(Handle(), LB_SETTOPINDEX, index, 0);
}

// Walks the items from the top index until one starts past the client area's bottom or right edge.
// Example: top 5, with items 5 to 7 visible and a point below item 7: item 8's top reaches the
// bottom, the loop breaks, and the answer is 8 when `existing` is false.
int TsBaseListBox::ItemAtPos(POINT point, bool existing) {
  RECT client;
  GetClientRect(Handle(), &client);
  if (!PtInRect(&client, point)) return -1;
  const int count = Count();
  int index = TopIndex();
  for (; index < count; ++index) {
    RECT item{};
    SendMessageW(Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    if (item.top >= client.bottom || item.left >= client.right) break;
    if (PtInRect(&item, point)) return index;
  }
  return existing ? -1 : index;
}

}  // namespace sundrel
