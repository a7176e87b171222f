#pragma once
/// The exclusive lock on the program folder's temporary area (AppData/temp): the page
/// HanZiTie.html, the images below png/ and the converter's copies there are shared by every
/// run of the program on that folder — the desktop program and any number of CLI runs. An
/// export holds the lock from its preparation job to the end of its last conversion, so two
/// exports never mix their files.
///
///   TempFolderLock lock(paths);
///   if (!lock.TryAcquire()) { /* another export runs: wait and try again */ }
///   …
///   lock.Release();   // also on destruction
///
/// An advisory lock (flock) on "AppData/temp/.lock": the kernel drops it when its holder
/// dies, so a killed run never leaves the folder locked. The descriptor is closed on exec,
/// so programs the holder starts never inherit the lock.
#include <string>

#include "store/PathTable.h"

namespace szt {

class TempFolderLock {
public:
    explicit TempFolderLock(const PathTable& paths);
    TempFolderLock(const TempFolderLock&) = delete;
    TempFolderLock& operator=(const TempFolderLock&) = delete;
    ~TempFolderLock();

    /// Takes the lock without waiting; true when this object holds it (also when it already
    /// did). False when another holder has it, or the lock file cannot be opened.
    bool TryAcquire();
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    const PathTable& paths_;  ///< read at each acquisition: tests move the folder
    int fd_ = -1;
};

/// Removes what a converter that was killed may have left: its hidden page copies
/// ".HanZiTie.htmltopdf-XXXXXX.html" in the temporary folder and its hidden, unfinished PDFs
/// ".<name>.htmltopdf-XXXXXX.pdf" in the export folder. Only while holding the lock.
void RemoveConverterLeftovers(const PathTable& paths);

}  // namespace szt
