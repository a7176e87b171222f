/*
 * Drives the copybook commands through a started main frame on the headless platform. It checks
 * what each command leaves on the application object: study mode, job kind, character and pinyin
 * lists, mark flags, and whether the export-page timer is armed. Before each command the lesson,
 * annotated and marks panes are set through the platform, and notices are read from the subtitle
 * after the fake timers advance. CopybookExportTest then installs a shell-script converter and
 * lets the timers run until the whole export ends. It compares the written page and each named PDF
 * byte for byte.
 */
#include "worksheet/copybook/CopybookCommands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/PinyinCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "text/Mask.h"
#include "worksheet/ExportPipeline.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/SheetPages.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/copybook/CopybookPages.h"

namespace szt {
namespace {

using Items = std::vector<std::string>;

// Converts each UTF-8 literal with gbk, so expected lists compare byte for byte with the lists the
// commands store on the app.
Items G(std::initializer_list<const char*> utf8) {
    Items out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

class CopybookCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterPinyinCommands(frame);
        // The worksheet commands are registered first because their registration returns the
        // pipeline that RegisterCopybookCommands takes; Start comes only after every handler is
        // registered.
        pipeline = &RegisterWorksheetCommands(frame);
        RegisterCopybookCommands(frame, *pipeline);
        frame.Start();
    }
    /// Runs a command and lets its job finish; the export stage stays armed.
    void Run(int id) {
        // ASSERT inside a void helper returns only from Run, so a refused command skips the wait
        // while the test goes on with the failure recorded.
        ASSERT_TRUE(frame.OnCommand(id)) << id;
        app.WaitForJob();
    }
    std::string ShownNotice() {
        // Advances the fake timers by 100 before reading the subtitle, so a notice shown on a
        // timer tick is already visible.
        platform.timers.Advance(100);
        return platform.subtitle.Text();
    }
    // An armed export-page timer shows the command handed its job kind to the pipeline; the job
    // itself is awaited by Run.
    bool ExportArmed() const { return platform.timers.IsArmed(TimerIds::ExportPage); }

