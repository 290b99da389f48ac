// The entries of a list control. A list put in a new order keeps its strings where they are and
// remembers the order instead: re-sorting a list of tens of thousands of entries then moves
// numbers, not strings, and a backend showing the list copies the new order, not the entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ReorderInPlace.h"

namespace tb {

class ListItems {
  public:
    ListItems() = default;
    ListItems(std::vector<std::string> entries) : stored_(std::move(entries)) {}

    std::size_t size() const { return stored_.size(); }
    bool empty() const { return stored_.empty(); }
    // The entry shown at position i.
    const std::string& operator[](std::size_t i) const {
        return order_.empty() ? stored_[i] : stored_[order_[i]];
    }
    // The entries in the order shown.
    std::vector<std::string> Ordered() const {
        if (order_.empty())
            return stored_;
        std::vector<std::string> ordered;
        ordered.reserve(stored_.size());
        for (std::uint32_t at : order_)
            ordered.push_back(stored_[at]);
        return ordered;
    }

    void push_back(std::string entry) {
        Settle();
        stored_.push_back(std::move(entry));
        ++entriesVersion_;
    }
    void erase(std::size_t i) {
        Settle();
        stored_.erase(stored_.begin() + static_cast<std::ptrdiff_t>(i));
        ++entriesVersion_;
    }
    void clear() {
        stored_.clear();
        order_.clear();
        ++entriesVersion_;
    }
    ListItems& operator=(std::vector<std::string> entries) {
        stored_ = std::move(entries);
        order_.clear();
        ++entriesVersion_;
        return *this;
    }
    // Afterwards position i shows what position order[i] showed; order must be a permutation of
    // the positions.
    void Reorder(const std::vector<std::uint32_t>& order) {
        if (order_.empty()) {
            order_ = order;
        } else {
            // Gathered into a buffer kept from the last reorder: a list re-sorted again and again
            // reuses its memory instead of asking for fresh pages each time.
            reordered_.resize(order.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                reordered_[i] = order_[order[i]];
            order_.swap(reordered_);
        }
        ++orderVersion_;
    }

    // For a backend that keeps its own copy: the entries as stored, the order they are shown in
    // (empty: as stored), and counters that change whenever either changes.
    const std::vector<std::string>& Stored() const { return stored_; }
    const std::vector<std::uint32_t>& Order() const { return order_; }
    std::uint64_t EntriesVersion() const { return entriesVersion_; }
    std::uint64_t OrderVersion() const { return orderVersion_ + entriesVersion_; }

  private:
    // Puts the entries in the order shown before a change of the entries themselves.
    void Settle() {
        if (order_.empty())
            return;
        ReorderInPlace(stored_, order_);
        order_.clear();
    }

    std::vector<std::string> stored_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> reordered_;
    std::uint64_t entriesVersion_ = 0;
    std::uint64_t orderVersion_ = 0;
};

} // namespace tb
