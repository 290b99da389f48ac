// Values looked up by record key in the walks over every operation (an account's balance slot, a
// mode's debit terms, a type's recap row): one lookup per operation and per key, tens of thousands
// per report. Open addressing in one array with a multiplicative hash, so a lookup is a multiply,
// a shift and a compare where a node-based hash table divides and follows pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tb {

template <typename Value> class KeyMap {
  public:
    // Adds the key unless it is there already: of two rows sharing a key (older files may hold
    // such), the first one met in table order keeps it. Returns whether the key was added.
    bool Emplace(std::uint32_t key, Value value) {
        if (Find(key))
            return false;
        Insert(key, std::move(value));
        return true;
    }
    // Adds the key or replaces its value.
    void Assign(std::uint32_t key, Value value) {
        if (Value* present = Find(key))
            *present = std::move(value);
        else
            Insert(key, std::move(value));
    }
    const Value* Find(std::uint32_t key) const {
        if (slots_.empty())
            return nullptr;
        for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.used)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }
    Value* Find(std::uint32_t key) {
        return const_cast<Value*>(static_cast<const KeyMap&>(*this).Find(key));
    }
    std::size_t size() const { return size_; }

  private:
    struct Slot {
        std::uint32_t key = 0;
        bool used = false;
        Value value{};
    };
    static constexpr unsigned kFirstBits = 6;
    static constexpr unsigned kSpreadBits = 10;

    // Fibonacci hashing: the top bits of key times 2^32 / golden ratio spread nearby keys apart.
    std::size_t Home(std::uint32_t key) const {
        return static_cast<std::uint32_t>(key * 0x9E3779B9u) >> (32 - bits_);
    }
    // Small maps (the usual few dozen accounts, types or modes) are kept sparse, at most an eighth
    // full, and grow again when a key lands off its home slot: a lookup then ends at its first
    // compare, so the walks' branch on it is predicted. Larger maps are at most half full.
    bool Small() const { return bits_ < kSpreadBits; }
    void Insert(std::uint32_t key, Value value) {
        if (slots_.empty() || (size_ + 1) * (Small() ? 8 : 2) > slots_.size())
            Rehash(slots_.empty() ? kFirstBits : bits_ + 1);
        std::size_t at = Home(key);
        while (slots_[at].used)
            at = (at + 1) & mask_;
        slots_[at] = Slot{key, true, std::move(value)};
        ++size_;
        if (at != Home(key) && Small())
            Rehash(bits_ + 1); // may grow again from within, until every key sits at home
    }
    void Rehash(unsigned bits) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::size_t{1} << bits, Slot{});
        bits_ = bits;
        mask_ = slots_.size() - 1;
        size_ = 0;
        for (Slot& slot : old) {
            if (slot.used)
                Insert(slot.key, std::move(slot.value));
        }
    }

    std::vector<Slot> slots_;
    unsigned bits_ = 0;
    std::size_t mask_ = 0; // slots_.size() - 1, kept since the slot size need not be a power of two
    std::size_t size_ = 0;
};

} // namespace tb
