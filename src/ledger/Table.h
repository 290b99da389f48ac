// Typed views of the record file's tables: read by index or key, walk, find by name, and writes
// whose results carry the engine's error and must be checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "ledger/RecordText.h"
#include "ledger/Records.h"
#include "storage/CDataFile.h"

namespace tb {

// The outcome of a write. On success, an insert also gives the new record's index and key.
class [[nodiscard]] WriteResult {
  public:
    static WriteResult Done(unsigned index = 0, std::uint32_t key = 0) {
        WriteResult result;
        result.index_ = index;
        result.key_ = key;
        return result;
    }
    static WriteResult Failed(FileError error) {
        WriteResult result;
        result.failed_ = true;
        result.error_ = std::move(error);
        return result;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // The engine's cause of a failed write.
    const FileError& error() const { return error_; }
    unsigned index() const { return index_; }
    std::uint32_t key() const { return key_; }
    // The text that tells the user why the ledger refused the write.
    std::string Message() const { return FileErrorMessage(error_, false); }

  private:
    bool failed_ = false;
    FileError error_;
    unsigned index_ = 0;
    std::uint32_t key_ = 0;
};

// The cause of an insert refused because its table holds the most records the format allows.
inline constexpr FileCause kTableFullCause = FileCause::DirectoryFull;

inline bool IsTableFull(const WriteResult& result) {
    return !result.ok() && result.error().cause == kTableFullCause;
}

// The error a failed engine call left, or a generic one naming the file.
FileError LastWriteError(const CDataFile& file);

template <typename Record> class Table {
    static_assert(std::is_trivially_copyable_v<Record>, "records are stored byte for byte");

  public:
    Table(CDataFile& file, TableId id) : file_(&file), id_(id) {}

    TableId id() const { return id_; }
    unsigned Count() const { return file_->Count(TableName(id_)); }

    // The record at index 1..Count.
    std::optional<Record> At(unsigned index) const {
        Record record{};
        if (!file_->Read(index, TableName(id_), &record, sizeof record))
            return std::nullopt;
        return record;
    }
    bool Read(unsigned index, Record& record) const {
        return file_->Read(index, TableName(id_), &record, sizeof record);
    }
    unsigned IndexOf(std::uint32_t key) const {
        return key == 0 ? 0 : file_->IndexOfKey(key, TableName(id_));
    }
    std::uint32_t KeyAt(unsigned index) const { return file_->KeyAt(index, TableName(id_)); }
    std::optional<Record> ByKey(std::uint32_t key) const {
        const unsigned index = IndexOf(key);
        return index == 0 ? std::nullopt : At(index);
    }
    bool ReadKey(std::uint32_t key, Record& record) const {
        const unsigned index = IndexOf(key);
        return index != 0 && Read(index, record);
    }

    // Calls visit(index, key, record) for every readable record in index order; a visit that
    // returns false (when it returns bool) stops the walk.
    template <typename Visit> void ForEach(Visit&& visit) const {
        Record record{};
        file_->ForEachBody(
            TableName(id_), sizeof record,
            [&](unsigned index, std::uint32_t key, const std::uint8_t* body) {
                std::memcpy(&record, body, sizeof record);
                if constexpr (std::is_same_v<std::invoke_result_t<Visit&, unsigned, std::uint32_t,
                                                                  const Record&>,
                                             bool>) {
                    return visit(index, key, record);
                } else {
                    visit(index, key, record);
                    return true;
                }
            });
    }

    // Index of the first record whose name equals utf8Name ignoring case; 0 if none.
    unsigned FindByName(std::string_view utf8Name) const requires requires(Record r) { r.name; }
    {
        if (utf8Name.empty())
            return 0;
        const std::string wanted = NarrowText(utf8Name);
        unsigned found = 0;
        ForEach([&](unsigned index, std::uint32_t, const Record& record) {
            const std::string_view name(record.name, FieldLength(record.name, sizeof record.name));
            if (CompareNoCase(name, wanted) != 0)
                return true;
            found = index;
            return false;
        });
        return found;
    }

    // Appends the record; key 0 draws a fresh key. A table already at its 65,535 records fails
    // with kTableFullCause.
    WriteResult Insert(const Record& record, std::uint32_t key = 0) {
        unsigned index = 0;
        if (Count() >= kMaxTableCount)
            return WriteResult::Failed(FileError{kTableFullCause, file_->Path()});
        if (!file_->Insert(TableName(id_), &record, sizeof record, &index, key))
            return WriteResult::Failed(LastWriteError(*file_));
        return WriteResult::Done(index, file_->KeyAt(index, TableName(id_)));
    }
    WriteResult Rewrite(unsigned index, const Record& record) {
        if (!file_->Rewrite(index, TableName(id_), &record, sizeof record))
            return WriteResult::Failed(LastWriteError(*file_));
        return WriteResult::Done(index, KeyAt(index));
    }
    WriteResult RewriteKey(std::uint32_t key, const Record& record) {
        const unsigned index = IndexOf(key);
        if (index == 0)
            return WriteResult::Failed(FileError{FileCause::Generic, file_->Path()});
        return Rewrite(index, record);
    }
    WriteResult Delete(unsigned index) {
        if (!file_->Delete(index, TableName(id_)))
            return WriteResult::Failed(LastWriteError(*file_));
        return WriteResult::Done();
    }
    WriteResult DeleteKey(std::uint32_t key) {
        const unsigned index = IndexOf(key);
        if (index == 0)
            return WriteResult::Failed(FileError{FileCause::Generic, file_->Path()});
        return Delete(index);
    }
    // Orders the table by the file kind's rule (names ignoring case for the ledger's lists).
    WriteResult Sort() {
        if (!file_->Sort(TableName(id_), sizeof(Record)))
            return WriteResult::Failed(LastWriteError(*file_));
        return WriteResult::Done();
    }
    // Room for n more records without moving the file's tail on each insert.
    WriteResult Reserve(unsigned n) {
        unsigned capacity = 0;
        for (const TableInfo& table : file_->Directory()) {
            if (table.name == TableName(id_))
                capacity = table.capacity;
        }
        const unsigned wanted = Count() + n;
        if (wanted <= capacity)
            return WriteResult::Done();
        if (!file_->GrowTable(TableName(id_), wanted - capacity))
            return WriteResult::Failed(LastWriteError(*file_));
        return WriteResult::Done();
    }

  private:
    CDataFile* file_;
    TableId id_;
};

// Applies change() — any number of writes through the tables of file — as one change: every write
// reaches the file, or none does and the records in memory are those from before.
template <typename Change> WriteResult ApplyChange(CDataFile& file, Change&& change) {
    if (!file.BeginChange())
        return WriteResult::Failed(LastWriteError(file));
    WriteResult result = change();
    if (!result.ok()) {
        file.RollbackChange();
        return result;
    }
    if (!file.CommitChange())
        return WriteResult::Failed(LastWriteError(file));
    return result;
}

} // namespace tb