    // Members initialise in declaration order: the fixture folder exists before app takes its
    // path, and platform before frame takes its services.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    // Borrowed from RegisterWorksheetCommands, which returns it by reference.
    ExportPipeline* pipeline = nullptr;
};

// Each row starts from the same lesson and annotated text, with the character list reset to 美, the
// job kind to 0 and the export timer killed, so its results come only from its own command.
TEST_F(CopybookCommandsTest, EachCommandSetsItsCodesBuildsItsListAndArmsTheExport) {
    const std::string lesson = gbk("春天来了，\n春风吹。");
    const std::string annotated = gbk("春(chūn)\n天(tiān)\n");
    // The writing-tab commands keep every lesson item, punctuation included, with # standing for
    // the line break between the two lines.
    const Items tokens = G({"春", "天", "来", "了", "，", "#", "春", "风", "吹", "。"});
    // The three study-tab copybooks read 春 and 天 from the annotated pane; 32980 takes the first
    // four lesson characters; 32981 leaves the list it found (美); the last two also empty the
    // annotated pane.
    struct Case {
        int id, studyMode, jobKind;
        Items characters;
        const char* annotatedAfter;
    } cases[] = {
        {32871, 707, 2, tokens, "kept"},
        {32956, 709, 9, tokens, "kept"},
        {32941, 710, 6, G({"春", "天"}), "kept"},
        {32916, 711, 5, G({"春", "天"}), "kept"},
        {32942, 712, 7, G({"春", "天"}), "kept"},
        {32980, 713, 10, G({"春", "天", "来", "了"}), "cleared"},
        {32981, 714, 12, G({"美"}), "cleared"},  // the list of the previous export
    };
    for (const auto& c : cases) {
        platform.worksheetLesson.SetText(lesson);
        platform.worksheetAnnotated.SetText(annotated);
        app.CharacterList = G({"美"});
        app.JobKind = 0;
        // Without this, ExportArmed could still see the timer armed by the previous row.
        frame.KillTimer(TimerIds::ExportPage);
        Run(c.id);
        EXPECT_EQ(app.StudyMode, c.studyMode) << c.id;
        EXPECT_EQ(app.JobKind, c.jobKind) << c.id;
        EXPECT_EQ(app.CharacterList, c.characters) << c.id;
        EXPECT_TRUE(ExportArmed()) << c.id;
        EXPECT_EQ(platform.worksheetAnnotated.GetText(), std::string(c.annotatedAfter) == "kept" ? annotated : "")
            << c.id;
    }
    // Checked once after the loop: the pinyin list still holds the two readings parsed from the
    // annotated pane, even though the last two rows emptied that pane.
    EXPECT_EQ(app.PinyinList, G({"chūn", "tiān"})) << "the study-tab copybooks read the annotated list";
}

// With whitespace-only lesson text and an empty annotated pane, no job starts, the job kind stays
// 0, nothing is armed, and the 请先导入文本！ notice appears.
TEST_F(CopybookCommandsTest, WithoutALessonTextNothingStarts) {
    struct Case {
        int id;
        int noticeKind;
    } cases[] = {{32871, 1}, {32956, 3}, {32980, 1}, {32941, 1}, {32916, 1}, {32942, 1}};
    for (const auto& c : cases) {
        platform.worksheetLesson.SetText(" \r\n\t ");
        platform.worksheetAnnotated.SetText("");
        app.JobKind = 0;
        ASSERT_TRUE(frame.OnCommand(c.id));
        EXPECT_FALSE(app.JobRunning()) << c.id;
        EXPECT_EQ(app.JobKind, 0) << c.id;
        EXPECT_FALSE(ExportArmed()) << c.id;
        EXPECT_EQ(ShownNotice(), gbk("请先导入文本！")) << c.id;
        // Notice kind 1 shows red (255,0,0); kind 3, used by 填空, shows green (0,205,0).
        EXPECT_EQ(platform.subtitle.Color(), c.noticeKind == 1 ? (Rgb{255, 0, 0}) : (Rgb{0, 205, 0})) << c.id;
    }
}

// A reading written as two choices joined by * stops the study-tab copybook: nothing is armed, a
// notice asks to settle it, and exactly one highlight is placed.
TEST_F(CopybookCommandsTest, UnsettledReadingsStopTheStudyTabCopybooksUntilSettledOrIgnored) {
    platform.worksheetLesson.SetText(gbk("行"));
    platform.worksheetAnnotated.SetText(gbk("春(chūn)\n行(xíng*háng)\n"));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_HANZI_CIZI_TIE));
    EXPECT_FALSE(ExportArmed());
    EXPECT_EQ(ShownNotice(), gbk("请确定多音字的读音！"));
    ASSERT_EQ(platform.worksheetAnnotated.Highlights().size(), 1u);
    // The highlight starts at the * between the readings, counted in the pane's GBK bytes: the
    // encoded length of 春(chūn)\n行(xíng.
    EXPECT_EQ(platform.worksheetAnnotated.Highlights()[0].start, gbk("春(chūn)\n行(xíng").size());

    // The user settles the reading in the pane: the copybook prints that reading.
    platform.worksheetAnnotated.SetText(gbk("春(chūn)\n行(háng)\n"));
    // Once the pane carries a single reading, the same command runs and the list takes háng.
    Run(CommandIds::ID_HANZI_CIZI_TIE);
    EXPECT_TRUE(ExportArmed());
    EXPECT_EQ(app.PinyinList, G({"chūn", "háng"}));

    // Or ignores it: the suggestion is printed (háng: the fixture's only word with 行 is
    // 银行), or the first reading when the setting asks for it.
    platform.worksheetAnnotated.SetText(gbk("行(xíng*háng)\n"));
    // After ID_PASS_DUOYINZI both later runs go ahead with the unsettled reading: first the
    // suggested háng, then, with IgnoreTakesFirstReading set, the first reading xíng.
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PASS_DUOYINZI));
    Run(CommandIds::ID_HANZI_MIAOHONG);
    EXPECT_EQ(app.PinyinList, G({"háng"}));
    EXPECT_EQ(app.JobKind, 6);
    app.IgnoreTakesFirstReading = true;
    Run(CommandIds::ID_HANZI_MIAOHONG);
    EXPECT_EQ(app.PinyinList, G({"xíng"}));
}

// An empty annotated pane makes 描红字帖 annotate the lesson itself: 银 yín and 行 háng, with job kind
// 7, while the pane stays empty.
TEST_F(CopybookCommandsTest, AnEmptyAnnotatedListIsFilledByAnnotatingTheLessonText) {
    platform.worksheetLesson.SetText(gbk("银行"));
    Run(CommandIds::ID_HANZI_ZTMH);
    EXPECT_EQ(app.CharacterList, G({"银", "行"}));
    EXPECT_EQ(app.PinyinList, G({"yín", "háng"}));
    EXPECT_EQ(app.JobKind, 7);
    EXPECT_EQ(platform.worksheetAnnotated.GetText(), "");

    // A polyphone cannot be settled in an empty pane: the list is shown there to settle it.
    platform.worksheetLesson.SetText(gbk("行"));
    app.JobKind = 0;
    frame.KillTimer(TimerIds::ExportPage);
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_HANZI_ZTMH));
    EXPECT_FALSE(ExportArmed());
    EXPECT_EQ(platform.worksheetAnnotated.GetText(), gbk("行(xíng*háng)\n"));
    EXPECT_FALSE(platform.worksheetAnnotated.Highlights().empty());
    EXPECT_EQ(ShownNotice(), gbk("请确定多音字的读音！"));
}

