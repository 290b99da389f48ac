// Puts a vector's items in a new order without a second buffer: long lists are reordered without
// asking the system for fresh memory.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tb {

// Afterwards items[i] holds what items[order[i]] held. order must be a permutation of the
// positions of items; each cycle of it is followed once, moving every item once.
template <typename Item>
void ReorderInPlace(std::vector<Item>& items, const std::vector<std::uint32_t>& order) {
    std::vector<bool> placed(items.size());
    for (std::size_t start = 0; start < items.size(); ++start) {
        if (placed[start])
            continue;
        Item first = std::move(items[start]);
        std::size_t at = start;
        while (true) {
            placed[at] = true;
            const std::size_t from = order[at];
            if (from == start) {
                items[at] = std::move(first);
                break;
            }
            items[at] = std::move(items[from]);
            at = from;
        }
    }
}

} // namespace tb
