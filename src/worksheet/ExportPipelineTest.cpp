// The export commands of the two pinyin sheets end to end, with a stand-in converter that
// copies the page to the PDF path, closed by the PDF end-of-file marker, and logs its
// arguments; and with stand-ins that fail, hang or leave files behind.
#include "worksheet/ExportPipeline.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/RegisterShellCommands.h"
#include "store/TempFolderLock.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "testing/ProcessState.h"
#include "text/Encoding.h"
#include "worksheet/AnnotatedList.h"
#include "worksheet/ExportNaming.h"
#include "worksheet/SheetDocuments.h"
#include "worksheet/SheetPages.h"
#include "worksheet/WorksheetCommands.h"
#include "worksheet/WorksheetModule.h"

namespace szt {
namespace {

// The script appends each argument on its own line to args.log beside itself. The loop leaves the
// last two arguments in in and out, so for "--header-center [name] page.html out.pdf" in is
// page.html and out is out.pdf. It sleeps 0.2 s, copies the page to the PDF path and appends the
// end-of-file marker, which Converted mirrors.
const char* kCopyingConverter =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/args.log\"\n"
    "for a in \"$@\"; do in=$out; out=$a; done\n"
    "sleep 0.2\n"
    "cp \"$in\" \"$out\"\n"
    "echo '%%EOF' >> \"$out\"\n";

// What the copying converter makes of a page.
std::string Converted(const std::string& html) { return html + "%%EOF\n"; }

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test builds a fresh fixture folder, headless platform, app and frame, so timers, notices,
// shown files and started processes never carry over between tests.
class ExportPipelineTest : public ::testing::Test {
protected:
    // The three images are written first, so the image chains and the blank fallback have files to
    // copy. The title carries spaces that the export trims to 春天. 了 has two readings, so exports
    // stop unless IgnorePolyphones is set.
    void SetUp() override {
        f.WriteBytes("AppData/Common/png/blank.png", "BLANK");
        f.WriteBytes("AppData/Common/png/HanZiGrid.png", "GRID");
        f.WriteBytes("AppData/Common/png/PinYinGrid.png", "PYGRID");
        InstallConverter(kCopyingConverter);
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        RegisterWorksheetModule(frame);
        frame.Start();
        platform.worksheetLesson.SetText(gbk("春天\n来了"));
        platform.worksheetTitle.SetText(gbk(" 春天 "));
        platform.worksheetMarks.SetText(gbk("天\n"));
        platform.worksheetAnnotated.SetText(gbk("春(chūn)\n天(tiān)\n#(#)\n来(lái)\n了(le*liǎo)\n"));
    }
    // Rewrites the converter and makes it executable (0755). Tests call it again to swap the
    // converter before their next export.
    void InstallConverter(const std::string& script) {
        f.WriteBytes("AppData/Tools/wkhtmltopdf", script);
        chmod(f.Abs("AppData/Tools/wkhtmltopdf").c_str(), 0755);
    }
    /// Runs the stages on the virtual clock, keeping pace with the real converter process.
    void RunExport() {
        // The pipeline disarms each stage timer when it hands on or ends. All four disarmed
        // therefore means the export is over, whether it succeeded or failed.
        auto busy = [&] {
            for (int id : {TimerIds::ExportPage, TimerIds::ExportWatch, TimerIds::AnswerPage, TimerIds::AnswerConvert})
                if (platform.timers.IsArmed(id)) return true;
            return false;
        };
        // Each step advances the virtual clock by one 100 ms stage tick, then sleeps 10 ms of real
        // time so the converter process can progress. The 20 s real-time cap keeps a stuck
        // pipeline from hanging the test.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (busy() && std::chrono::steady_clock::now() < end) {
            platform.timers.Advance(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(busy()) << "the stages ended";
        // The stages can end before every process the platform started has exited, so this waits
        // up to 20000 ms for them.
        EXPECT_TRUE(platform.processes.WaitAll(20000));
        platform.timers.Advance(100);  // shows the last notice
    }
    std::string Pdf(const char* utf8Name) { return f.Path() + "ExportFileFolder/" + utf8Name + ".pdf"; }
    /// The names in the export folder and the temporary folder, hidden ones included.
    std::vector<std::string> Listing() {
        // Only regular files are listed, so the png subfolder is skipped but hidden files are
        // included. Sorting lets the result be compared with a fixed expected vector.
        std::vector<std::string> names;
        for (const char* folder : {"ExportFileFolder", "AppData/temp"})
            for (const auto& e : std::filesystem::directory_iterator(f.Abs(folder)))
                if (e.is_regular_file()) names.push_back(std::string(folder) + "/" + e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are built in declaration order: app needs f.Path(), and frame needs both app and
    // platform.Services().
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

// With IgnorePolyphones set, 了(le*liǎo) exports with its first reading. One command produces the
// sheet, then its answer sheet, through all four stages.
TEST_F(ExportPipelineTest, LookPinyinWritesTheSheetShowsItAndConvertsTheAnswerSheet) {
    app.IgnorePolyphones = true;
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PYHZ_MODE));
    EXPECT_EQ(app.StudyMode, StudyModes::LookPinyinExport);
    RunExport();
    const std::vector<std::string> items{gbk("春"), gbk("天"), "#", gbk("来"), gbk("了")};
    EXPECT_EQ(app.CharacterList, items);
    EXPECT_EQ(app.PinyinList.back(), gbk("le")) << "the first reading";
    EXPECT_EQ(app.MarkFlags.size(), 4u);
    const std::string sheet = Pdf("春天_看拼音写汉字");
    EXPECT_EQ(platform.fileManager.Shown(), std::vector<std::string>{sheet});
    // The answer sheet's conversion posts nothing when it succeeds, so the sheet's "已保存" notice is
    // still showing.
    EXPECT_EQ(platform.subtitle.Text(), gbk("已保存：春天_看拼音写汉字.pdf")) << "the answer sheet posts nothing";
    EXPECT_EQ(Read(sheet), Converted(LookPinyinHtml(items)));
    EXPECT_EQ(Read(Pdf("春天_看拼音写汉字_参考答案")), Converted(SmallCharacterHtml(items)));
    // StartAnswerSheet switched JobKind to the answer kind, and nothing resets it afterwards.
    EXPECT_EQ(app.JobKind, JobKinds::LookPinyinAnswer);
    EXPECT_EQ(Read(f.Abs("AppData/temp/png/HanZi1.png")), "BLANK") << "the answer job's dark chain ran";
    const std::string log = Read(f.Abs("AppData/Tools/args.log"));
    // The converter logs one argument per line, so the option and its bracketed name appear on
    // consecutive lines.
    EXPECT_NE(log.find("--header-center\n[春天_看拼音写汉字]\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[春天_看拼音写汉字_参考答案]"), std::string::npos) << log;
}

// The pinyin sheets print running text: 一 and 不 take their tone changes unless 变调 is off;
// the annotated list keeps the dictionary's tones.
TEST_F(ExportPipelineTest, PinyinSheetsPrintTheToneChangesOfYiAndBuUnlessTurnedOff) {
    // Reloading the lists makes the new readings take effect. The same pane is exported twice,
    // first with ToneChange on and then off. Example: 一 before gè becomes yí, and 不 before shì
    // becomes bú.
    f.WriteCharInfo({{"一", "yī"}, {"个", "gè"}, {"不", "bù"}, {"是", "shì"}});
    app.LoadReferenceLists();
    const std::string list = gbk("一(yī)\n个(gè)\n不(bù)\n是(shì)\n");
    for (bool on : {true, false}) {
        app.ToneChange = on;
        platform.worksheetAnnotated.SetText(list);
        ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PINYIN_MODE));
        RunExport();
        const std::vector<std::string> changed = {gbk("yí"), gbk("gè"), gbk("bú"), gbk("shì")};
        const std::vector<std::string> own = {gbk("yī"), gbk("gè"), gbk("bù"), gbk("shì")};
        EXPECT_EQ(app.PinyinList, on ? changed : own);
        // Tone changes reach only PinyinList; the pane keeps the dictionary's tones.
        EXPECT_EQ(platform.worksheetAnnotated.GetText(), list);
    }
}

// The warm browser's folder is made in TMPDIR at the first conversion; closing the program
// removes it, as the desktop program ends its process without unwinding.
class ExportPipelineClosingTest : public ExportPipelineTest {
protected:
    // TMPDIR is set before the base SetUp, so the warm browser's folder is created under the
    // fixture's tmp folder, where BrokerFolders can count it.
    void SetUp() override {
        std::filesystem::create_directories(f.Abs("tmp"));
        setenv("TMPDIR", f.Abs("tmp").c_str(), 1);
        ExportPipelineTest::SetUp();
    }
    void TearDown() override { unsetenv("TMPDIR"); }
    size_t BrokerFolders() {
        return std::distance(std::filesystem::directory_iterator(f.Abs("tmp")), std::filesystem::directory_iterator());
    }
};

TEST_F(ExportPipelineClosingTest, ClosingRemovesTheWarmBrowsersFolder) {
    app.IgnorePolyphones = true;
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PYHZ_MODE));
    RunExport();
    // One export leaves exactly one broker folder. The closing handlers must remove it without the
    // pipeline being destroyed.
    ASSERT_EQ(BrokerFolders(), 1u);
    frame.RunClosingHandlers();
    EXPECT_EQ(BrokerFolders(), 0u);
}

