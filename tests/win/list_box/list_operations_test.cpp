// The list box's items and selection on a real window: the items adapter, the multi-select
// operations, rebuilding the window, the item under a point and the item height of an empty list.
#include <gtest/gtest.h>

#include "list_box_fixture.h"
#include "skinning/list_box/list_box_errors.h"

namespace sundrel {
namespace {

using namespace sundrel::testing;

using ListItems = PlainList;

// Returns the message of a thrown framework Exception, or an empty string if nothing was thrown;
// other exception types pass through.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.Message();
  }
  return "";
}

TEST_F(ListItems, MissingItemsAndRefusedCountsRaiseTheirMessages) {
  Fill(*list, 5);
  TListBoxStrings& items = list->Items();
  // Five items give valid indices 0 to 4; both 5 and -1 fail, and the message names the index
  // asked for.
  EXPECT_EQ(ErrorOf([&] { items.Get(5); }), "List index out of bounds (5)");
  EXPECT_EQ(ErrorOf([&] { items.Get(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(ErrorOf([&] { items.Objects(7); }), "List index out of bounds (7)");
  EXPECT_EQ(ErrorOf([&] { list->SetCount(3); }), "Listbox (lst) style must be virtual in order to set Count");
  TsListBox* multi = AddList(true);
  Fill(*multi, 2);
  EXPECT_EQ(ErrorOf([&] { multi->SetSelected(4, true); }), "List index out of bounds (4)");
  EXPECT_EQ(items.Count(), 5);  // the list keeps what it had
}

TEST_F(ListItems, ReplacingExchangingAndMovingKeepValuesAndTheCurrentItem) {
  for (const char* text : {"a", "b", "c", "d"}) list->Items().Add(text);
  TListBoxStrings& items = list->Items();
  // The values 100 to 103 travel with their items through Put, Exchange and Move.
  for (int i = 0; i < 4; ++i) items.PutObject(i, 100 + i);
  list->SetItemIndex(1);

  items.Put(1, "B");
  EXPECT_EQ(items.ToVector(), (std::vector<std::string>{"a", "B", "c", "d"}));
  EXPECT_EQ(items.Objects(1), 101);
  EXPECT_EQ(list->ItemIndex(), 1);

  // Exchange swaps texts and values, yet the current item stays at index 1.
  items.Exchange(0, 3);
  EXPECT_EQ(items.ToVector(), (std::vector<std::string>{"d", "B", "c", "a"}));
  EXPECT_EQ(items.Objects(0), 103);
  EXPECT_EQ(items.Objects(3), 100);
  EXPECT_EQ(list->ItemIndex(), 1);

  // Move takes "d" out of index 0 and puts it at index 2, giving B c d a; its value 103 goes with
  // it.
  items.Move(0, 2);
  EXPECT_EQ(items.ToVector(), (std::vector<std::string>{"B", "c", "d", "a"}));
  EXPECT_EQ(items.Objects(2), 103);

  // After the insert the list reads B x c d a; IndexOf ignores letter case but not the trailing
  // space.
  items.Insert(1, "x");
  EXPECT_EQ(items.IndexOf("X"), 1);  // exact text, letter case aside
  EXPECT_EQ(items.IndexOf("d"), 3);
  EXPECT_EQ(items.IndexOf("c "), -1);
}

TEST_F(ListItems, AddAnswersWhereTheItemWentInASortedList) {
  list->SetSorted(true);
  // In a sorted list Add answers the sorted position: "m" goes to 0, "z" after it to 1, and "a"
  // before both to 0.
  EXPECT_EQ(list->Items().Add("m"), 0);
  EXPECT_EQ(list->Items().Add("z"), 1);
  EXPECT_EQ(list->Items().Add("a"), 0);
}

TEST_F(ListItems, SelectingAllThenDeletingTheSelectedEmptiesAMultiSelectList) {
  TsListBox* multi = AddList(true);
  for (const char* text : {"one", "two", "three"}) multi->Items().Add(text);
  for (int i = 0; i < multi->Count(); ++i) multi->SetSelected(i, true);
  EXPECT_EQ(multi->Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(multi->Selected(i)) << i;
  multi->DeleteSelected();
  EXPECT_EQ(multi->Count(), 0);
  // With every item gone there is no current item.
  EXPECT_EQ(multi->ItemIndex(), -1);
}

TEST_F(ListItems, DeletingTheSelectedKeepsTheOthersInTheirOrder) {
  TsListBox* multi = AddList(true);
  for (const char* text : {"1", "2", "3", "4", "5"}) multi->Items().Add(text);
  // Items "2" and "4" are selected, so deleting leaves "1", "3" and "5".
  multi->SetSelected(1, true);
  multi->SetSelected(3, true);
  EXPECT_EQ(multi->SelCount(), 2);
  multi->DeleteSelected();
  EXPECT_EQ(multi->Items().ToVector(), (std::vector<std::string>{"1", "3", "5"}));

  multi->SetSelected(0, true);
  multi->ClearSelection();
  EXPECT_EQ(multi->SelCount(), 0);
}

TEST_F(ListItems, InASingleSelectListSelectingMakesTheItemCurrentWhateverWasAsked) {
  Fill(*list, 4);
  // The four items are ash 000, bay 001, beech 002 and birch 003; even with false, item 2 becomes
  // current and selected, so deleting the selection removes beech 002.
  list->SetSelected(2, false);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_TRUE(list->Selected(2));
  list->DeleteSelected();
  EXPECT_EQ(list->Items().ToVector(), (std::vector<std::string>{"ash 000", "bay 001", "birch 003"}));
  list->ClearSelection();
  EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListItems, RebuildingTheWindowKeepsItemsTopItemAndCurrentItem) {
  Fill(*list, 200);
  list->SetTopIndex(50);
  list->SetItemIndex(60);
  const HWND before = list->Handle();
  // Sorting makes the list rebuild its window, which gets a new handle; the items, the top item
  // and the current item are carried over.
  list->SetSorted(true);  // the names are in order already
  EXPECT_NE(list->Handle(), before);
  EXPECT_EQ(list->Count(), 200);
  // Index 199 ends in 9, the tenth name in turn, "oak".
  EXPECT_EQ(list->Items()[199], "oak 199");
  EXPECT_EQ(list->TopIndex(), 50);
  EXPECT_EQ(list->ItemIndex(), 60);
  EXPECT_NE(GetWindowLongW(list->Handle(), GWL_STYLE) & LBS_SORT, 0);
}

TEST_F(ListItems, TheItemHeightOfAnEmptyListIsTheListsOwn) {
  ASSERT_EQ(list->Count(), 0);
  const int empty = list->ItemHeight();
  EXPECT_GT(empty, 0);
  list->Items().Add("first");
  RECT item{};
  // The rectangle of item 0, whose height is compared with what the list answered while it was
  // empty.
  SendMessageW(list->Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(empty, item.bottom - item.top);
}

TEST_F(ListItems, TheItemUnderAPoint) {
  Fill(*list, 3);
  const int height = list->ItemHeight();
  // Item 0 covers y from 0 to height - 1, so y = height + 1 falls in item 1.
  EXPECT_EQ(list->ItemAtPos(POINT{5, height + 1}, true), 1);
  // Below the last item: none, or the place after it.
  EXPECT_EQ(list->ItemAtPos(POINT{5, 3 * height + 2}, true), -1);
  // With three items, y = 3 * height + 2 lies below item 2; true asks for an existing item and
  // gets -1, false gets the place after the last item, which is 3.
  EXPECT_EQ(list->ItemAtPos(POINT{5, 3 * height + 2}, false), 3);
  // A point left of the list gets -1 even when the place after the last item is allowed.
  EXPECT_EQ(list->ItemAtPos(POINT{-3, 2}, false), -1);
}

TEST_F(ListItems, ItemsGivenBeforeTheWindowExistsAppearInIt) {
  // The items are held until the window exists and are then put into it, as LB_GETCOUNT shows.
  auto* later = new TsListBox(form);
  later->Items().Add("kept");
  EXPECT_EQ(later->Items().Count(), 1);
  later->SetParent(form);
  later->HandleNeeded();
  EXPECT_EQ(SendMessageW(later->Handle(), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(later->Items()[0], "kept");
}

}  // namespace
}  // namespace sundrel
