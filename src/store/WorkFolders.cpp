/*
 * Creates the program's work folders and empties its temporary image folders while leaving the
 * folders in place; the overload that takes a lock deletes only when the lock can be had, and
 * releases it afterwards in either case.
 */
#include "store/WorkFolders.h"

#include <filesystem>
#include <system_error>

namespace szt {
namespace {

// Paths are gathered first and removed afterwards, so nothing is removed while the iterator walks.
// Directories are skipped but links to them are kept, and the walk does not descend through links,
// so a link is removed without touching its target. An error ends the walk, or leaves the file,
// without being reported.
void DeleteFilesBelow(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec)) files.push_back(it->path());
    }
    for (const auto& f : files) std::filesystem::remove(f, ec);
}

}  // namespace

std::vector<std::string> EnsureWorkFolders(const PathTable& paths) {
    std::vector<std::string> failed;
    for (PathId id : {PathId::TempFolder, PathId::TempPngFolder, PathId::TestPngFolder, PathId::ExportFolder}) {
        std::error_code ec;
        std::filesystem::create_directories(paths.Get(id), ec);
        // The result is checked, not the create's error, so any path that is not a directory
        // afterwards is reported, such as a file in the way.
        if (!std::filesystem::is_directory(paths.Get(id), ec)) failed.emplace_back(PathTable::RelativePath(id));
    }
    std::error_code ec;
    // The user data folder is the parent of the display settings file; a failure to create it is
    // not reported.
    auto userData = std::filesystem::path(paths.Get(PathId::DisplaySettings)).parent_path();
    std::filesystem::create_directories(userData, ec);
    return failed;
}

void DeleteTemporaryImages(const PathTable& paths) {
    DeleteFilesBelow(paths.Get(PathId::TempPngFolder));
    DeleteFilesBelow(paths.Get(PathId::CharFormPngFolder));
    DeleteFilesBelow(paths.Get(PathId::TestPngFolder));
}

void DeleteTemporaryImages(const PathTable& paths, TempFolderLock& lock) {
    if (lock.TryAcquire()) DeleteTemporaryImages(paths);
    lock.Release();
}

}  // namespace szt
