// test-sheet: a printed multiple-choice test over a lesson's characters and its answer key,
// converted to PDF by the program's converter.
#include <chrono>
#include <ctime>
#include <fstream>
#include <set>
#include <thread>

#include "cli/CliCommands.h"
#include "cli/CommandArguments.h"
#include "exam/TestCandidates.h"
#include "exam/TestGenerator.h"
#include "exam/TestJob.h"
#include "exam/TestPages.h"
#include "exam/TestSheet.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"
#include "worksheet/ConverterRun.h"
#include "worksheet/ExportNaming.h"

namespace szt {
namespace {

// Parsed test-sheet options: an empty section set means every kind and is filled in after parsing;
// titleGiven tells a given title, even an empty one, from none.
struct SheetOptions {
    std::set<QuestionKind> sections;
    size_t count = 20;
    std::string title, lessonFile;
    bool titleGiven = false;
};

// Splits on commas and adds each named kind. The loop runs while from <= size, so an empty list or
// a trailing comma yields an empty name that matches no kind. "pinyin,spelling" adds pinyin, then
// stops with "unknown section: spelling"; a repeated name is harmless because sections is a set.
bool ParseSections(const std::string& list, std::set<QuestionKind>& sections, std::string& error) {
    size_t from = 0;
    while (from <= list.size()) {
        size_t end = list.find(',', from);
        if (end == std::string::npos) end = list.size();
        const std::string name = list.substr(from, end - from);
        bool known = false;
        for (QuestionKind kind : kAllQuestionKinds)
            if (name == SectionName(kind)) sections.insert(kind), known = true;
        if (!known) return error = "unknown section: " + name, false;
        from = end + 1;
    }
    return true;
}

// The three options take values; any other argument must be accepted by Lesson as the lesson file.
// The first failure leaves its message in error. Repeated --sections add to one set, and a later
// --count or --title replaces an earlier one.
bool ParseOptions(CliContext& c, SheetOptions& o, std::string& error) {
    CommandArguments args(c.options.arguments);
    auto failed = [&] { return error = args.Error(), false; };
    while (args.Next()) {
        if (args.Is("--sections")) {
            std::string list;
            if (!args.Value(list)) return failed();
            if (!ParseSections(list, o.sections, error)) return false;
        } else if (args.Is("--count")) {
            long count = 0;
            // --count 0, or a number above kMaxTestQuestions, fails with this message.
            if (!args.Number(1, kMaxTestQuestions, "--count needs a number from 1 to " + std::to_string(kMaxTestQuestions),
                             count))
                return failed();
            o.count = static_cast<size_t>(count);
        } else if (args.Is("--title")) {
            if (!args.Value(o.title)) return failed();
            o.titleGiven = true;
        } else if (!args.Lesson(o.lessonFile)) {
            return failed();
        }
    }
    if (o.sections.empty()) o.sections.insert(kAllQuestionKinds.begin(), kAllQuestionKinds.end());
    return true;
}

/// The lesson's first non-empty line when it reads as a heading, else "汉字测试". GBK.
std::string SheetTitle(const std::string& lesson) {
    std::string line;
    // Skips blank lines: the loop stops at the first line that is non-empty after trimming, or at
    // the end of the text.
    for (size_t from = 0; line.empty() && from < lesson.size();) {
        size_t end = lesson.find('\n', from);
        if (end == std::string::npos) end = lesson.size();
        line = Trim(std::string_view(lesson).substr(from, end - from));
        from = end + 1;
    }
    // A heading has at most 20 characters, counted as characters rather than bytes, and none of
    // the marks below. The marks are converted to GBK because the lesson is GBK: "春天" passes, but
    // "大熊猫和美丽的春天。" does not.
    bool heading = !line.empty() && CountCharacters(line) <= 20;
    for (const char* stop : {"。", "？", "！", "，", ".", "?", "!"})
        if (heading && Contains(line, Utf8ToGbk(stop))) heading = false;
    return heading ? line : Utf8ToGbk("汉字测试");
}

bool WriteText(const std::string& path, const std::string& text) {
    // Binary and truncating, so the GBK bytes are written unchanged and an older page is replaced;
    // the stream state after the write decides the result.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

/// Converts one page and waits for the converter; false (said on err) when no PDF came.
bool Convert(CliContext& c, const std::string& html, const std::string& pdf, const std::string& page) {
    CliSession& session = c.session;
    // The page text gives the converter its estimate of printed pages.
    auto run = ConverterRun::Start(session.Platform().processes, session.App().Paths(), html, pdf, ConverterSettings{},
                                   PrintedPageEstimate(page));
    if (!run) {
        c.err << "shizitie-cli: test-sheet: the PDF converter could not be started\n";
        return false;
    }
    // Polls every 50 ms until a final outcome; the wait is bounded only by ConverterRun reporting
    // TimedOut, not by this loop.
    for (;;) {
        switch (run->Poll(session.Platform().processes)) {
        case ConverterRun::Outcome::Running: std::this_thread::sleep_for(std::chrono::milliseconds(50)); continue;
        case ConverterRun::Outcome::Written: return true;
        case ConverterRun::Outcome::Failed:
        case ConverterRun::Outcome::TimedOut:
            c.err << "shizitie-cli: test-sheet: the converter wrote no " << pdf << "\n";
            return false;
        }
    }
}

int TestSheet(CliContext& c) {
    SheetOptions o;
    std::string error;
    if (!ParseOptions(c, o, error)) return c.UsageError(error);
    std::string lesson;
    // Without a lesson file, the lesson comes from ReadInput; a read failure is status 2.
    if (!(o.lessonFile.empty() ? c.ReadInput(c.options.arguments.size(), lesson) : c.ReadFile(o.lessonFile, lesson)))
        return 2;
    CKadoHanZiApp& app = c.session.App();
    TestRequest request;
    request.characters = ExtractCharacters(lesson, app.Lists.CharInfoLines);
    request.sections = o.sections;
    // MakeTest writes no pages; WriteTestPages below writes them only for the questions
    // PickQuestions kept.
    request.writePages = false;
    if (request.characters.empty()) {
        c.err << "shizitie-cli: test-sheet: the lesson has no known character\n";
        return 1;
    }
    CandidateLines candidates(app.Paths());
    // At most o.count questions are kept from the made test.
    const std::vector<TestQuestion> questions = PickQuestions(MakeTest(app, candidates, request), o.count);
    // Notices from making the test are flushed before the empty check, so they appear even when
    // the command then fails.
    c.session.FlushNotices();
    if (questions.empty()) {
        c.err << "shizitie-cli: test-sheet: no question can be made from the lesson's characters\n";
        return 1;
    }
    // Pictures at print size: the cells are drawn larger than the page shows them.
    if (!WriteTestPages(app, questions, 120)) {
        c.err << "shizitie-cli: test-sheet: the test folder cannot be written\n";
        return 1;
    }
    std::vector<std::string> explanations;
    // One entry per question, in question order, empty where the question has no explained word,
    // so the answer sheet can pair them by index. PhraseExplanation holds the last LookupPhrase
    // result and must be read right after each call.
    for (const auto& q : questions) {
        std::string note;
        if (!ExplainedWord(q).empty()) {
            app.LookupPhrase(ExplainedWord(q));
            note = app.PhraseExplanation;
        }
        explanations.push_back(note);
    }
    const std::string title = o.titleGiven ? Utf8ToGbk(o.title) : SheetTitle(lesson);
    const PathTable& paths = app.Paths();
    // The folder of the question page path, trailing slash included; with no '/' in it, rfind's
    // npos plus one wraps to 0 and the folder is empty.
    const std::string folder = paths.Get(PathId::TestQuestionPage).substr(0, paths.Get(PathId::TestQuestionPage).rfind('/') + 1);
    const std::string sheetHtml = folder + "TestSheet.html", answerHtml = folder + "TestSheetAnswer.html";
    const std::string sheet = TestSheetHtml(questions, title);
    const std::string answers = TestAnswerSheetHtml(questions, title, explanations);
    if (!WriteText(sheetHtml, sheet) || !WriteText(answerHtml, answers)) {
        c.err << "shizitie-cli: test-sheet: the test folder cannot be written\n";
        return 1;
    }
    // One timestamp feeds both the name and the path, so they agree.
    const std::time_t now = std::time(nullptr);
    // Title 春天 gives 春天_测试, which the tests find as ExportFileFolder/春天_测试.pdf with the key beside
    // it as 春天_测试_参考答案.pdf.
    const std::string name = BuildExportName(title, Utf8ToGbk("_测试"), app.Lists.PunctuationMarks, now);
    const std::string pdf = ExportPdfPath(paths, name, now, true);
    const std::string answerPdf = AnswerPdfPath(pdf);
    // The sheet is converted and printed before the key; if only the key fails, the sheet's path
    // is already on standard output and the status is 1.
    if (!Convert(c, sheetHtml, pdf, sheet)) return 1;
    c.out << pdf << "\n";
    if (!Convert(c, answerHtml, answerPdf, answers)) return 1;
    c.out << answerPdf << "\n";
    return 0;
}

}  // namespace

void AddTestSheetCliCommands(CliCommandTable& table) {
    table["test-sheet"] = {
        "test-sheet [--sections LIST] [--count N] [--title T] [LESSON]\n"
        "                           a multiple-choice test on the lesson's characters as PDF, and its answer key\n"
        "                           (…_参考答案.pdf); prints both paths. LIST: comma-separated sections of\n"
        "                           pinyin similar same-sound synonym antonym (default all); N questions\n"
        "                           (default 20) drawn from the sections in turn",
        TestSheet};
}

}  // namespace szt
