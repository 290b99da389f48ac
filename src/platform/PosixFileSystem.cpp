// POSIX file services. Exclusivity comes from flock(LOCK_EX|LOCK_NB), held as long as the file is
// open.
#include "platform/PosixFileSystem.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <string_view>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tb {

FileCause CauseFromErrno(int error) {
    switch (error) {
    case 0:
        return FileCause::None;
    case ENOENT:
        return FileCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return FileCause::AccessDenied;
    case EWOULDBLOCK:
        return FileCause::SharingViolation;
    case ESPIPE:
    case EINVAL:
        return FileCause::BadSeek;
    case EIO:
        return FileCause::HardwareIo;
    case ENOSPC:
    case EDQUOT:
        return FileCause::DiskFull;
    default:
        return FileCause::Generic;
    }
}

namespace {

// A private read-only mapping, its pages loaded at once: reading a ledger then costs no copy.
class MappedFileView final : public FileView {
  public:
    MappedFileView(void* address, std::size_t size) : address_(address), size_(size) {}
    ~MappedFileView() override { ::munmap(address_, size_); }
    MappedFileView(const MappedFileView&) = delete;
    MappedFileView& operator=(const MappedFileView&) = delete;
    const std::uint8_t* data() const override { return static_cast<const std::uint8_t*>(address_); }
    std::size_t size() const override { return size_; }

  private:
    void* address_;
    std::size_t size_;
};

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Whether the system hands out 2 MiB pages to a region that asks for them ("always" or "madvise").
bool LargePagesOffered() {
    static const bool offered = [] {
        int fd = ::open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[128] = {};
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        const std::string_view setting(text, n > 0 ? static_cast<std::size_t>(n) : 0);
        return setting.find("[always]") != std::string_view::npos ||
               setting.find("[madvise]") != std::string_view::npos;
    }();
    return offered;
}

// A copy of the file in memory backed by 2 MiB pages. For a file of megabytes this is quicker to
// fill and to walk than a mapping of the system's cache, whose 4 KiB pages each cost a mapping
// entry and a fresh start of the processor's read-ahead; and a program outside Tallybook that cuts
// the file cannot pull the bytes from under the reader.
class LargePageFileCopy final : public FileView {
  public:
    // Null when the memory cannot be had or the file gives fewer than size bytes.
    static std::unique_ptr<FileView> Read(File& file, std::size_t size) {
        const std::size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
        // Reserve one large page more, so the copy can start on a large-page boundary.
        const std::size_t reserved = rounded + kLargePage;
        void* region =
            ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (region == MAP_FAILED)
            return nullptr;
        const auto start =
            (reinterpret_cast<std::uintptr_t>(region) + kLargePage - 1) / kLargePage * kLargePage;
        auto* bytes = reinterpret_cast<std::uint8_t*>(start);
        std::unique_ptr<FileView> copy(new LargePageFileCopy(region, reserved, bytes, size));
        ::madvise(bytes, rounded, MADV_HUGEPAGE); // advice only: 4 KiB pages still work
        if (file.ReadAt(0, bytes, size) != size)
            return nullptr;
        return copy;
    }
    ~LargePageFileCopy() override { ::munmap(region_, reserved_); }
    LargePageFileCopy(const LargePageFileCopy&) = delete;
    LargePageFileCopy& operator=(const LargePageFileCopy&) = delete;
    const std::uint8_t* data() const override { return bytes_; }
    std::size_t size() const override { return size_; }

  private:
    LargePageFileCopy(void* region, std::size_t reserved, const std::uint8_t* bytes,
                      std::size_t size)
        : region_(region), reserved_(reserved), bytes_(bytes), size_(size) {}
    void* region_;
    std::size_t reserved_;
    const std::uint8_t* bytes_;
    std::size_t size_;
};

class PosixFile final : public File {
  public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { ::close(fd_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) override {
        auto* out = static_cast<char*>(buffer);
        std::size_t done = 0;
        while (done < size) {
            ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    bool WriteAt(std::uint64_t offset, const void* buffer, std::size_t size) override {
        const auto* in = static_cast<const char*>(buffer);
        std::size_t done = 0;
        while (done < size) {
            ssize_t n = ::pwrite(fd_, in + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    std::uint64_t Length() override {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    }

    bool Truncate(std::uint64_t length) override {
        return ::ftruncate(fd_, static_cast<off_t>(length)) == 0;
    }

    bool Sync() override { return ::fsync(fd_) == 0; }

    std::unique_ptr<FileView> ViewWhole() override {
        const std::uint64_t length = Length();
        // An empty file cannot be mapped; the caller's read handles it.
        if (length == 0 || length > SIZE_MAX)
            return nullptr;
        const auto size = static_cast<std::size_t>(length);
        if (size >= kLargePage && LargePagesOffered()) {
            if (auto copy = LargePageFileCopy::Read(*this, size))
                return copy;
        }
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, 0);
        if (address == MAP_FAILED)
            return nullptr;
        return std::make_unique<MappedFileView>(address, size);
    }

  private:
    int fd_;
};

std::string BaseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace

std::unique_ptr<File> PosixFileSystem::Open(const std::string& path, OpenMode mode,
                                            FileError* error) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= O_RDONLY;
        break;
    case OpenMode::ExclusiveReadWrite:
        flags |= O_RDWR;
        break;
    case OpenMode::CreateExclusive:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    auto fail = [&](int err) -> std::unique_ptr<File> {
        if (error)
            *error = FileError{CauseFromErrno(err), BaseName(path)};
        return nullptr;
    };
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0)
        return fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    if (mode != OpenMode::ReadOnly) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            ::close(fd);
            return fail(err);
        }
        // Truncate only once the lock is ours, so a holder's file is never cut under it; and
        // only a file with bytes: on ext4, truncating even an empty file to 0 makes its close
        // start writing it out (auto_da_alloc), which costs milliseconds per journal.
        struct stat locked {};
        const bool empty = ::fstat(fd, &locked) == 0 && locked.st_size == 0;
        if (mode == OpenMode::CreateExclusive && !empty && ::ftruncate(fd, 0) != 0) {
            int err = errno;
            ::close(fd);
            return fail(err);
        }
    }
    return std::make_unique<PosixFile>(fd);
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool PosixFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::CreateFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec && std::filesystem::is_directory(path, ec);
}

std::vector<std::string> PosixFileSystem::List(const std::string& folder,
                                               const std::string& pattern) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        struct stat st {};
        if (::stat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool PosixFileSystem::SyncFolderOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace tb
