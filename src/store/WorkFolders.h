#pragma once
/// The folders the program writes into: temporary pages and images, the user's data and the
/// export folder. They are made at start, so a fresh or cleaned program folder still works,
/// and the temporary images are deleted when the program ends.
#include <string>
#include <vector>

#include "store/PathTable.h"
#include "store/TempFolderLock.h"

namespace szt {

/// Creates every work folder that is missing; returns the catalogue names of those that
/// could not be created.
std::vector<std::string> EnsureWorkFolders(const PathTable& paths);

/// Deletes the files below the temporary image folders; the folders remain. Links are
/// removed, never followed.
void DeleteTemporaryImages(const PathTable& paths);

/// The same at the end of a run, when the images may belong to another run's export: they
/// are deleted only when `lock` can be had (or is already held), and the lock is released.
void DeleteTemporaryImages(const PathTable& paths, TempFolderLock& lock);

}  // namespace szt
