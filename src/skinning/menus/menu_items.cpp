/*
 * Answers, from a caption or the parent's list of children, what kind an item is, what texts it
 * shows, where it stands among its visible siblings and in which column, and which form owns it.
 * The first, last and column-end tests share one walk over visible siblings, while the column test
 * goes by every Break flag before the item.
 */
#include "skinning/menus/menu_items.h"

#include <algorithm>

namespace sundrel {

TsMenuItemType ItemTypeOf(const std::string& caption) {
  if (caption == "-") return smDivider;
  // "--" is a heading too, since its one character both starts and ends it; CaptionItemText gives
  // an empty text for it.
  if (caption.size() > 1 && caption.front() == '-' && caption.back() == '-') return smCaption;
  return smNormal;
}

TItemTexts ItemTextsOf(const std::string& caption) {
  const size_t tab = caption.find('\t');
  // Only the first tab parts the texts: "A\tB\tC" gives "A" and "B\tC".
  if (tab == std::string::npos) return {caption, {}};
  return {caption.substr(0, tab), caption.substr(tab + 1)};
}

std::string CaptionItemText(const std::string& caption) {
  const size_t start = caption.find_first_not_of('-');
  if (start == std::string::npos) return {};
  // Without a closing dash the rest is taken: "-Options" gives "Options", and "-A-B-" gives "A".
  return caption.substr(start, caption.find('-', start) - start);
}

int ItemHeightFor(TsMenuItemType type, int textHeight, int margin) {
  if (type == smDivider) return 2;
  // 1.25 times is a whole number of quarters: rounded exactly, a half to the even neighbour.
  int text = 5 * textHeight / 4;
  const int quarters = 5 * textHeight % 4;
  // For 14 pixels, 70 / 4 is 17 with 2 quarters left; 17 is odd, so 18. For 10, it is 12 with 2
  // left; 12 is even, so 12.
  if (quarters > 2 || (quarters == 2 && text % 2 != 0)) ++text;
  // With text 12 and margin 2, a normal item gets max(15, 16) + 4 = 20, while a heading gets 15 +
  // 4 = 19.
  return (type == smCaption ? text : std::max(text, kMenuGlyphSize)) + 2 * margin;
}

TMenuItem& FirstItemOf(TMenuItem& item) {
  TMenuItem* parent = item.Parent();
  // An item with no parent, or whose parent has no children, is its own first item.
  return parent != nullptr && parent->Count() > 0 ? *parent->Items(0) : item;
}

namespace {

// The nearest visible sibling before the item (step -1) or after it (step 1), or none.
const TMenuItem* VisibleSibling(const TMenuItem& item, int step) {
  const TMenuItem* parent = item.Parent();
  if (parent == nullptr) return nullptr;
  // The walk stops at either end of the parent's list and skips hidden siblings only.
  for (int i = item.MenuIndex() + step; i >= 0 && i < parent->Count(); i += step) {
    if (parent->Items(i)->Visible()) return parent->Items(i);
  }
  return nullptr;
}

}  // namespace

bool IsFirstVisible(const TMenuItem& item) {
  return VisibleSibling(item, -1) == nullptr;
}

bool IsLastVisible(const TMenuItem& item) {
  return VisibleSibling(item, 1) == nullptr;
}

bool EndsColumn(const TMenuItem& item) {
  const TMenuItem* next = VisibleSibling(item, 1);
  return next == nullptr || next->Break();
}

bool IsInFirstColumn(const TMenuItem& item) {
  const TMenuItem* parent = item.Parent();
  // Without a parent, only the item's own Break counts.
  if (parent == nullptr) return !item.Break();
  // The item's own Break counts, and so do those of hidden items before it.
  for (int i = 0; i <= item.MenuIndex(); ++i) {
    if (parent->Items(i)->Break()) return false;
  }
  return true;
}

TCustomForm* FormOf(const TMenuItem& item) {
  for (TComponent* owner = item.Owner(); owner != nullptr; owner = owner->Owner()) {
    if (auto* form = dynamic_cast<TCustomForm*>(owner)) return form;
  }
  return nullptr;
}

}  // namespace sundrel