TEST_F(CopybookCommandsTest, FillInBuildsTheMarkFlagsFromTheMarkedWords) {
    platform.worksheetLesson.SetText(gbk("春天来了，\n春风吹。"));
    platform.worksheetMarks.SetText(gbk("了\na\n春风\n"));
    Run(CommandIds::ID_FILL_TEXT_CIYU);
    const std::string m(MaskChar);
    // The one-byte line a is dropped; 春风 comes before 了 because longer words come first.
    EXPECT_EQ(app.MarkedItems, G({"春风", "了"})) << "longest first; one-byte lines are no marks";
    // One flag per known character of the lesson, with punctuation and # left out: 春 天 来 stay, 了
    // and the second 春风 become three mask entries, and 吹 stays; the first 春 stays because only 春风
    // is marked.
    EXPECT_EQ(app.MarkFlags, (Items{gbk("春"), gbk("天"), gbk("来"), m, m, m, gbk("吹")}));

    // Nothing marked: every known character is to be written.
    platform.worksheetMarks.SetText("a\n");
    Run(CommandIds::ID_FILL_TEXT_CIYU);
    EXPECT_TRUE(app.MarkedItems.empty());
    // Both lists come back empty; the empty flag list is what makes every known character a blank
    // cell in the fill-in job.
    EXPECT_TRUE(app.MarkFlags.empty());
}

// A job parked on a shared future keeps the worker busy. Each copybook command is still handled
// (OnCommand returns true), but it changes no list, shows the wait notice and arms nothing.
TEST_F(CopybookCommandsTest, ACommandWhileAJobRunsIsRefusedAndLeavesTheListsAlone) {
    std::promise<void> release;
    auto gate = release.get_future().share();
    // The job blocks on the gate until release is set at the end, which lets the fixture tear down
    // with no job running.
    ASSERT_TRUE(app.StartJob([gate] { gate.wait(); }));
    app.CharacterList = G({"美"});
    platform.worksheetLesson.SetText(gbk("春天"));
    for (int id : {32871, 32956, 32941, 32916, 32942, 32980, 32981}) {
        ASSERT_TRUE(frame.OnCommand(id));
        EXPECT_EQ(app.CharacterList, G({"美"})) << id;
        EXPECT_EQ(ShownNotice(), gbk("请等待当前任务完成后再试！")) << id;
    }
    EXPECT_FALSE(ExportArmed());
    release.set_value();
    app.WaitForJob();
}

}  // namespace
}  // namespace szt

namespace szt {
namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, because the
// stream copy reads nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The whole export on a converter that writes a small PDF: the page, the PDF named after
/// the title and the document, and for 填空 the answer sheet.
class CopybookExportTest : public CopybookCommandsTest {
protected:
    void SetUp() override {
        CopybookCommandsTest::SetUp();
        // The converter is a shell script that walks its arguments to the last one and writes a
        // fixed small PDF there. Making it owner-executable and overriding PdfConverter routes
        // every conversion to it.
        const std::string converter = f.Abs("AppData/Tools/fake-converter");
        f.WriteBytes("AppData/Tools/fake-converter",
                     "#!/bin/sh\nfor last; do :; done\nprintf '%%PDF-1.4 fake\\n%%%%EOF\\n' > \"$last\"\n");
        std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
        app.Paths().Override(PathId::PdfConverter, converter);
        platform.worksheetTitle.SetText(gbk("春天"));
        // Marker bytes make copies of these static images recognisable in the results.
        f.WriteBytes("AppData/Common/png/blank.png", "BLANK");
        f.WriteBytes("AppData/Common/png/HanZiGrid.png", "GRID");
    }
    /// Lets the stages run until the export has ended (the converter runs in real time).
    void Settle() {
        using namespace std::chrono_literals;
        // Steps the fake timers by 100 with real 5 ms sleeps between, because the converter
        // process runs in real time. The export has ended once no job runs and none of the four
        // export timers is armed; after 20 s a failure is recorded rather than hanging.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < giveUp) {
            platform.timers.Advance(100);
            bool busy = app.JobRunning();
            for (int id : {TimerIds::ExportPage, TimerIds::ExportWatch, TimerIds::AnswerPage, TimerIds::AnswerConvert})
                busy = busy || platform.timers.IsArmed(id);
            if (!busy) return;
            std::this_thread::sleep_for(5ms);
        }
        ADD_FAILURE() << "the export did not end";
    }
    std::string Page() const { return ReadFile(f.Abs("AppData/temp/HanZiTie.html")); }
    /// The answer sheet's converter is not watched by the stages: its file is awaited here.
    bool Exported(const std::string& utf8Name) const {
        using namespace std::chrono_literals;
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        // Polls for the PDF for up to 10 s; returns false if it never appears.
        while (!std::filesystem::exists(f.Abs("ExportFileFolder/") + utf8Name)) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }
};