TEST_F(ExportPipelineTest, LookCharacterNamesItsDocumentsAndAnswersWithPinyin) {
    app.IgnorePolyphones = true;
    platform.worksheetTitle.SetText("");
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PINYIN_MODE));
    RunExport();
    ASSERT_EQ(platform.fileManager.Shown().size(), 1u);
    const std::string sheet = platform.fileManager.Shown()[0];
    EXPECT_NE(sheet.find("_汉字注音.pdf"), std::string::npos);
    // With an empty title the section name is the 14-byte time stamp followed by the suffix.
    EXPECT_EQ(SectionName(sheet).size(), 14 + std::string("_汉字注音").size()) << "time stamp name";
    EXPECT_TRUE(app.MarkFlags.empty()) << "拼音 builds no marks";
    EXPECT_EQ(Read(AnswerPdfPath(sheet)), Converted(PinyinAnswerHtml(app.CharacterList)));
    EXPECT_EQ(Read(f.Abs("AppData/temp/png/PinYin0.png")), "PNG-chun") << "the answer job's pinyin chain ran";
}

// Without IgnorePolyphones, 了's two readings stop the command at the first tick. The notice shows
// in red, one pane line is highlighted, stage 5100 stays disarmed and the lists are untouched.
TEST_F(ExportPipelineTest, UnsettledReadingsStopTheExportWithTheNotice) {
    ASSERT_TRUE(frame.OnCommand(CommandIds::ID_PYHZ_MODE));
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("请确定多音字的读音！"));
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 0, 0}));
    ASSERT_EQ(platform.worksheetAnnotated.Highlights().size(), 1u);
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ExportPage));
    EXPECT_TRUE(app.CharacterList.empty()) << "the lists are left alone";
}

