#include "cli/Commands.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>

#include "cli/CliSession.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

struct CliContext {
    const CliOptions& options;
    CliSession& session;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

/// The command's text: from FILE when one is given, else standard input; returned as GBK.
bool ReadInput(CliContext& c, size_t fileArgument, std::string& gbk) {
    std::string raw;
    if (c.options.arguments.size() > fileArgument) {
        const std::string& path = c.options.arguments[fileArgument];
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            c.err << "shizitie-cli: cannot read " << path << "\n";
            return false;
        }
        raw.assign(std::istreambuf_iterator<char>(f), {});
    } else {
        raw.assign(std::istreambuf_iterator<char>(c.in), {});
    }
    gbk = c.options.gbkInput ? raw : Utf8ToGbk(raw);
    return true;
}

int PrintResult(CliContext& c, const std::string& gbk) {
    c.session.FlushNotices();
    if (Trim(gbk).empty()) return 1;
    c.out << GbkToUtf8(gbk);
    if (gbk.back() != '\n') c.out << '\n';
    return 0;
}

int RunOnLessonBox(CliContext& c, int commandId) {
    std::string text;
    if (!ReadInput(c, 0, text)) return 2;
    HeadlessTextBox& box = c.session.Platform().lessonTextBox;
    box.SetText(text);
    c.session.Frame().OnCommand(commandId);
    return PrintResult(c, box.GetText());
}

bool NeedArgument(CliContext& c, const char* what) {
    if (!c.options.arguments.empty()) return true;
    c.err << "shizitie-cli: " << c.options.command << " needs " << what << "\n";
    return false;
}

int Lookup(CliContext& c) {
    if (!NeedArgument(c, "a WORD")) return 2;
    CKadoHanZiApp& app = c.session.App();
    app.LookupPhrase(Utf8ToGbk(c.options.arguments[0]));
    if (app.PhrasePinyin.empty() && app.PhraseExplanation.empty()) {
        c.err << "shizitie-cli: not in the dictionary: " << c.options.arguments[0] << "\n";
        return 1;
    }
    return PrintResult(c, app.PhrasePinyin + "\n" + app.PhraseExplanation + "\n");
}

int Level(CliContext& c) {
    if (!NeedArgument(c, "a CHAR")) return 2;
    int level = c.session.App().GetCharacterLevel(Utf8ToGbk(c.options.arguments[0]));
    if (level == 0) {
        c.err << "shizitie-cli: no teaching level for " << c.options.arguments[0] << "\n";
        return 1;
    }
    c.out << level << "\n";
    return 0;
}

}  // namespace

int RunCliCommand(const CliOptions& options, const std::string& programFolder, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    using Runner = std::function<int(CliContext&)>;
    const std::map<std::string, Runner> commands{
        {"extract-chars", [](CliContext& c) { return RunOnLessonBox(c, CommandIds::ID_GETHZ_FROMTXT); }},
        {"extract-phrases", [](CliContext& c) { return RunOnLessonBox(c, CommandIds::ID_GETCZ_FROMTXT); }},
        {"lookup", Lookup},
        {"level", Level},
    };
    auto it = commands.find(options.command);
    if (it == commands.end()) {
        err << "shizitie-cli: unknown command: " << options.command << " (try --help)\n";
        return 2;
    }
    CliSession session(programFolder, err);
    LoadReport report = session.App().LoadReferenceLists();
    for (const auto& missing : report.missing) err << "shizitie-cli: missing data file: " << missing << "\n";
    CliContext context{options, session, in, out, err};
    return it->second(context);
}

}  // namespace szt
