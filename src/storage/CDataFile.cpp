// The record file engine: file handling around the in-memory image of the record file.
#include "storage/CDataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tb {

namespace {

constexpr const char* kUnableToOpenText = "Unable to open file.";
constexpr const char* kOpenErrorFormat = "%s: %s\nCode erreur: K %d";
constexpr const char* kCreateErrorFormat = "%s: %s\nCode erreur: H %d";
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
    Close();
    FileError error;
    std::unique_ptr<File> file = files_.Open(path_, OpenMode::CreateExclusive, &error);
    if (!file) {
        lastError_ = error;
        return false;
    }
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
    const std::vector<std::uint8_t>& bytes = image.Bytes();
    if (!file->WriteAt(0, bytes.data(), bytes.size()) || file->Length() != bytes.size()) {
        lastError_ = {FileCause::Generic, BaseName(path_)};
        return false;
    }
    return true;
}

bool CDataFile::Open() {
    if (IsOpen())
        return true;
    FileError error;
    std::unique_ptr<File> file = files_.Open(path_, OpenMode::ExclusiveReadWrite, &error);
    if (!file) {
        lastError_ = error;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(*file, bytes)) {
        lastError_ = {FileCause::HardwareIo, BaseName(path_)};
        return false;
    }
    if (!RecordImage::Load(std::move(bytes), image_, nullptr)) {
        lastError_ = {FileCause::InvalidFile, BaseName(path_)};
        return false;
    }
    file_ = std::move(file);
    return true;
}

void CDataFile::Close() {
    file_.reset();
    image_ = RecordImage();
}

bool CDataFile::BeginChange() {
    if (!IsOpen())
        return false;
    if (changeDepth_++ == 0) {
        snapshot_ = image_.Bytes();
        changeFailed_ = false;
    }
    return true;
}

bool CDataFile::CommitChange() {
    if (changeDepth_ == 0)
        return false;
    if (--changeDepth_ > 0)
        return !changeFailed_;
    if (changeFailed_) {
        RestoreSnapshot();
        return false;
    }
    snapshot_.clear();
    return Commit();
}

void CDataFile::RollbackChange() {
    if (changeDepth_ == 0)
        return;
    changeFailed_ = true;
    if (--changeDepth_ > 0)
        return;
    RestoreSnapshot();
}

void CDataFile::RestoreSnapshot() {
    changeFailed_ = false;
    // The snapshot validated when it was taken; a failure here cannot happen, but the file is
    // the truth then.
    if (!RecordImage::Load(std::move(snapshot_), image_, nullptr))
        Reload();
    snapshot_.clear();
}

bool CDataFile::Commit() {
    if (changeDepth_ > 0)
        return true;
    for (const ByteRange& range : image_.TakeChanges()) {
        if (!file_->WriteAt(range.offset, image_.Bytes().data() + range.offset, range.length)) {
            Reload();
            return false;
        }
    }
    return true;
}

void CDataFile::Reload() {
    // The file is the truth after a failed write; one that no longer validates is closed.
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(*file_, bytes) || !RecordImage::Load(std::move(bytes), image_, nullptr)) {
        Close();
        lastError_ = {FileCause::InvalidFile, BaseName(path_)};
    }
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
    if (!IsOpen() || !image_.Rewrite(image_.Find(table), index, buffer, size))
        return false;
    return Commit();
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
    if (!IsOpen())
        return false;
    const int t = image_.Find(table);
    if (t == RecordImage::kNoTable || image_.Count(t) >= kMaxTableCount)
        return false;
    if (key == 0)
        key = DrawKey(t);
    unsigned index = 0;
    if (!image_.Insert(t, buffer, size, key, &index) || !Commit())
        return false;
    if (newIndex)
        *newIndex = index;
    return true;
}

bool CDataFile::Delete(unsigned index, const char* table) {
    if (!IsOpen() || !image_.Delete(image_.Find(table), index))
        return false;
    return Commit();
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
    if (!IsOpen())
        return false;
    const int t = image_.Find(table);
    if (t == RecordImage::kNoTable)
        return false;
    auto order = [&](const void* a, const void* b) { return Compare(table, a, b, size); };
    if (!image_.Sort(t, size, order))
        return false;
    return Commit();
}

bool CDataFile::GrowTable(const char* table, unsigned n) {
    if (!IsOpen() || !image_.GrowTable(image_.Find(table), n))
        return false;
    return Commit();
}

bool CDataFile::RemoveFile() {
    Close();
    return files_.Remove(path_);
}

bool CDataFile::RenameTo(const std::string& newPath) {
    Close();
    if (!files_.Rename(path_, newPath))
        return false;
    path_ = newPath;
    return true;
}

bool CDataFile::MoveOpenFileOver(const std::string& newPath) {
    if (!IsOpen() || InChange() || !files_.Rename(path_, newPath))
        return false;
    // The rename is done; a failed folder sync only leaves its durability to the system.
    files_.SyncFolderOf(newPath);
    path_ = newPath;
    return true;
}

bool CDataFile::CompactWith(const CompactionPlan& plan) {
    const bool wasOpen = IsOpen();
    if (!wasOpen && !Open())
        return false;
    auto finish = [&](bool ok) {
        if (!wasOpen)
            Close();
        return ok;
    };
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
    const std::vector<std::uint8_t>& bytes = fresh.Bytes();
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

std::vector<std::string> CheckFileBytes(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> problems;
    RecordImage image;
    (void)RecordImage::Load(bytes, image, &problems);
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