TEST_F(ExportPipelineTest, IgnoredReadingsPrintAsTheSuggestionOrByTheSettingAsTheFirstReading) {
    const std::string pane = gbk("头(tóu)\n发(fā*fà)\n了(le*liǎo)\n");
    // By default 发(fā*fà) takes its second reading, and with IgnoreTakesFirstReading it takes fā.
    // 了 gives le either way.
    EXPECT_EQ(ExportItemLists(app, pane).pinyins, (std::vector<std::string>{gbk("tóu"), gbk("fà"), gbk("le")}));
    app.IgnoreTakesFirstReading = true;
    EXPECT_EQ(ExportItemLists(app, pane).pinyins, (std::vector<std::string>{gbk("tóu"), gbk("fā"), gbk("le")}));
}

// ConverterRun::Start fails with the script gone, so stage 5100 posts the converter's path and
// Finish ends the export before anything is shown.
TEST_F(ExportPipelineTest, AMissingConverterIsReportedAndStopsTheStages) {
    std::filesystem::remove(f.Abs("AppData/Tools/wkhtmltopdf"));
    app.IgnorePolyphones = true;
    frame.OnCommand(CommandIds::ID_PYHZ_MODE);
    RunExport();
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "无法启动PDF转换程序：" + f.Abs("AppData/Tools/wkhtmltopdf"));
    EXPECT_TRUE(platform.fileManager.Shown().empty());
}

