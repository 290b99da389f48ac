// The import staging files of one bank file, filled in one pass.
#include "ledger/ImportStaging.h"

#include <filesystem>

namespace tb {

namespace {

constexpr const char* kStagedTable = TableName(kOperationTable);
constexpr const char* kProfileTable = TableName(kImportProfileTable);

} // namespace

// Numbers 0 and 1 both mean the first file. The number goes before the last extension: "bank.tmp"
// with 2 becomes "bank (2).tmp" in the same folder.
std::string StagingFilePath(const std::string& first, unsigned n) {
    if (n <= 1)
        return first;
    const std::filesystem::path path(first);
    std::filesystem::path name = path.stem();
    name += " (" + std::to_string(n) + ")";
    name += path.extension();
    return (path.parent_path() / name).string();
}

ImportStaging::ImportStaging(FileSystem& files, std::string first)
    : files_(files), first_(std::move(first)) {}

bool ImportStaging::Start(const std::string& path) {
    writer_ = std::make_unique<StagingFileWriter>(files_, path);
    // The profile reaches the disk before any row: every staging file tells its account.
    if (!writer_->Create() || !writer_->Append(kProfileTable, &profile_, sizeof profile_) ||
        !writer_->Flush()) {
        // The error is copied out first because it belongs to the writer, which is dropped on the
        // next line.
        lastError_ = writer_->LastError();
        writer_.reset();
        return false;
    }
    paths_.push_back(path);
    return true;
}

// A set still open is closed first. Its files are forgotten but not deleted, so Remove must come
// before Create when they are no longer wanted.
bool ImportStaging::Create(const ImportProfileRecord& profile) {
    if (writer_ && !Close())
        return false;
    profile_ = profile;
    paths_.clear();
    count_ = 0;
    return Start(first_);
}

bool ImportStaging::Append(const void* row, std::size_t size) {
    if (size != kImportedOperationSize || !writer_)
        return false;
    if (writer_->Full(kStagedTable)) {
        if (!Close())
            return false;
        // With two files so far the search starts at 3, and goes on to 4 if that name is already
        // taken on disk.
        unsigned n = static_cast<unsigned>(paths_.size()) + 1;
        while (files_.Exists(StagingFilePath(first_, n)))
            ++n;
        if (!Start(StagingFilePath(first_, n)))
            return false;
    }
    if (!writer_->Append(kStagedTable, row, size)) {
        lastError_ = writer_->LastError();
        return false;
    }
    // Counted only once the row is accepted, and across all files of the set.
    ++count_;
    return true;
}

// Calling this with nothing open succeeds. The writer is dropped even when closing fails, so the
// failure is returned once.
bool ImportStaging::Close() {
    if (!writer_)
        return true;
    const bool closed = writer_->Close();
    if (!closed)
        lastError_ = writer_->LastError();
    writer_.reset();
    return closed;
}

bool ImportStaging::Remove() {
    (void)Close();
    bool removed = true;
    // Remove stands before the && so that every file is tried even after one fails.
    for (const std::string& path : paths_)
        removed = files_.Remove(path) && removed;
    paths_.clear();
    count_ = 0;
    return removed;
}

} // namespace tb
