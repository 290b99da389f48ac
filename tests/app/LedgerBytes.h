// A ledger file's bytes as the format lays them out, written without the engine: the tests' own
// independent writer of ledgers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tb {

// Writes a ledger's bytes the way the format lays them out, without the engine.
class LedgerBytes {
  public:
    template <typename Record> void Add(const char* table, std::uint32_t key, const Record& r) {
        rows_.push_back({table, key, std::string(reinterpret_cast<const char*>(&r), sizeof r)});
    }
    void AddDeadBody(std::size_t size) { dead_ += size; }

    std::string Bytes() const {
        const char* names[] = {"J", "A", "B", "C", "D", "E", "F", "G", "H", "I"};
        std::string directory, data(dead_, '\xEE');
        for (const char* name : names) {
            std::string slots;
            for (const Row& row : rows_) {
                if (row.table != name)
                    continue;
                slots += U32(static_cast<std::uint32_t>(data.size())) + U32(row.key) +
                         U32(static_cast<std::uint32_t>(row.body.size()));
                data += row.body;
            }
            auto count = static_cast<std::uint16_t>(slots.size() / 12);
            directory += Header(name, count, count) + slots;
        }
        auto live = static_cast<std::uint16_t>(rows_.size());
        return directory + Header("Datas", live, live) + data;
    }

  private:
    struct Row {
        std::string table;
        std::uint32_t key;
        std::string body;
    };
    static std::string U32(std::uint32_t v) { return std::string(reinterpret_cast<char*>(&v), 4); }
    static std::string Header(const char* name, std::uint16_t count, std::uint16_t capacity) {
        std::string h(12, '\0');
        std::memcpy(h.data(), name, std::strlen(name));
        std::memcpy(h.data() + 8, &count, 2);
        std::memcpy(h.data() + 10, &capacity, 2);
        return h;
    }
    std::vector<Row> rows_;
    std::size_t dead_ = 0;
};

} // namespace tb
