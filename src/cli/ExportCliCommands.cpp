// export: a lesson to worksheet PDFs through the same commands, jobs and stages as the
// desktop program. The timer host's clock follows real time here, because the converter is
// a real process whose progress the stages watch.
#include <chrono>
#include <optional>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

#include "cli/CliCommands.h"
#include "cli/CommandArguments.h"
#include "cli/UnsettledReport.h"
#include "shell/CommandIds.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"
#include "worksheet/AnnotatedList.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/ItemTokens.h"
#include "worksheet/copybook/CopybookRows.h"

namespace szt {
namespace {

struct SheetKind {
    const char* name;
    int commandId;
    bool annotated;  ///< works on the annotated list, which the CLI fills by 注音 when not given
    bool perCharacter = false;  ///< one row per character: made from the lesson's character list
};

constexpr SheetKind kSheetKinds[] = {
    {"look-pinyin", CommandIds::ID_PYHZ_MODE, true},
    {"look-character", CommandIds::ID_PINYIN_MODE, true},
    {"tracing-rows", CommandIds::ID_TEXT_MIAOHONG, false},
    {"fill-in", CommandIds::ID_FILL_TEXT_CIYU, false},
    {"tracing-copybook", CommandIds::ID_HANZI_MIAOHONG, true, true},
    {"copybook", CommandIds::ID_HANZI_CIZI_TIE, true, true},
    {"tracing-grid", CommandIds::ID_HANZI_ZTMH, true, true},
    {"name", CommandIds::ID_NAME_ZITIE, false},
    {"sentence", CommandIds::ID_SENTENCE_ZITIE, false},
};

struct ExportOptions {
    const SheetKind* kind = nullptr;
    std::string title, marksFile, annotatedFile, lessonFile;
    bool titleGiven = false;
    bool ignorePolyphones = false, acceptSuggestions = false, strokePictures = false, asIs = false;
    bool noToneChange = false;
    std::optional<int> waitSeconds;
};

bool ParseExportOptions(CliContext& c, ExportOptions& o, std::string& error) {
    CommandArguments args(c.options.arguments);
    auto failed = [&] { return error = args.Error(), false; };
    while (args.Next()) {
        if (args.Is("--sheet")) {
            std::string kind;
            if (!args.Value(kind)) return failed();
            for (const auto& k : kSheetKinds)
                if (kind == k.name) o.kind = &k;
            if (!o.kind) return error = "unknown sheet kind: " + kind, false;
        } else if (args.Is("--title")) {
            if (!args.Value(o.title)) return failed();
            o.titleGiven = true;
        } else if (args.Is("--marks")) {
            if (!args.Value(o.marksFile)) return failed();
        } else if (args.Is("--annotated")) {
            if (!args.Value(o.annotatedFile)) return failed();
        } else if (args.Is("--wait")) {
            long seconds = 0;
            if (!args.Number(0, 86400, "--wait needs a number of seconds", seconds)) return failed();
            o.waitSeconds = static_cast<int>(seconds);
        } else if (args.Is("--ignore-polyphones")) {
            o.ignorePolyphones = true;
        } else if (args.Is("--accept-suggestions")) {
            o.acceptSuggestions = true;
        } else if (args.Is("--stroke-pictures")) {
            o.strokePictures = true;
        } else if (args.Is("--as-is")) {
            o.asIs = true;
        } else if (args.Is("--no-tone-change")) {
            o.noToneChange = true;
        } else if (!args.Lesson(o.lessonFile)) {
            return failed();
        }
    }
    if (!o.kind) return error = "needs --sheet KIND", false;
    if (o.ignorePolyphones && o.acceptSuggestions)
        return error = "--ignore-polyphones and --accept-suggestions exclude each other", false;
    return true;
}

/// The title when none is given: the lesson's first non-empty line when it reads as a
/// heading (at most 20 characters, no sentence end), else empty, which names the document
/// by the time stamp. GBK.
std::string DefaultTitle(const std::string& lesson) {
    size_t from = 0;
    std::string line;
    while (line.empty() && from < lesson.size()) {
        size_t end = lesson.find('\n', from);
        if (end == std::string::npos) end = lesson.size();
        line = Trim(std::string_view(lesson).substr(from, end - from));
        from = end + 1;
    }
    if (line.empty() || CountCharacters(line) > 20) return {};
    for (const char* end : {"。", "？", "！", "…", "；", ".", "?", "!", ";"})
        if (Contains(line, Utf8ToGbk(end))) return {};
    return line;
}

bool ExportTimersArmed(const FakeTimerHost& timers) {
    for (int id : {TimerIds::RunAnnotation, TimerIds::ExportPage, TimerIds::ExportWatch, TimerIds::AnswerPage,
                   TimerIds::AnswerConvert})
        if (timers.IsArmed(id)) return true;
    return false;
}

/// Runs the stages and jobs until they have run out. While a job runs, the virtual clock
/// follows real time, so its progress shows as often as on the desktop; otherwise a stage's
/// tick comes after a short real pause (enough for a converter to make progress between two
/// polls) instead of a whole period. Every stage bounds its own wait in real time: for the
/// temporary area, the converter's time limit.
void RunStagesInRealTime(CliSession& session) {
    using Clock = std::chrono::steady_clock;
    constexpr int64_t kStagePeriodMs = 100;
    auto last = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto now = Clock::now();
        const int64_t elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
        if (session.App().JobRunning()) {
            if (elapsed == 0) continue;
            session.Platform().timers.Advance(elapsed);
        } else {
            session.Platform().timers.Advance(kStagePeriodMs);
        }
        last = now;
        if (!ExportTimersArmed(session.Platform().timers) && !session.App().JobRunning()) return;
    }
}

int Export(CliContext& c) {
    ExportOptions o;
    std::string error;
    if (!ParseExportOptions(c, o, error)) return c.UsageError(error);
    CliSession& session = c.session;
    CMainFrame& frame = session.Frame();
    HeadlessPlatform& platform = session.Platform();
    if (!frame.HasCommand(o.kind->commandId)) {
        c.err << "shizitie-cli: export: this build has no " << o.kind->name << " sheet\n";
        return 1;
    }

    std::string lesson, marks, annotated;
    if (!(o.lessonFile.empty() ? c.ReadInput(c.options.arguments.size(), lesson) : c.ReadFile(o.lessonFile, lesson)))
        return 2;
    if (!o.marksFile.empty() && !c.ReadFile(o.marksFile, marks)) return 2;
    if (!o.annotatedFile.empty() && !c.ReadFile(o.annotatedFile, annotated)) return 2;
    platform.worksheetLesson.SetText(lesson);
    platform.worksheetTitle.SetText(o.titleGiven ? Utf8ToGbk(o.title) : DefaultTitle(lesson));
    platform.worksheetMarks.SetText(marks);
    platform.worksheetAnnotated.SetText(annotated);
    // Both print unsettled readings instead of stopping: the first reading, or the suggestion.
    if (o.ignorePolyphones || o.acceptSuggestions) {
        session.App().IgnorePolyphones = true;
        session.App().IgnoreTakesFirstReading = o.ignorePolyphones;
    }
    if (o.waitSeconds) session.App().ExportWaitSeconds = *o.waitSeconds;
    if (o.noToneChange) session.App().ToneChange = false;
    if (o.strokePictures) frame.OnCommand(CommandIds::ID_USE_HANZI_BIHUA);

    if (o.kind->annotated && annotated.empty()) {
        // 注音 first, as the teacher would: the sheet then prints the annotated list.
        frame.OnCommand(CommandIds::ID_GETPINYIN_FROMHANZI);
        RunStagesInRealTime(session);
        if (platform.worksheetAnnotated.GetText().empty()) {
            session.FlushNotices();
            return 1;
        }
    }
    if (o.kind->perCharacter && !o.asIs) {
        // On the desktop the teacher first lists the lesson's characters (提取汉字) and makes
        // the copybook from that list: a row per character and reading it has there.
        const std::string list = CopybookRowList(lesson, platform.worksheetAnnotated.GetText(),
                                                 session.App().Lists.CharInfoLines);
        if (list.empty()) {
            c.err << "shizitie-cli: export: the lesson has no known character\n";
            return 1;
        }
        platform.worksheetAnnotated.SetText(list);
    }
    if (o.kind->commandId == CommandIds::ID_SENTENCE_ZITIE) {
        // 句子字帖 prints the items of the previous export; in one CLI run that is the lesson.
        CKadoHanZiApp& app = session.App();
        if (auto items = BuildTokenList(lesson, ItemPredicates(app.Lists), app.Lists.PunctuationMarks))
            app.CharacterList = std::move(*items);
    }

    platform.fileManager.SetEcho(&c.out);
    frame.OnCommand(o.kind->commandId);
    const bool started = ExportTimersArmed(platform.timers);
    RunStagesInRealTime(session);
    session.FlushNotices();
    platform.fileManager.SetEcho(nullptr);
    if (!started) {
        if (o.kind->annotated && HasUnsettledReadings(platform.worksheetAnnotated.GetText())) {
            c.err << "shizitie-cli: export: settle these readings in an annotated list (--annotated FILE), "
                     "or pass --accept-suggestions (the suggestion after each) or --ignore-polyphones (the first "
                     "reading):\n";
            ReportUnsettled(c.err, platform.worksheetAnnotated.GetText(), session.App().Suggester(), "  ");
        }
        return 1;
    }
    // The sheet was printed when the file manager was asked to show it; the answer sheet is
    // there when its converter succeeded (the stages remove what a failed one left).
    const std::vector<std::string>& shown = platform.fileManager.Shown();
    if (shown.empty()) return 1;
    const std::set<std::string> printed(shown.begin(), shown.end());
    const std::string& converter = session.App().Paths().Get(PathId::PdfConverter);
    int status = 0;
    for (const auto& run : platform.processes.Started()) {
        if (run.argv.empty() || run.argv[0] != converter || printed.count(run.argv.back())) continue;
        std::error_code ec;
        if (run.exitStatus == 0 && std::filesystem::file_size(run.argv.back(), ec) > 0 && !ec) {
            c.out << run.argv.back() << "\n";
        } else {
            c.err << "shizitie-cli: export: the converter wrote no " << run.argv.back() << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace

void AddExportCliCommands(CliCommandTable& table) {
    table["export"] = {
        "export --sheet KIND [--title T] [--marks FILE] [--annotated FILE] [--accept-suggestions | "
        "--ignore-polyphones] [--stroke-pictures] [--as-is] [--no-tone-change] [--wait S] [LESSON]\n"
        "                           worksheet PDFs of a lesson; prints each PDF's path (sheet, then answer).\n"
        "                           Waits up to S seconds (default 600) for another export of the program folder.\n"
        "                           KIND: look-pinyin look-character tracing-rows fill-in tracing-copybook\n"
        "                           copybook tracing-grid name sentence. The last three make one row per\n"
        "                           distinct character of the lesson unless --as-is; without --title the\n"
        "                           title is the lesson's heading line, else the time stamp.\n"
        "                           --no-tone-change: 一 and 不 print their own tones (yī, bù) on the\n"
        "                           pinyin sheets instead of the tones running text gives them (一个 yí gè)",
        Export};
}

}  // namespace szt
