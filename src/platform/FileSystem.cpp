// Whole-file helpers built on the file services.
#include "platform/FileSystem.h"

namespace tb {

bool ReplaceFileAtomically(FileSystem& files, const std::string& path, const void* bytes,
                           std::size_t size) {
    const std::string temporary = path + ".new";
    {
        // The inner block closes the file before the rename. The sync must also come first, or a
        // crash could leave the final name on incomplete contents.
        auto file = files.Open(temporary, OpenMode::CreateExclusive, nullptr);
        if (!file)
            return false;
        if (!file->WriteAt(0, bytes, size) || !file->Sync()) {
            file.reset();
            files.Remove(temporary);
            return false;
        }
    }
    if (!files.Rename(temporary, path)) {
        files.Remove(temporary);
        return false;
    }
    // The new contents are already in place here, so a failed folder sync does not change the
    // result.
    files.SyncFolderOf(path);
    return true;
}

bool ReadWholeFile(FileSystem& files, const std::string& path, std::vector<std::uint8_t>& bytes) {
    auto file = files.Open(path, OpenMode::ReadOnly, nullptr);
    if (!file)
        return false;
    bytes.resize(file->Length());
    // A short read counts as failure, and bytes is then already resized, so use it only after
    // true.
    return file->ReadAt(0, bytes.data(), bytes.size()) == bytes.size();
}

} // namespace tb
