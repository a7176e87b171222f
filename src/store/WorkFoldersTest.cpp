/*
 * Tests that missing work folders are made again, that a file where a folder should be is
 * reported, and that emptying the image folders removes their files and links but keeps the
 * folders, the pages outside them and whatever a link points at.
 */
#include "store/WorkFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/FixtureFolder.h"

namespace szt {
namespace {

namespace fs = std::filesystem;

TEST(WorkFolders, AreCreatedWhenMissingAndTheirImagesDeletedAtTheEnd) {
    FixtureFolder f;
    // Removes folders that the fixture provides, so EnsureWorkFolders must create them again.
    fs::remove_all(f.Abs("AppData/temp"));
    fs::remove_all(f.Abs("ExportFileFolder"));
    PathTable paths(f.Path());
    EXPECT_TRUE(EnsureWorkFolders(paths).empty());
    EXPECT_TRUE(fs::is_directory(f.Abs("AppData/temp/png")));
    EXPECT_TRUE(fs::is_directory(f.Abs("ExportFileFolder")));

    std::ofstream(f.Abs("AppData/temp/png/HanZi1.png")) << "x";
    std::ofstream(f.Abs("AppData/temp/HanZiTie.html")) << "page";
    fs::create_directories(f.Abs("AppData/temp/HanZiForm/png"));
    std::ofstream(f.Abs("AppData/temp/HanZiForm/png/BasicHanZi0.png")) << "x";
    fs::create_directories(f.Abs("keep"));
    std::ofstream(f.Abs("keep/precious.txt")) << "keep";
    // A link inside an image folder that points at a folder outside it; the file in the target
    // must survive.
    fs::create_directory_symlink(f.Abs("keep"), f.Abs("AppData/temp/png/link"));
    DeleteTemporaryImages(paths);
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/png/HanZi1.png")));
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/png/link")));
    EXPECT_FALSE(fs::exists(f.Abs("AppData/temp/HanZiForm/png/BasicHanZi0.png"))) << "the related words' images";
    EXPECT_TRUE(fs::exists(f.Abs("keep/precious.txt"))) << "a link is removed, not followed";
    EXPECT_TRUE(fs::exists(f.Abs("AppData/temp/HanZiTie.html"))) << "only the image folders are emptied";
    EXPECT_TRUE(fs::is_directory(f.Abs("AppData/temp/png")));
}

TEST(WorkFolders, AFileInTheWayIsReported) {
    FixtureFolder f;
    fs::remove_all(f.Abs("ExportFileFolder"));
    std::ofstream(f.Abs("ExportFileFolder")) << "not a folder";
    auto failed = EnsureWorkFolders(PathTable(f.Path()));
    ASSERT_EQ(failed.size(), 1u);
    // Failures are named by their catalogue path relative to the program folder, with a trailing
    // slash for a folder.
    EXPECT_EQ(failed[0], "ExportFileFolder/");
}

}  // namespace
}  // namespace szt