// Exiting with status 3 and no PDF yields Failed. Judge posts the red notice, and the answer job
// never starts, so JobKind never becomes the answer kind.
TEST_F(ExportPipelineTest, AConverterThatEndsWithoutAPdfIsReportedAndStopsTheStages) {
    InstallConverter("#!/bin/sh\nexit 3\n");
    app.IgnorePolyphones = true;
    frame.OnCommand(CommandIds::ID_PINYIN_MODE);
    RunExport();
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "PDF文档生成失败：春天_汉字注音.pdf");
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 0, 0}));
    EXPECT_TRUE(platform.fileManager.Shown().empty());
    EXPECT_NE(app.JobKind, JobKinds::LookCharacterAnswer) << "no answer sheet after a failure";
}

// A PDF counts only when the converter exited with 0 and the file is complete; whatever a
// failed converter left is removed, and the answer sheet is judged like the sheet.
TEST_F(ExportPipelineTest, AFailedOrIncompleteConversionIsReportedAndLeavesNoFile) {
    // hidden writes a hidden partial PDF beside the output and a hidden page copy beside the
    // input, as a converter killed mid-write would leave them.
    const std::string args = "for a in \"$@\"; do in=$out; out=$a; done\n";
    const std::string hidden =  // the converter's hidden page copy and unfinished PDF, then killed
        "d=$(dirname \"$out\"); b=$(basename \"$out\" .pdf)\n"
        "echo part > \"$d/.$b.htmltopdf-Ab12Cd.pdf\"\n"
        "echo copy > \"$(dirname \"$in\")/.HanZiTie.htmltopdf-Ef34Gh.html\"\n";
    // sheetKept is true only in the last case. That script appends the marker only when the output
    // path lacks 参考答案, so the sheet is complete and only the answer sheet is cut short.
    struct Case {
        const char* name;
        std::string script;
        const char* notice;
        bool sheetKept;
    } cases[] = {
        {"disk full: cut short, exit 0", args + "printf '%%PDF-1.4 cut' > \"$out\"\n", "PDF文档生成失败：春天_汉字注音.pdf",
         false},
        {"empty PDF, exit 1", args + ": > \"$out\"\nexit 1\n", "PDF文档生成失败：春天_汉字注音.pdf", false},
        {"killed while writing", args + hidden + "printf '%%PDF-1.4' > \"$out\"\nkill -9 $$\n",
         "PDF文档生成失败：春天_汉字注音.pdf", false},
        {"answer sheet cut short",
         args + "cp \"$in\" \"$out\"\ncase $out in *参考答案*) ;; *) echo '%%EOF' >> \"$out\";; esac\n",
         "PDF文档生成失败：春天_汉字注音_参考答案.pdf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the export folder between cases stops an earlier sheet from pushing the next
        // pair to time-stamped names.
        for (const auto& name : Listing())
            if (name.rfind("ExportFileFolder/", 0) == 0) std::filesystem::remove(f.Abs(name));
        InstallConverter("#!/bin/sh\n" + c.script);
        app.IgnorePolyphones = true;
        frame.OnCommand(CommandIds::ID_PINYIN_MODE);
        RunExport();
        EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), c.notice);
        EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 0, 0}));
        // In every case only the lock file and the page remain in temp. The hidden leftovers and
        // any incomplete PDF are gone.
        std::vector<std::string> expected = {"AppData/temp/.lock", "AppData/temp/HanZiTie.html"};
        if (c.sheetKept) expected.push_back("ExportFileFolder/春天_汉字注音.pdf");
        EXPECT_EQ(Listing(), expected);
    }
}

