/*
 * Drives the IntList and StringList free functions through appends, removals, lookups and
 * releases, and checks both the returned numbers and the chain left behind. A list must go through
 * init before use and through releaseAll at the end, which the fixture does for IntList and the
 * StringList tests do by hand. IntList contents are mostly compared through values(), which reads
 * by position and along the previous links, so damage to either shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/list_containers.h"

namespace {

// Inserting at the front turns the backward walk into forward order. An empty list is taken as
// ending at once, without reading last. A mismatch is only recorded, so the caller still gets the
// positional values.
std::vector<int> values(const IntList& list) {
    std::vector<int> out;
    for (int i = 0; i < list.count; ++i) out.push_back(valueAt(list, i));
    // Walking back from the last node must meet the same chain.
    std::vector<int> backwards;
    for (IntListNode* n = list.count ? list.last : nullptr; n; n = n->previous) backwards.insert(backwards.begin(), n->value);
    EXPECT_EQ(out, backwards);
    return out;
}

struct IntListFixture : ::testing::Test {
    IntList list;
    void SetUp() override { init(list); }
    void TearDown() override { releaseAll(list); }
    void fill(std::initializer_list<int> v) {
        for (int x : v) appendValue(list, x);
    }
};

TEST_F(IntListFixture, AppendReturnsTheOldCount) {
    EXPECT_EQ(appendValue(list, 4), 0);
    fill({5, 6});
    EXPECT_EQ(appendValue(list, 7), 3);
    EXPECT_EQ(values(list), (std::vector<int>{4, 5, 6, 7}));
}

// removeAt returns the count left after the call, so a refused index gives the unchanged 3, and
// the two real removals give 2 and then 1.
TEST_F(IntListFixture, RemoveAtBoundsAndLastNode) {
    fill({1, 2, 3});
    EXPECT_EQ(removeAt(list, 3), 3);   // index == count does nothing
    EXPECT_EQ(removeAt(list, -1), 3);
    EXPECT_EQ(removeAt(list, 2), 2);   // the last node: last moves back
    EXPECT_EQ(list.last->value, 2);
    EXPECT_EQ(removeAt(list, 0), 1);
    EXPECT_EQ(values(list), (std::vector<int>{2}));
}

TEST_F(IntListFixture, RemoveValueTakesTheFirstMatchOnly) {
    EXPECT_EQ(removeValue(list, 5), 0);
    fill({5, 7, 5});
    EXPECT_EQ(removeValue(list, 5), 2);
    EXPECT_EQ(values(list), (std::vector<int>{7, 5}));
    EXPECT_EQ(removeValue(list, 9), 2);
}

TEST_F(IntListFixture, ReleaseAllOfOneNodeThenAppendStartsANewChain) {
    fill({1});
    releaseAll(list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(appendValue(list, 8), 0);
    EXPECT_EQ(list.first, list.last);
    EXPECT_EQ(values(list), (std::vector<int>{8}));
}

TEST(StringListTest, FindIsExactAndRemovalReportsTheIndex) {
    StringList list;
    init(list);
    EXPECT_EQ(removeText(list, u"x"), -1);
    appendText(list, u"ab");
    appendText(list, u"Ab");
    appendText(list, u"abc");
    // 99 is neither expected result, so a findText that leaves index alone is noticed.
    int index = 99;
    EXPECT_EQ(findText(list, u"Ab", &index), list.first->next);
    EXPECT_EQ(index, 1);
    // "a" begins both "ab" and "abc", yet a prefix is no match, and the earlier index 1 must be
    // overwritten with -1.
    EXPECT_EQ(findText(list, u"a", &index), nullptr);
    EXPECT_EQ(index, -1);
    // Unlike removeValue, this returns the position of the removed text, not the count left.
    EXPECT_EQ(removeText(list, u"abc"), 2);
    EXPECT_EQ(removeText(list, u"zz"), -1);
    EXPECT_EQ(removeTextAt(list, 0), 0);
    EXPECT_EQ(std::u16string(textAt(list, 0)), u"Ab");
    EXPECT_EQ(list.first, list.last);
    releaseAll(list);
    EXPECT_EQ(list.count, 0);
}

TEST(StringListTest, LongTextsAreCutToTheNodeSize) {
    StringList list;
    init(list);
    std::u16string longText(400, u'x');
    appendText(list, longText.c_str());
    EXPECT_EQ(std::u16string(textAt(list, 0)), std::u16string(255, u'x'));
    releaseAll(list);
}

// Positional access starts from the node it reached last: values stay right
// however reads, appends and removals interleave, forwards and backwards.
TEST_F(IntListFixture, PositionalAccessStaysRightAcrossChanges) {
    std::vector<std::int32_t> model;
    for (int i = 0; i < 40; ++i) {
        appendValue(list, i * 3);
        model.push_back(i * 3);
    }
    auto check = [&] {
        for (int i = 0; i < list.count; ++i) ASSERT_EQ(valueAt(list, i), model[std::size_t(i)]) << i;
        for (int i = list.count - 1; i >= 0; i -= 7) ASSERT_EQ(valueAt(list, i), model[std::size_t(i)]) << i;
    };
    check();
    for (int index : {20, 0, 37, 5, 5}) {
        valueAt(list, index + 1);  // the remembered node lies right behind the removed one
        removeAt(list, index);
        model.erase(model.begin() + index);
        check();
    }
    // 30 is still there: the loop took out 60, 0, 117, 18 and 21. That matters for the model too,
    // since erasing end() is undefined.
    removeValue(list, 30);
    model.erase(std::find(model.begin(), model.end(), 30));
    appendValue(list, 999);
    model.push_back(999);
    check();
    releaseAll(list);
    appendValue(list, 7);
    EXPECT_EQ(valueAt(list, 0), 7);
}

}  // namespace
