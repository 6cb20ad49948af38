/*
 * Checks the linked list CList and its text form CStringList: walking by position in both
 * directions, inserting, searching, removing and copying. Forward and Backward turn a list into a
 * vector, so that a whole order is compared at once.
 */
#include "afxcoll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Forward(const CList<int, int>& l) {
  std::vector<int> r;
  // GetNext returns the element at pos and moves pos on; it becomes null behind the tail, which
  // ends the loop.
  for (POSITION pos = l.GetHeadPosition(); pos;) r.push_back(l.GetNext(pos));
  return r;
}

std::vector<int> Backward(const CList<int, int>& l) {
  std::vector<int> r;
  for (POSITION pos = l.GetTailPosition(); pos;) r.push_back(l.GetPrev(pos));
  return r;
}

TEST(CList, PositionsWalkBothWays) {
  CList<int, int> l;
  l.AddTail(2);
  l.AddTail(3);
  POSITION one = l.AddHead(1);
  EXPECT_EQ(Forward(l), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Backward(l), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(l.GetAt(one), 1);
  // The position stays valid while neighbours are added: 15 lands right behind the 1 and 0 right
  // before it.
  l.InsertAfter(one, 15);
  l.InsertBefore(one, 0);
  l.InsertBefore(nullptr, -1);  // null: at the head
  l.InsertAfter(nullptr, 4);    // null: at the tail
  EXPECT_EQ(Forward(l), (std::vector<int>{-1, 0, 1, 15, 2, 3, 4}));
  EXPECT_EQ(l.GetCount(), 7);
  EXPECT_EQ(l.GetHead(), -1);
  EXPECT_EQ(l.GetTail(), 4);
}

TEST(CList, FindFindIndexAndRemoveWhileWalking) {
  CList<int, int> l;
  for (int v : {5, 6, 5, 7, 5}) l.AddTail(v);
  POSITION first = l.Find(5);
  // The search starts behind the given position, so it finds the 5 at index 2 and not the first
  // one again.
  POSITION second = l.Find(5, first);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, l.FindIndex(2));
  EXPECT_EQ(l.Find(8), nullptr);
  EXPECT_EQ(l.FindIndex(5), nullptr);
  EXPECT_EQ(l.FindIndex(-1), nullptr);
  l.SetAt(l.FindIndex(1), 60);
  // Remove every 5: keep the position of the element before moving on.
  for (POSITION pos = l.GetHeadPosition(); pos;) {
    POSITION here = pos;
    // GetNext has already moved pos to the following element, so removing the node at here does
    // not break the walk.
    if (l.GetNext(pos) == 5) l.RemoveAt(here);
  }
  EXPECT_EQ(Forward(l), (std::vector<int>{60, 7}));
  EXPECT_EQ(l.RemoveHead(), 60);
  EXPECT_EQ(l.RemoveTail(), 7);
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_EQ(l.GetHeadPosition(), nullptr);
  bool thrown = false;
  try {
    l.GetHead();
  } catch (CInvalidArgException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
}

TEST(CList, ListsOfListsAndCopies) {
  CList<int, int> a, b;
  a.AddTail(1);
  a.AddTail(2);
  b.AddTail(9);
  b.AddHead(&a);
  EXPECT_EQ(Forward(b), (std::vector<int>{1, 2, 9}));
  // Appending a list to itself must stop after the three elements it had at the start, or it would
  // never end.
  b.AddTail(&b);
  EXPECT_EQ(Forward(b), (std::vector<int>{1, 2, 9, 1, 2, 9}));
  CList<int, int> c(a);
  c.AddTail(3);
  EXPECT_EQ(Forward(a), (std::vector<int>{1, 2}));
  EXPECT_EQ(Forward(c), (std::vector<int>{1, 2, 3}));
  c.RemoveAll();
  EXPECT_EQ(c.GetCount(), 0);
}

TEST(CList, StringListFindsByText) {
  CStringList l;
  l.AddTail("a.vkx");
  l.AddTail(CString("b.rtf"));
  POSITION pos = l.Find("b.rtf");
  ASSERT_NE(pos, nullptr);
  EXPECT_STREQ(l.GetAt(pos), "b.rtf");
  EXPECT_EQ(l.Find("B.RTF"), nullptr);  // case matters
  EXPECT_STREQ(l.GetRuntimeClass()->m_lpszClassName, "CStringList");
}

}  // namespace