// Another lesson's answer sheet of the same name is there, but no sheet: the pair moves to
// the time stamp together, and the other answer sheet is not touched.
TEST_F(ExportPipelineTest, AnExistingAnswerSheetGivesThePairTheTimeStamp) {
    // Only the answer sheet's name is taken. The sheet's own name is free, yet both get the time
    // stamp so the pair stays together.
    f.WriteBytes("ExportFileFolder/春天_看拼音写汉字_参考答案.pdf", "another lesson");
    app.IgnorePolyphones = true;
    frame.OnCommand(CommandIds::ID_PYHZ_MODE);
    RunExport();
    ASSERT_EQ(platform.fileManager.Shown().size(), 1u);
    const std::string sheet = platform.fileManager.Shown()[0];
    EXPECT_EQ(SectionName(sheet).size(), std::string("春天_看拼音写汉字").size() + 14) << sheet;
    EXPECT_TRUE(std::filesystem::exists(AnswerPdfPath(sheet)));
    EXPECT_FALSE(std::filesystem::exists(Pdf("春天_看拼音写汉字")));
    EXPECT_EQ(Read(Pdf("春天_看拼音写汉字_参考答案")), "another lesson");
}

// The converter hangs, ignores SIGTERM and has started a child: past its time limit it is
// killed with everything it started, and the export reports it.
TEST_F(ExportPipelineTest, AHungConverterIsKilledWithItsChildrenAfterItsTimeLimit) {
    // The script ignores SIGTERM, starts a background sleep, records both process ids and waits.
    // Only a kill of the whole process group or tree can end both.
    InstallConverter(
        "#!/bin/sh\ntrap '' TERM\n"
        "sleep 300 & echo $! >> \"$(dirname \"$0\")/pids\"\n"
        "echo $$ >> \"$(dirname \"$0\")/pids\"\nwait\n");
    ExportPipeline pipeline(frame);  // in place of the registered one, with a short limit
    pipeline.Install();
    AddSheetDocuments(pipeline.Documents());
    // A base of 1 s and 0 s per page makes the limit 1 s whatever pages_ estimates, which is the
    // number the notice shows.
    pipeline.Converter().timeLimitBase = std::chrono::seconds(1);
    pipeline.Converter().timeLimitPerPage = std::chrono::seconds(0);
    // StartExport is called directly here, so nothing builds the lists from the pane. They are
    // filled by hand first.
    ItemLists lists = ParseAnnotatedList(platform.worksheetAnnotated.GetText());
    app.CharacterList = lists.characters;
    app.PinyinList = lists.pinyins;
    ASSERT_TRUE(pipeline.StartExport(StudyModes::LookCharacterExport, JobKinds::LookCharacter));
    RunExport();
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "PDF转换超过1秒，已停止：春天_汉字注音.pdf");
    std::ifstream in(f.Abs("AppData/Tools/pids"));
    std::vector<pid_t> pids;
    for (pid_t p; in >> p;) pids.push_back(p);
    ASSERT_EQ(pids.size(), 2u);
    for (pid_t p : pids) EXPECT_TRUE(ProcessEnded(p)) << p;
    EXPECT_TRUE(platform.fileManager.Shown().empty());
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::AnswerPage)) << "no answer sheet after a failure";
}

