/*
 * Checks that PathTable adds the missing trailing slash to the program folder, joins it with the
 * catalogue names, leaves no backslash in any entry, and lets Override replace one entry.
 */
#include "store/PathTable.h"

#include <gtest/gtest.h>

namespace szt {
namespace {

TEST(PathTable, JoinsTheProgramFolderWithCatalogueNames) {
    PathTable p("/opt/szt");
    EXPECT_EQ(p.ProgramFolder(), "/opt/szt/");
    EXPECT_EQ(p.Get(PathId::PhraseStore), "/opt/szt/AppData/Common/HanZiCiZu.data");
    EXPECT_EQ(p.Get(PathId::TestQuestionImage), "/opt/szt/AppData/Resource/Test/png/-TestNo--TestQst--TempPngNo-.png");
    EXPECT_EQ(p.Get(PathId::EnglishDialogueStore), "/opt/szt/Resource/EngDialogSenInfo.data");
    EXPECT_EQ(p.Get(PathId::ExportFolder), "/opt/szt/ExportFileFolder/");
    // Walks every id below Count_, so an entry added to the enum is checked as well.
    for (int i = 0; i < static_cast<int>(PathId::Count_); ++i)
        EXPECT_EQ(p.Get(static_cast<PathId>(i)).find('\\'), std::string::npos);
    p.Override(PathId::PdfConverter, "/usr/local/bin/other");
    EXPECT_EQ(p.Get(PathId::PdfConverter), "/usr/local/bin/other");
}

}  // namespace
}  // namespace szt