// Expected pages come straight from the copybook page builders, with stroke counts stubbed to 0,
// and are compared with HanZiTie.html. Each PDF is named title plus the document suffix. 32981
// prints 春天来了 because 句子字帖 reuses the list the 32980 row just left.
TEST_F(CopybookExportTest, EveryDocumentWritesItsPageAndItsNamedPdf) {
    copybook::ItemRules rules;
    const ItemPredicates is(app.Lists);
    rules.isPunctuation = [&is](std::string_view s) { return is.Punctuation(s); };
    rules.isKnownCharacters = [&is](std::string_view s) { return is.KnownCharacters(s); };
    rules.strokeCount = [](std::string_view) { return 0; };
    const Items tokens = G({"春", "天", "来", "了", "，", "#", "春", "风", "吹", "。"});
    const Items annotated = G({"春", "天", "，"});
    struct Case {
        int id;
        std::string page;
        const char* pdf;
    } cases[] = {
        {32871, copybook::TracingRowsHtml(tokens), "春天_汉字描红.pdf"},
        {32941, copybook::TracingCopybookHtml(annotated, rules, false), "春天_汉字描红.pdf"},
        {32916, copybook::CopybookHtml(annotated, rules, false), "春天_汉字字帖.pdf"},
        {32942, copybook::TracingGridCopybookHtml(annotated, rules, false), "春天_汉字描红字帖.pdf"},
        {32980, copybook::NameCopybookHtml(G({"春", "天", "来", "了"}), rules), "春天_强化字帖.pdf"},
        {32981, copybook::PairedGridHtml(G({"春", "天", "来", "了"})), "春天_文本间隔字帖.pdf"},
    };
    for (const auto& c : cases) {
        platform.worksheetLesson.SetText(gbk("春天来了，\n春风吹。"));
        platform.worksheetAnnotated.SetText(gbk("春(chūn)\n天(tiān)\n，(，)\n"));
        // Emptying the export folder before each row proves this row wrote its PDF, since 32871
        // and 32941 share the name 春天_汉字描红.pdf.
        for (const auto& old : std::filesystem::directory_iterator(f.Abs("ExportFileFolder")))
            std::filesystem::remove(old.path());
        ASSERT_TRUE(frame.OnCommand(c.id));
        Settle();
        EXPECT_EQ(Page(), c.page) << c.id;
        EXPECT_EQ(ReadFile(f.Abs("ExportFileFolder/") + c.pdf), "%PDF-1.4 fake\n%%EOF\n") << c.id << " " << c.pdf;
    }
    // The 描红字帖 row copied HanZiGrid.png (GRID) to HanZiGeBlank.png.
    EXPECT_EQ(ReadFile(f.Abs("AppData/temp/png/HanZiGeBlank.png")), "GRID");
}

// The fill-in export is followed by its answer sheet under job kind 109. Both PDFs are polled for,
// and the page file ends holding the answer page from SmallCharacterHtml.
TEST_F(CopybookExportTest, FillInIsFollowedByItsAnswerSheet) {
    platform.worksheetLesson.SetText(gbk("春天来了，\n春风吹。"));
    platform.worksheetMarks.SetText(gbk("春风\n"));
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_FILL_TEXT_CIYU));
    Settle();
    EXPECT_TRUE(Exported("春天_课文内容填空.pdf"));
    EXPECT_TRUE(Exported("春天_课文内容填空_参考答案.pdf"));
    EXPECT_EQ(app.JobKind, 109);
    EXPECT_EQ(Page(), SmallCharacterHtml(G({"春", "天", "来", "了", "，", "#", "春", "风", "吹", "。"})))
        << "the page file holds the answer sheet last";
}

}  // namespace
}  // namespace szt
