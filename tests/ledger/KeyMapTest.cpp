// The key lookup of the operation walks against a plain std::map, through growth and collisions.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ledger/KeyMap.h"

namespace tb {
namespace {

TEST(KeyMap, FirstRowOfADuplicatedKeyKeepsItAndAssignReplaces) {
    KeyMap<int> map;
    EXPECT_EQ(map.Find(7), nullptr);
    EXPECT_TRUE(map.Emplace(7, 1));
    EXPECT_FALSE(map.Emplace(7, 2));
    ASSERT_NE(map.Find(7), nullptr);
    EXPECT_EQ(*map.Find(7), 1);
    map.Assign(7, 3);
    EXPECT_EQ(*map.Find(7), 3);
    // Key 0 is an ordinary key (a damaged file may hold it), not a free slot.
    EXPECT_EQ(map.Find(0), nullptr);
    map.Assign(0, 9);
    EXPECT_EQ(*map.Find(0), 9);
    EXPECT_EQ(map.size(), 2u);
}

TEST(KeyMap, FindsWhatAnOrderedMapFindsThroughGrowth) {
    // Keys drawn at random and keys in steps that share their low bits, both past several growths.
    std::mt19937 draw(12345);
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < 3000; ++i)
        keys.push_back(draw());
    for (std::uint32_t i = 0; i < 3000; ++i)
        keys.push_back(i << 16);
    KeyMap<std::uint32_t> map;
    std::map<std::uint32_t, std::uint32_t> expected;
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(map.Emplace(keys[i], i), expected.emplace(keys[i], i).second);
    }
    EXPECT_EQ(map.size(), expected.size());
    for (const auto& [key, value] : expected) {
        const std::uint32_t* found = map.Find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, value);
    }
    for (int i = 0; i < 3000; ++i) {
        const std::uint32_t key = draw();
        EXPECT_EQ(map.Find(key) != nullptr, expected.count(key) == 1) << key;
    }
}

} // namespace
} // namespace tb
