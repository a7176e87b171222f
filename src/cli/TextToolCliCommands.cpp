// expand, shuffle, split, merge, annotate, pinyin and mark: the text tools on headless panes.
#include <iostream>
#include <set>

#include "cli/CliCommands.h"
#include "cli/UnsettledReport.h"
#include "shell/CommandIds.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/ReadingSettlement.h"

namespace szt {
namespace {

/// Options of the form --name VALUE (names given), the rest positional. False, with a usage
/// error said, on an unknown option or one without its value.
struct Parsed {
    // Option name without its "--", mapped to its value; a repeated option keeps its last value.
    std::map<std::string, std::string> values;
    // Names of the value-less options that were given.
    std::set<std::string> flags;
    std::vector<std::string> positional;
};

/// `flags` are options without a value.
bool Parse(CliContext& c, std::initializer_list<const char*> names, Parsed& p, int& status,
           std::initializer_list<const char*> flags = {}) {
    // Flags are checked first, so a flag never takes the next argument as a value.
    const auto& args = c.options.arguments;
    for (size_t i = 0; i < args.size(); ++i) {
        bool flag = false;
        for (const char* f : flags) flag = flag || args[i] == std::string("--") + f;
        if (flag) {
            p.flags.insert(args[i].substr(2));
        } else if (args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
            bool known = false;
            for (const char* n : names) known = known || args[i] == std::string("--") + n;
            // --five 1 reports "unknown option --five"; a known option as the last argument
            // reports that it needs a value.
            if (!known || i + 1 >= args.size()) {
                status = c.UsageError(known ? args[i] + " needs a value" : "unknown option " + args[i]);
                return false;
            }
            p.values[args[i].substr(2)] = args[i + 1];
            ++i;
        } else {
            p.positional.push_back(args[i]);
        }
    }
    // More than one positional argument is a usage error.
    if (p.positional.size() > 1) {
        status = c.UsageError("takes at most one FILE");
        return false;
    }
    return true;
}

/// The text to work on: the positional FILE, or standard input.
bool ReadText(CliContext& c, const Parsed& p, std::string& gbk) {
    // A false result makes every caller return status 2.
    return p.positional.empty() ? c.ReadStandardInput(gbk) : c.ReadFile(p.positional[0], gbk);
}

/// Runs `commandId` on `input` put into `box` and prints `result` afterwards.
int RunOn(CliContext& c, std::initializer_list<const char*> options, HeadlessTextBox& box, int commandId,
          HeadlessTextBox& result, const std::function<void(const Parsed&)>& prepare = {}) {
    // Parses, reads the text, lets prepare set ribbon combos or other panes, then fills box and
    // runs the command. prepare runs before the command so its settings are in force when the
    // command reads them.
    Parsed p;
    int status = 0;
    if (!Parse(c, options, p, status)) return status;
    std::string text;
    if (!ReadText(c, p, text)) return 2;
    if (prepare) prepare(p);
    box.SetText(text);
    c.session.Frame().OnCommand(commandId);
    return c.PrintResult(result.GetText());
}

// The option's value, or the UTF-8 fallback, is returned as GBK for the ribbon combos.
std::string Option(const Parsed& p, const char* name, const char* fallbackUtf8) {
    auto it = p.values.find(name);
    return Utf8ToGbk(it == p.values.end() ? fallbackUtf8 : it->second);
}

int Expand(CliContext& c) {
    HeadlessPlatform& pf = c.session.Platform();
    Parsed p;
    int status = 0;
    if (!Parse(c, {"two", "three", "four"}, p, status)) return status;
    std::string text;
    if (!ReadText(c, p, text)) return 2;
    RibbonModel& ribbon = c.session.Frame().Ribbon();
    // Each word length's combo is set from its option, "1个" when not given.
    ribbon.SetComboText(CommandIds::ID_KUOCI_1, Option(p, "two", "1个"));
    ribbon.SetComboText(CommandIds::ID_KUOCI_2, Option(p, "three", "1个"));
    ribbon.SetComboText(CommandIds::ID_KUOCI_3, Option(p, "four", "1个"));
    pf.lessonTextBox.SetText(text);
    c.session.Frame().OnCommand(CommandIds::ID_CIZU_DONE);
    // Success is known only by the ShowChosenWords timer being armed. The job is then awaited, and
    // advancing the timer 1000 ms puts the chosen words into the lesson pane. Otherwise the
    // notices explain the failure and the status is 1; e.g. "--two 0个 --four 0" on 春天 ends here.
    if (pf.timers.IsArmed(TimerIds::ShowChosenWords)) {
        c.session.App().WaitForJob();
        pf.timers.Advance(1000);
        return c.PrintResult(pf.lessonTextBox.GetText());
    }
    c.session.FlushNotices();
    return 1;
}

int Annotate(CliContext& c) {
    HeadlessPlatform& pf = c.session.Platform();
    Parsed p;
    int status = 0;
    // Only the accept-suggestions flag is known; "--accept" is an unknown option, status 2.
    if (!Parse(c, {}, p, status, {"accept-suggestions"})) return status;
    CKadoHanZiApp& app = c.session.App();
    const bool accept = p.flags.count("accept-suggestions") > 0;
    // Settling every reading leaves nothing to warn about.
    if (accept) app.IgnorePolyphones = true;
    {
        std::string text;
        if (!ReadText(c, p, text)) return 2;
        pf.worksheetLesson.SetText(text);
    }
    c.session.Frame().OnCommand(CommandIds::ID_GETPINYIN_FROMHANZI);
    // The annotated pane is read only after the headless timers advance by 1000 ms.
    pf.timers.Advance(1000);
    std::string annotated = pf.worksheetAnnotated.GetText();
    // Each unsettled reading takes the suggester's choice: 行(xíng*háng) becomes 行(háng).
    if (accept) annotated = AcceptSuggestions(annotated, app.Suggester());
    status = c.PrintResult(annotated);
    // The report goes to standard error only when printing succeeded, suggestions were not
    // accepted, and an unsettled polyphone remains.
    if (status == 0 && !accept && HasUnsettledPolyphone(annotated)) ReportUnsettled(c.err, annotated, app.Suggester());
    return status;
}

}  // namespace

void AddTextToolCliCommands(CliCommandTable& table) {
    table["expand"] = {"expand [--two T] [--three T] [--four T] [FILE]  practice words per character (T: \"1个\", \"3\"...)",
                       Expand, false};
    table["shuffle"] = {"shuffle [FILE]           the lines in a random order, blank and repeated ones dropped",
                        [](CliContext& c) {
                            auto& box = c.session.Platform().lessonTextBox;
                            return RunOn(c, {}, box, CommandIds::ID_CIZU_LUANXU, box);
                        }, false};
    table["split"] = {"split [--symbol S] [FILE]  one line per sentence (S: 句末标点, 空格 or any text)",
                      [](CliContext& c) {
                          auto& box = c.session.Platform().lessonTextBox;
                          // The split symbol, 句末标点 unless --symbol is given, goes into the
                          // ID_LYRICS_FONTSIZE combo before ID_REALSCENE_AUDIO runs.
                          return RunOn(c, {"symbol"}, box, CommandIds::ID_REALSCENE_AUDIO, box, [&c](const Parsed& p) {
                              c.session.Frame().Ribbon().SetComboText(CommandIds::ID_LYRICS_FONTSIZE,
                                                                     Option(p, "symbol", "句末标点"));
                          });
                      }, false};
    table["merge"] = {"merge [FILE]             short lines joined by & into rows",
                      [](CliContext& c) {
                          auto& box = c.session.Platform().worksheetLesson;
                          return RunOn(c, {}, box, CommandIds::ID_FILL_HANZI_PART, box);
                      }, false};
    table["annotate"] = {"annotate [--accept-suggestions] [FILE]  one item per line with its pinyin; unsettled\n"
                         "                           polyphones on stderr with their context and suggested reading,\n"
                         "                           or all settled by their suggestion",
                         Annotate};
    table["pinyin"] = {"pinyin [--no-tone-change] [FILE]  each line followed by its readings line, as the sheets\n"
                       "                           print them (--no-tone-change: 一 and 不 keep their own tones)",
                       [](CliContext& c) {
                           auto& box = c.session.Platform().readingTextBox;
                           // Parsed here rather than through RunOn, which passes no flags to
                           // Parse.
                           Parsed p;
                           int status = 0;
                           if (!Parse(c, {}, p, status, {"no-tone-change"})) return status;
                           // Tone change is on unless --no-tone-change is given, and it is set
                           // before the command runs.
                           c.session.App().ToneChange = p.flags.count("no-tone-change") == 0;
                           std::string text;
                           if (!ReadText(c, p, text)) return 2;
                           box.SetText(text);
                           c.session.Frame().OnCommand(CommandIds::ID_CREATE_SCRIPT);
                           return c.PrintResult(box.GetText());
                       }};
    table["mark"] = {"mark --items FILE [FILE]  the marked items, normalised",
                     [](CliContext& c) {
                         HeadlessPlatform& pf = c.session.Platform();
                         Parsed p;
                         int status = 0;
                         // Parsed here only to read the items file; RunOn parses the same
                         // arguments again, reads the lesson text, and puts the items into the
                         // marks pane before ID_HZLIIST_UNKOWN runs, whose result is printed from
                         // that pane.
                         if (!Parse(c, {"items"}, p, status)) return status;
                         if (!p.values.count("items")) return c.UsageError("needs --items FILE");
                         std::string items;
                         if (!c.ReadFile(p.values["items"], items)) return 2;
                         return RunOn(c, {"items"}, pf.worksheetLesson, CommandIds::ID_HZLIIST_UNKOWN, pf.worksheetMarks,
                                      [&](const Parsed&) { pf.worksheetMarks.SetText(items); });
                     }, false};
}

}  // namespace szt
