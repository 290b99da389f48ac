// The record file engine: file handling around the in-memory image of the record file.
#include "storage/CDataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tb {

namespace {

constexpr const char* kUnableToOpenText = "Unable to open file.";
constexpr const char* kOpenErrorFormat = "%s: %s\nError code: K %d";
constexpr const char* kCreateErrorFormat = "%s: %s\nError code: H %d";
constexpr const char* kCompactionExtension = ".tmp";

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

bool ReadAll(File& file, std::vector<std::uint8_t>& bytes) {
    bytes.resize(file.Length());
    return file.ReadAt(0, bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

CDataFile::CDataFile(FileSystem& files, RandomSource& random, std::string path,
                     std::vector<TableDeclaration> declaration,
                     std::vector<std::string> growthOrder)
    : files_(files), random_(random), path_(std::move(path)), declaration_(std::move(declaration)),
      growthOrder_(std::move(growthOrder)) {}

CDataFile::~CDataFile() {
    Close();
}

int CDataFile::Compare(const char*, const void*, const void*, std::size_t) const {
    return 0;
}

std::vector<std::string> CDataFile::TableNames() const {
    std::vector<std::string> names;
    for (const TableDeclaration& table : declaration_)
        names.emplace_back(table.name);
    return names;
}

bool CDataFile::Create(bool skipInitialCapacities) {
    if (InChange())
        return false;
    Close();
    FileError error;
    std::unique_ptr<File> file = files_.Open(path_, OpenMode::CreateExclusive, &error);
    if (!file) {
        lastError_ = error;
        return false;
    }
    // The lock is ours now; a journal of the old file would wreck the new one at the next Open.
    if (!RemoveStaleJournal())
        return false;
    RecordImage image = RecordImage::Empty(TableNames());
    if (!skipInitialCapacities) {
        for (const std::string& name : growthOrder_) {
            for (const TableDeclaration& table : declaration_) {
                if (name == table.name &&
                    !image.GrowTable(image.Find(table.name), table.initialCapacity)) {
                    lastError_ = {FileCause::InvalidFile, BaseName(path_)};
                    return false;
                }
            }
        }
    }
    const std::span<const std::uint8_t> bytes = image.Bytes();
    if (!file->WriteAt(0, bytes.data(), bytes.size()) || file->Length() != bytes.size()) {
        lastError_ = {FileCause::Generic, BaseName(path_)};
        return false;
    }
    return true;
}

bool CDataFile::Open(ImageLoading loading) {
    if (IsOpen())
        return true;
    FileError error;
    std::unique_ptr<File> file = files_.Open(path_, OpenMode::ExclusiveReadWrite, &error);
    if (!file) {
        lastError_ = error;
        return false;
    }
    // The lock is held: no other opener is in the middle of a change, so a journal is hot.
    if (!RecoverJournal(*file))
        return false;
    ImageBytes bytes;
    if (std::unique_ptr<FileView> view;
        loading == ImageLoading::ViewUntilChanged && (view = file->ViewWhole())) {
        bytes = ImageBytes(std::move(view));
    } else {
        std::vector<std::uint8_t> copy;
        if (!ReadAll(*file, copy)) {
            lastError_ = {FileCause::HardwareIo, BaseName(path_)};
            return false;
        }
        bytes = ImageBytes(std::move(copy));
    }
    if (!RecordImage::Load(std::move(bytes), image_, nullptr)) {
        lastError_ = {FileCause::InvalidFile, BaseName(path_)};
        return false;
    }
    file_ = std::move(file);
    return true;
}

bool CDataFile::Sync() {
    if (!IsOpen() || InChange())
        return false;
    if (file_->Sync())
        return true;
    FailWith(FileCause::HardwareIo, path_);
    return false;
}

void CDataFile::Close() {
    // A change in progress has written nothing; dropping the image drops it.
    changeDepth_ = 0;
    changeFailed_ = false;
    journalHot_ = false;
    file_.reset();
    image_ = RecordImage();
}

void CDataFile::FailWith(FileCause cause, const std::string& path) {
    lastError_ = {cause, BaseName(path)};
}

bool CDataFile::RecoverJournal(File& file) {
    const std::string journalPath = JournalPath(path_);
    if (!files_.Exists(journalPath))
        return true;
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(files_, journalPath, bytes)) {
        // Whether it is hot cannot be told, so the file must not be read.
        FailWith(FileCause::AccessDenied, journalPath);
        return false;
    }
    RollbackJournal journal;
    if (RollbackJournal::Decode(std::move(bytes), journal) && !journal.ApplyTo(file)) {
        FailWith(FileCause::AccessDenied, journalPath);
        return false;
    }
    // Rolled back, or torn (the file was never touched): either way the journal is spent. One
    // that cannot be deleted is harmless now, since rolling back is idempotent.
    (void)files_.Remove(journalPath);
    return true;
}

bool CDataFile::SettleJournal() {
    if (!journalHot_)
        return true;
    if (!RecoverJournal(*file_))
        return false;
    journalHot_ = false;
    return true;
}

bool CDataFile::RemoveStaleJournal() {
    const std::string journalPath = JournalPath(path_);
    if (!files_.Exists(journalPath) || files_.Remove(journalPath))
        return true;
    FailWith(FileCause::AccessDenied, journalPath);
    return false;
}

bool CDataFile::BeginChange() {
    if (!IsOpen())
        return false;
    if (InChange()) {
        ++changeDepth_;
        return true;
    }
    if (!SettleJournal())
        return false;
    image_.BeginUndo();
    changeDepth_ = 1;
    changeFailed_ = false;
    return true;
}

bool CDataFile::CommitChange() {
    if (!InChange())
        return false;
    if (--changeDepth_ > 0)
        return !changeFailed_;
    if (changeFailed_) {
        changeFailed_ = false;
        // The image was restored by the RollbackChange that failed the change.
        FailWith(FileCause::Generic, path_);
        return false;
    }
    return WriteChange();
}

void CDataFile::RollbackChange() {
    if (!InChange())
        return;
    if (!changeFailed_) {
        image_.Undo();
        changeFailed_ = true;
    }
    if (--changeDepth_ == 0)
        changeFailed_ = false;
}

template <typename Mutation> bool CDataFile::Apply(Mutation mutate) {
    if (!IsOpen() || changeFailed_)
        return false;
    if (InChange())
        return mutate(); // a failed mutation changes nothing, so the change goes on
    if (!SettleJournal())
        return false;
    image_.BeginUndo();
    if (!mutate()) {
        image_.Undo();
        return false;
    }
    return WriteChange();
}

bool CDataFile::WriteJournal(RollbackJournal& journal) {
    const std::string journalPath = JournalPath(path_);
    FileError error;
    std::unique_ptr<File> file = files_.Open(journalPath, OpenMode::CreateExclusive, &error);
    if (!file) {
        lastError_ = error;
        return false;
    }
    const std::vector<std::uint8_t>& bytes = journal.Encoded();
    bool written = file->WriteAt(0, bytes.data(), bytes.size());
    if (written && syncPolicy_ == SyncPolicy::Durable)
        written = file->Sync() && files_.SyncFolderOf(journalPath);
    if (!written) {
        // A journal cut short is torn, and the file is still untouched.
        file.reset();
        (void)files_.Remove(journalPath);
        FailWith(FileCause::HardwareIo, journalPath);
    }
    return written;
}

bool CDataFile::WriteChange() {
    const std::vector<ByteRange> ranges = image_.TakeChanges();
    if (ranges.empty()) {
        image_.DropUndo();
        return true;
    }
    RollbackJournal journal(image_.UndoBaseLength());
    image_.ForEachSaved([&](std::size_t offset, const std::uint8_t* old, std::size_t length) {
        journal.Add(offset, old, length);
    });
    if (!WriteJournal(journal)) {
        image_.Undo();
        return false;
    }
    bool written = true;
    for (const ByteRange& range : ranges) {
        written = file_->WriteAt(range.offset, image_.Bytes().data() + range.offset, range.length);
        if (!written)
            break;
    }
    if (written && syncPolicy_ == SyncPolicy::Durable)
        written = file_->Sync();
    // Deleting the journal commits the change.
    if (written && !files_.Remove(JournalPath(path_))) {
        FailWith(FileCause::AccessDenied, JournalPath(path_));
        RestoreAfterFailedWrite(journal);
        return false;
    }
    if (!written) {
        FailWith(FileCause::HardwareIo, path_);
        RestoreAfterFailedWrite(journal);
        return false;
    }
    image_.DropUndo();
    return true;
}

void CDataFile::RestoreAfterFailedWrite(const RollbackJournal& journal) {
    image_.Undo();
    if (!journal.ApplyTo(*file_)) {
        journalHot_ = true;
        return;
    }
    // A journal left behind is harmless now: the file holds its old state.
    (void)files_.Remove(JournalPath(path_));
}

unsigned CDataFile::Count(const char* table) const {
    if (!IsOpen())
        return 0;
    return image_.Count(image_.Find(table));
}

bool CDataFile::Read(unsigned index, const char* table, void* buffer, std::size_t size) const {
    if (!IsOpen())
        return false;
    const std::uint8_t* body = image_.Body(image_.Find(table), index, size);
    if (!body)
        return false;
    std::memcpy(buffer, body, size);
    return true;
}

bool CDataFile::Rewrite(unsigned index, const char* table, const void* buffer, std::size_t size) {
    return Apply([&] { return image_.Rewrite(image_.Find(table), index, buffer, size); });
}

std::uint32_t CDataFile::DrawKey(int table) {
    // A drawn key already in the table is drawn again, so keys stay unique.
    std::uint32_t key = 0;
    while (key == 0 || image_.HasKey(table, key))
        key = random_.Next();
    return key;
}

bool CDataFile::Insert(const char* table, const void* buffer, std::size_t size, unsigned* newIndex,
                       std::uint32_t key) {
    unsigned index = 0;
    const bool inserted = Apply([&] {
        const int t = image_.Find(table);
        if (t == RecordImage::kNoTable || image_.Count(t) >= kMaxTableCount)
            return false;
        return image_.Insert(t, buffer, size, key != 0 ? key : DrawKey(t), &index);
    });
    if (inserted && newIndex)
        *newIndex = index;
    return inserted;
}

bool CDataFile::Delete(unsigned index, const char* table) {
    return Apply([&] { return image_.Delete(image_.Find(table), index); });
}

unsigned CDataFile::IndexOfKey(std::uint32_t key, const char* table) const {
    if (!IsOpen())
        return 0;
    return image_.IndexOfKey(image_.Find(table), key);
}

std::uint32_t CDataFile::KeyAt(unsigned index, const char* table) const {
    if (!IsOpen())
        return 0;
    return image_.SlotAt(image_.Find(table), index).key;
}

bool CDataFile::Sort(const char* table, std::size_t size) {
    return Apply([&] {
        const int t = image_.Find(table);
        if (t == RecordImage::kNoTable)
            return false;
        auto order = [&](const void* a, const void* b) { return Compare(table, a, b, size); };
        return image_.Sort(t, size, order);
    });
}

bool CDataFile::GrowTable(const char* table, unsigned n) {
    return Apply([&] { return image_.GrowTable(image_.Find(table), n); });
}

bool CDataFile::RemoveFile() {
    Close();
    // A journal left beside a deleted file would be applied to the next file of that name.
    (void)files_.Remove(JournalPath(path_));
    return files_.Remove(path_);
}

bool CDataFile::RenameTo(const std::string& newPath) {
    if (InChange())
        return false;
    const bool wasOpen = IsOpen();
    // A journal must not stay behind at the old name: roll it back into the file before it moves.
    if (wasOpen ? !SettleJournal() : (files_.Exists(JournalPath(path_)) && !Open()))
        return false;
    Close();
    if (!RemoveStaleJournal())
        return false;
    if (!files_.Rename(path_, newPath))
        return false;
    path_ = newPath;
    return true;
}

bool CDataFile::MoveOpenFileOver(const std::string& newPath) {
    if (!IsOpen() || InChange())
        return false;
    // No journal may stay behind at the old name, nor wait at the new one.
    if (!SettleJournal() || !RemoveStaleJournal() || files_.Exists(JournalPath(newPath)))
        return false;
    if (!files_.Rename(path_, newPath))
        return false;
    // The rename is done; a failed folder sync only leaves its durability to the system.
    files_.SyncFolderOf(newPath);
    path_ = newPath;
    return true;
}

bool CDataFile::CompactWith(const CompactionPlan& plan) {
    if (InChange())
        return false;
    const bool wasOpen = IsOpen();
    if (!wasOpen && !Open())
        return false;
    auto finish = [&](bool ok) {
        if (!wasOpen)
            Close();
        return ok;
    };
    // The file on disk must be whole before it is copied, and no journal may survive the rename:
    // it would be applied to the new file.
    if (!SettleJournal() || !RemoveStaleJournal())
        return finish(false);
    const std::string target = CompactionTargetPath(path_);
    if (target == path_)
        return finish(false);

    RecordImage fresh = RecordImage::Empty(TableNames());
    for (const auto& [name, capacity] : plan.capacities) {
        const unsigned grow = std::min<unsigned>(capacity, kMaxTableCount);
        if (!fresh.GrowTable(fresh.Find(name.c_str()), grow))
            return finish(false);
    }
    for (const std::string& name : plan.copyOrder) {
        const int from = image_.Find(name.c_str());
        const int to = fresh.Find(name.c_str());
        if (from == RecordImage::kNoTable || to == RecordImage::kNoTable)
            continue;
        for (unsigned i = 1; i <= image_.Count(from); ++i) {
            const SlotEntry slot = image_.SlotAt(from, i);
            const std::uint8_t* body = image_.Body(from, i, slot.size);
            // Keys are kept as they are, duplicates included; only a missing one is drawn.
            std::uint32_t key = slot.key;
            while (key == 0 || (slot.key == 0 && fresh.HasKey(to, key)))
                key = random_.Next();
            if (!body || !fresh.Insert(to, body, slot.size, key, nullptr))
                return finish(false);
        }
    }
    fresh.TakeChanges();

    FileError error;
    std::unique_ptr<File> file = files_.Open(target, OpenMode::CreateExclusive, &error);
    if (!file) {
        lastError_ = error;
        return finish(false);
    }
    const std::span<const std::uint8_t> bytes = fresh.Bytes();
    if (!file->WriteAt(0, bytes.data(), bytes.size()) || !file->Sync() ||
        !files_.Rename(target, path_)) {
        file.reset();
        files_.Remove(target);
        return finish(false);
    }
    // The rename is done; a failed folder sync only leaves its durability to the system.
    files_.SyncFolderOf(path_);
    // The new file's handle, locked since it was created, replaces the old one.
    file_ = std::move(file);
    image_ = std::move(fresh);
    return finish(true);
}

std::vector<TableInfo> CDataFile::Directory() const {
    if (!IsOpen())
        return {};
    return image_.Directory();
}

std::uint64_t CDataFile::DeadBytes() const {
    if (!IsOpen())
        return 0;
    return image_.DeadBytes();
}

std::vector<std::string> CDataFile::CheckStructure() const {
    if (!IsOpen())
        return {"the file is not open"};
    return CheckFileBytes(image_.Bytes());
}

std::vector<std::string> CheckFileBytes(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> problems;
    RecordImage image;
    (void)RecordImage::Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), image,
                            &problems);
    return problems;
}

std::string CompactionTargetPath(const std::string& path) {
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + kCompactionExtension;
    return path.substr(0, dot) + kCompactionExtension;
}

std::string FileErrorMessage(const FileError& error, bool creating) {
    char text[512];
    std::snprintf(text, sizeof text, creating ? kCreateErrorFormat : kOpenErrorFormat,
                  kUnableToOpenText, error.fileName.c_str(), static_cast<int>(error.cause));
    return text;
}

} // namespace tb
