/*
 * Checks the temporary-folder lock with several TempFolderLock objects over one fixture folder.
 * The flock belongs to each open file, so separate objects in one process conflict as separate
 * runs would. The tests cover taking and releasing the lock, release by destruction, a spawned
 * child not keeping the lock, DeleteTemporaryImages giving way to another holder, and which file
 * names count as converter leftovers.
 */
#include "store/TempFolderLock.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "store/WorkFolders.h"
#include "testing/FixtureFolder.h"

// The process environment, passed on to posix_spawn.
extern char** environ;

namespace szt {
namespace {

namespace fs = std::filesystem;

// Two holders stand for two runs on one program folder: the lock is per open file, so it
// conflicts within one process as it does between two.
TEST(TempFolderLock, OneHolderAtATimeAndFreeAgainWhenReleased) {
    FixtureFolder f;
    PathTable paths(f.Path());
    TempFolderLock first(paths), second(paths);
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.TryAcquire()) << "a holder may ask again";
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
    {
        // Destroying an object that never got the lock must not disturb the current holder.
        TempFolderLock third(paths);
        EXPECT_FALSE(third.TryAcquire());
    }
    second.Release();
    {
        // fourth takes the free lock and gives it up in its destructor, so first can take it again
        // below.
        TempFolderLock fourth(paths);
        EXPECT_TRUE(fourth.TryAcquire());
    }
    EXPECT_TRUE(first.TryAcquire()) << "dropped when its holder went";
}

// A converter started while the lock is held must not keep it after the export released it.
TEST(TempFolderLock, AProgramStartedByTheHolderDoesNotInheritTheLock) {
    FixtureFolder f;
    PathTable paths(f.Path());
    TempFolderLock holder(paths);
    ASSERT_TRUE(holder.TryAcquire());
    pid_t child = 0;
    char sleepArg[] = "5";
    char program[] = "/bin/sleep";
    char* argv[] = {program, sleepArg, nullptr};
    // The child is started while the lock is held. If it had inherited the descriptor, the lock
    // would outlive Release and other's TryAcquire would fail. It is killed and reaped at the end
    // so no process outlives the test.
    ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, argv, environ), 0);
    holder.Release();
    TempFolderLock other(paths);
    EXPECT_TRUE(other.TryAcquire());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(TempFolderLock, ImagesAreDeletedAtTheEndOnlyWhenNoOtherRunHoldsTheArea) {
    FixtureFolder f;
    PathTable paths(f.Path());
    ASSERT_TRUE(EnsureWorkFolders(paths).empty());
    f.WriteBytes("AppData/temp/png/HanZi1.png", "x");
    TempFolderLock otherRun(paths), thisRun(paths);
    ASSERT_TRUE(otherRun.TryAcquire());
    // With otherRun holding the lock the image must survive. Once it is free the image goes, and
    // thisRun must not be left holding the lock.
    DeleteTemporaryImages(paths, thisRun);
    EXPECT_TRUE(fs::exists(f.Abs("AppData/temp/png/HanZi1.png"))) << "the other run's export uses it";
    otherRun.Release();
    DeleteTemporaryImages(paths, thisRun);
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/png/HanZi1.png")));
    EXPECT_FALSE(thisRun.Held());
}

TEST(TempFolderLock, ConverterLeftoversAreRemovedAndNothingElse) {
    FixtureFolder f;
    PathTable paths(f.Path());
    ASSERT_TRUE(EnsureWorkFolders(paths).empty());
    const std::vector<std::string> leftovers = {"AppData/temp/.HanZiTie.htmltopdf-a1B2c3.html",
                                                "ExportFileFolder/.春天_看拼音写汉字.htmltopdf-Zz9yX8.pdf"};
    // Each kept name misses the pattern in one way: no leading dot, the wrong extension, or no
    // converter mark. The lock file itself must not be touched.
    const std::vector<std::string> kept = {"AppData/temp/HanZiTie.html", "AppData/temp/.lock",
                                           "ExportFileFolder/春天_看拼音写汉字.pdf",
                                           "ExportFileFolder/.notes.htmltopdf-a1B2c3.txt",
                                           "ExportFileFolder/x.htmltopdf-a1B2c3.pdf"};
    for (const auto& name : leftovers) f.WriteBytes(name, "x");
    for (const auto& name : kept) f.WriteBytes(name, "x");
    RemoveConverterLeftovers(paths);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(f.Abs(name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(f.Abs(name))) << name;
}

}  // namespace
}  // namespace szt
