/*
 * Holds a non-blocking exclusive flock on a lock file named after the temporary folder path, and
 * deletes the hidden files an HTML-to-PDF converter left behind. TryAcquire opens the lock file
 * and keeps the descriptor in fd_ only when flock succeeds. Release closes that descriptor, and
 * the destructor calls Release, so both calls may be repeated. The leftover cleanup walks one
 * folder at a time and matches file names by pattern only.
 */
#include "store/TempFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace szt {
namespace {

// The converter's hidden files: "." + stem + ".htmltopdf-" + six characters + extension.
bool IsConverterLeftover(const std::string& name, const std::string& extension) {
    static const std::string kMark = ".htmltopdf-";
    // The length check comes first so the offsets below cannot underflow. For
    // ".HanZiTie.htmltopdf-a1B2c3.html" the mark starts at size − 5 − 6 − 11. The six characters
    // before the extension are not checked.
    if (name.size() < 1 + kMark.size() + 6 + extension.size() || name[0] != '.') return false;
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) return false;
    const size_t mark = name.size() - extension.size() - 6 - kMark.size();
    return name.compare(mark, kMark.size(), kMark) == 0;
}

void RemoveLeftoversIn(const std::string& folder, const std::string& extension) {
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    // Any iteration error ends the walk quietly. Matches are gathered first and removed
    // afterwards, so the folder is not changed while it is being read.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && IsConverterLeftover(it->path().filename().string(), extension))
            found.push_back(it->path());
    }
    for (const auto& path : found) std::filesystem::remove(path, ec);
}

}  // namespace

TempFolderLock::TempFolderLock(const PathTable& paths) : paths_(paths) {}

TempFolderLock::~TempFolderLock() { Release(); }

bool TempFolderLock::TryAcquire() {
    if (fd_ >= 0) return true;
    const std::string path = paths_.Get(PathId::TempFolder) + ".lock";
    // O_CLOEXEC keeps programs started later from inheriting the descriptor, and with it the lock.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    int rc;
    // A signal can interrupt flock, so it is retried. Any other failure, such as another holder,
    // closes the new descriptor and reports false.
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void TempFolderLock::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

// Only the page copies in the temporary folder and the PDFs in the export folder are looked at.
void RemoveConverterLeftovers(const PathTable& paths) {
    RemoveLeftoversIn(paths.Get(PathId::TempFolder), ".html");
    RemoveLeftoversIn(paths.Get(PathId::ExportFolder), ".pdf");
}

}  // namespace szt
