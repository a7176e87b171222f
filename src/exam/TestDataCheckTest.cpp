// Tests made on lessons of the reference data: 200 texts of the built-in library, drawn with a
// fixed seed, each made into a full test and a 20-question sheet. No test may ask a question
// twice or offer a wrong option above its lesson's highest level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "exam/CharacterFacts.h"
#include "exam/TestCandidates.h"
#include "exam/TestGenerator.h"
#include "exam/TestSelection.h"
#include "store/Database.h"
#include "store/LineList.h"
#include "store/PathTable.h"
#include "store/ReferenceLists.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/GbkSearch.h"
#include "worksheet/ExampleWords.h"

namespace szt {
namespace {
namespace fs = std::filesystem;

TEST(TestsOnTheReferenceData, NoLessonGetsARepeatedQuestionOrAWrongOptionAboveItsLevel) {
    // The data lives under the build directory named by SZT_BUILD_DIR. Without that directory or
    // its two data files, the test is skipped rather than failed.
    const char* build = std::getenv("SZT_BUILD_DIR");
    const fs::path app = build ? fs::path(build) / "app" : fs::path();
    if (app.empty() || !fs::exists(app / "AppData/Common/HanZiInfo.data") ||
        !fs::exists(app / "AppData/Common/MainText.data"))
        GTEST_SKIP() << "no reference data (run scripts/build-data)";
    const PathTable paths(app.string());
    ReferenceLists lists;
    LoadReferenceLists(paths, lists);
    std::vector<std::string> strokeNames;
    LoadLineList(paths.Get(PathId::StrokeNames), strokeNames);
    // Built the same way CandidateLines::Facts builds its facts: from the loaded lists, the stroke
    // names and the level table.
    const CharacterFacts facts(lists, strokeNames, LoadLevelTable(paths.Get(PathId::LevelStore)));
    ASSERT_TRUE(facts.HasLevels());
    const ExampleWords words(lists);
    const TestSources sources{lists, words, facts};
    // One fixed-seed engine both shuffles the texts and draws every answer slot, so each run picks
    // the same lessons and the same slots.
    std::mt19937 draw(20261214);
    // The drawer ignores the question count and maps each draw to a slot from 1 to 4.
    const TestGenerator generator(sources, [&draw](int) { return static_cast<int>(draw() % 4) + 1; });

    std::vector<std::string> texts;
    auto db = Database::Open(paths.Get(PathId::MainTextLibrary), OpenMode::ReadWrite);
    ASSERT_TRUE(db);
    db->ForEachRow("select strcontent from tablename;", {}, [&](const RowView& row) {
        const std::string text = Utf8ToGbk(row.Text(0));
        // Only texts yielding at least four characters are kept as lessons.
        if (ExtractCharacters(text, lists.CharInfoLines).size() >= 4) texts.push_back(text);
    });
    ASSERT_GE(texts.size(), 200u);
    std::shuffle(texts.begin(), texts.end(), draw);
    texts.resize(200);

    size_t questions = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(GbkToUtf8(text.substr(0, 60)));
        const TestLesson lesson{ExtractCharacters(text, lists.CharInfoLines), words.TwoCharacterWords(text), {}};
        const int ceiling = facts.HighestLevel(lesson.characters);
        const std::vector<TestQuestion> all = generator.Generate(lesson, {kAllQuestionKinds.begin(), kAllQuestionKinds.end()}, {});
        const std::vector<TestQuestion> sheet = PickQuestions(all, 20);
        // Keyed by kind and character, so a character may be asked once under each kind.
        std::set<std::pair<QuestionKind, std::string>> asked;
        std::set<std::string> keyWords;
        for (const TestQuestion& q : all) {
            EXPECT_TRUE(asked.insert({q.kind, q.character}).second) << GbkToUtf8(q.character) << " asked twice";
            if (!q.keyWord.empty()) {
                // Key words must be unique across the whole test, not only within one kind.
                EXPECT_TRUE(keyWords.insert(q.keyWord).second) << GbkToUtf8(q.keyWord) << " twice";
            }
            EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), 4u);
            // correct is 1-based, so slot 1 is options[0].
            EXPECT_EQ(q.options[q.correct - 1], q.answer);
            for (int k = 1; k <= 4; ++k) {
                const std::string& o = q.options[k - 1];
                // The level check covers only wrong character options; the right option and pinyin
                // options are skipped.
                if (k == q.correct || q.OffersPinyin()) continue;
                EXPECT_TRUE(facts.Readable(o, ceiling)) << GbkToUtf8(o) << " above level " << ceiling;
                if (q.kind == QuestionKind::SimilarCharacter) {
                    EXPECT_TRUE(facts.LooksAlike(q.character, o));
                } else if (q.kind == QuestionKind::SameSound) {
                    EXPECT_TRUE(facts.SharesSyllable(o, q.reading));
                }
            }
        }
        // The sheet asks as many characters as it can before asking one again.
        std::set<std::string> characters, sheetCharacters;
        for (const TestQuestion& q : all) characters.insert(q.character);
        for (const TestQuestion& q : sheet) sheetCharacters.insert(q.character);
        // Example: 30 questions over 12 characters with a 20-question sheet must put all 12
        // characters on it. With 25 characters, the 20 questions must all ask different ones.
        EXPECT_EQ(sheetCharacters.size(), std::min(sheet.size(), characters.size()));
        questions += all.size();
    }
    // More than 2000 questions in all means over ten per lesson on average.
    EXPECT_GT(questions, 200u * 10);
}

}  // namespace
}  // namespace szt