// Another run holds the temporary area: the export waits, saying so, and starts once the
// area is free; or it gives up after its time limit.
TEST_F(ExportPipelineTest, AnExportWaitsForAnotherRunsExport) {
    // otherRun takes the lock as another run on the same program folder would. Five ticks show the
    // export waiting: it has built its lists but written no page or images.
    TempFolderLock otherRun(app.Paths());
    ASSERT_TRUE(otherRun.TryAcquire());
    app.IgnorePolyphones = true;
    frame.OnCommand(CommandIds::ID_PYHZ_MODE);
    for (int i = 0; i < 5; ++i) platform.timers.Advance(100);
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "正在等待另一个导出完成……");
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/temp/HanZiTie.html"))) << "the other run's page is not touched";
    EXPECT_TRUE(app.CharacterList.size() > 0 && !std::filesystem::exists(f.Abs("AppData/temp/png/HanZi1.png")))
        << "nor its images";
    otherRun.Release();
    RunExport();
    EXPECT_EQ(platform.fileManager.Shown(), std::vector<std::string>{Pdf("春天_看拼音写汉字")});
    EXPECT_TRUE(std::filesystem::exists(Pdf("春天_看拼音写汉字_参考答案")));
    // TryAcquire succeeds only because Finish released the lock when the export ended.
    EXPECT_TRUE(otherRun.TryAcquire()) << "the export released the area when it ended";

    // With 0 seconds, waitEnd_ is the moment of the command, so the first stage tick gives up.
    app.ExportWaitSeconds = 0;
    frame.OnCommand(CommandIds::ID_PYHZ_MODE);
    RunExport();
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "另一个导出仍未完成，本次导出已放弃。");
    EXPECT_EQ(platform.fileManager.Shown().size(), 1u);
    otherRun.Release();

    // This run's own export is converting when the next one is asked for: the next one is
    // refused, as while a job runs, for the answer sheet is yet to be made from the lists.
    frame.OnCommand(CommandIds::ID_PINYIN_MODE);
    while (!platform.timers.IsArmed(TimerIds::ExportWatch)) platform.timers.Advance(100);
    const std::vector<std::string> lookCharacterItems = app.CharacterList;
    platform.worksheetAnnotated.SetText(gbk("来(lái)\n"));
    frame.OnCommand(CommandIds::ID_PYHZ_MODE);
    platform.timers.Advance(100);
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Text()), "请等待当前任务完成后再试！");
    RunExport();
    ASSERT_EQ(platform.fileManager.Shown().size(), 2u);
    // The second shown file is the pinyin export's sheet. Its answer sheet came from the lists as
    // they were at conversion, not from the pane changed during it.
    EXPECT_EQ(Read(AnswerPdfPath(platform.fileManager.Shown()[1])), Converted(PinyinAnswerHtml(lookCharacterItems)));
}

// With JobDone set, the first tick of stage 5100 finds no document for the job kind. It disarms
// itself and, holding nothing, writes no page and starts no converter.
TEST_F(ExportPipelineTest, AJobKindWithoutADocumentIsOnlyAwaited) {
    app.JobKind = JobKinds::TestGeneration;
    app.JobDone = 1;
    frame.SetTimer(TimerIds::ExportPage, 100);
    platform.timers.Advance(100);
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ExportPage));
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ExportWatch));
    EXPECT_FALSE(std::filesystem::exists(f.Abs("AppData/temp/HanZiTie.html")));
    EXPECT_TRUE(platform.processes.Started().empty());
}

// The gate keeps the job running until release, so StartExport meets a busy job.
TEST_F(ExportPipelineTest, AnExportWhileAJobRunsIsRefusedAndLeavesTheJobKind) {
    std::promise<void> release;
    auto gate = release.get_future().share();
    app.JobKind = JobKinds::TestGeneration;
    ASSERT_TRUE(app.StartJob([gate] { gate.wait(); }));
    ExportPipeline pipeline(frame);
    // The refusal comes before StartExport stores anything, so JobKind keeps the running job's
    // kind. The notice appears on the next tick.
    EXPECT_FALSE(pipeline.StartExport(StudyModes::LookPinyinExport, JobKinds::LookPinyin));
    EXPECT_EQ(app.JobKind, JobKinds::TestGeneration);
    EXPECT_FALSE(platform.timers.IsArmed(TimerIds::ExportPage));
    platform.timers.Advance(100);
    EXPECT_EQ(platform.subtitle.Text(), gbk("请等待当前任务完成后再试！"));
    // The job is released and awaited so its thread ends before the fixture is torn down.
    release.set_value();
    app.WaitForJob();
}

// Each command flips UseStrokePictures, and the ribbon's check mark follows it.
TEST_F(ExportPipelineTest, StrokePictureSwitchToggles) {
    EXPECT_FALSE(app.UseStrokePictures);
    frame.OnCommand(CommandIds::ID_USE_HANZI_BIHUA);
    EXPECT_TRUE(app.UseStrokePictures);
    EXPECT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_USE_HANZI_BIHUA));
    frame.OnCommand(CommandIds::ID_USE_HANZI_BIHUA);
    EXPECT_FALSE(app.UseStrokePictures);
    EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_USE_HANZI_BIHUA));
}

}  // namespace
}  // namespace szt
