// File services: exclusive read-write files, folders and the error causes reported to the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {

// Causes reported by a failed open or create ("Error code"); the numbers are shown to the user.
enum class FileCause : int {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDirectory = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardwareIo = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

struct FileError {
    FileCause cause = FileCause::None;
    std::string fileName;
};

// Maps an errno value to the cause code shown in file error messages.
FileCause CauseFromErrno(int error);

// A read-only view of a whole file's bytes as they were when it was made; valid while it lives.
class FileView {
  public:
    virtual ~FileView() = default;
    virtual const std::uint8_t* data() const = 0;
    virtual std::size_t size() const = 0;
};

// An open file. Positions are absolute; every write reaches the operating system before it returns.
class File {
  public:
    virtual ~File() = default;
    // Reads up to size bytes at offset; returns the number of bytes read (short at end of file).
    virtual std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) = 0;
    // Writes all bytes at offset; false when the system refused or wrote less.
    virtual bool WriteAt(std::uint64_t offset, const void* buffer, std::size_t size) = 0;
    virtual std::uint64_t Length() = 0;
    virtual bool Truncate(std::uint64_t length) = 0;
    // Forces the written bytes to stable storage (fsync).
    virtual bool Sync() = 0;
    // The whole file read-only, held the quickest way the system offers (a copy in 2 MiB pages,
    // or a mapping of the system's cache), for a reader that holds the file's lock; null when the
    // file cannot be held so, and the caller reads it instead.
    virtual std::unique_ptr<FileView> ViewWhole() { return nullptr; }
};

enum class OpenMode {
    ReadOnly,           // shared read
    ExclusiveReadWrite, // existing file, no other exclusive opener
    CreateExclusive,    // create or truncate, then hold it exclusively
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Opens path; on failure returns null and fills error (cause and file name).
    virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                                       FileError* error) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Renames over an existing target atomically.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Creates the folder and its parents; an existing folder is no error.
    virtual bool CreateFolder(const std::string& path) = 0;
    // Names (not paths) of the plain files in folder matching a shell pattern such as "*.qif".
    virtual std::vector<std::string> List(const std::string& folder,
                                          const std::string& pattern) = 0;
    // Makes a completed rename durable (fsync of the folder holding path).
    virtual bool SyncFolderOf(const std::string& path) = 0;
};

// Replaces path with bytes atomically: temporary file in the same folder, fsync, rename.
bool ReplaceFileAtomically(FileSystem& files, const std::string& path, const void* bytes,
                           std::size_t size);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(FileSystem& files, const std::string& path, std::vector<std::uint8_t>& bytes);

} // namespace tb
