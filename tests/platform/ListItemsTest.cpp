// A list's entries kept in place under a new order read exactly like a list whose strings moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/ListItems.h"

namespace tb {
namespace {

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back("entry " + std::to_string(i));
    return entries;
}

std::vector<std::uint32_t> Shuffled(std::size_t count, std::mt19937& draw) {
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint32_t>(i);
    std::shuffle(order.begin(), order.end(), draw);
    return order;
}

// What a plain vector holds after the same steps.
std::vector<std::string> Moved(const std::vector<std::string>& entries,
                               const std::vector<std::uint32_t>& order) {
    std::vector<std::string> moved;
    for (std::uint32_t at : order)
        moved.push_back(entries[at]);
    return moved;
}

TEST(ListItems, ReadsLikeAListWhoseEntriesMovedThroughReordersAndChanges) {
    std::mt19937 draw(7);
    ListItems items(Numbered(50));
    std::vector<std::string> expected = Numbered(50);
    // Two orders in a row compose; then every kind of change settles the order first.
    for (int round = 0; round < 2; ++round) {
        const auto order = Shuffled(expected.size(), draw);
        items.Reorder(order);
        expected = Moved(expected, order);
        ASSERT_EQ(items.Ordered(), expected);
    }
    items.push_back("added");
    expected.push_back("added");
    EXPECT_EQ(items.Ordered(), expected);
    EXPECT_EQ(items.Stored(), expected); // settled: stored in the order shown
    const auto order = Shuffled(expected.size(), draw);
    items.Reorder(order);
    expected = Moved(expected, order);
    items.erase(3);
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(items.Ordered(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(items[i], expected[i]) << i;
}

TEST(ListItems, AReorderChangesTheOrderCounterOnlyAndAChangeOfEntriesBoth) {
    ListItems items(Numbered(3));
    const auto entries = items.EntriesVersion();
    const auto order = items.OrderVersion();
    items.Reorder({2, 0, 1});
    EXPECT_EQ(items.EntriesVersion(), entries);
    EXPECT_NE(items.OrderVersion(), order);
    const auto reordered = items.OrderVersion();
    items = Numbered(3);
    EXPECT_NE(items.EntriesVersion(), entries);
    EXPECT_NE(items.OrderVersion(), reordered);
    EXPECT_TRUE(items.Order().empty());
    items.clear();
    EXPECT_TRUE(items.empty());
}

} // namespace
} // namespace tb
