// unknown-words list/clear/export/import/note: the unknown-word book (未掌握汉字) from the shell.
#include <iostream>

#include "cli/CliCommands.h"
#include "text/Annotation.h"
#include "text/Encoding.h"

namespace szt {
namespace {

// Prefixes the message with the command name and returns 1, the status for the store and job
// failures below.
int Fail(CliContext& c, const std::string& what) {
    c.err << "shizitie-cli: unknown-words: " << what << "\n";
    return 1;
}

int UnknownWords(CliContext& c) {
    const auto& a = c.options.arguments;
    CKadoHanZiApp& app = c.session.App();
    const std::string action = a.empty() ? std::string() : a[0];
    // export, import and note take one argument after the action, while list and clear take none;
    // "note 春" is two arguments, and "note" alone is a usage error.
    const size_t wanted = action == "export" || action == "import" || action == "note" ? 2 : 1;
    if (action.empty() || a.size() != wanted ||
        (action != "list" && action != "clear" && action != "export" && action != "import" && action != "note"))
        return c.UsageError("needs list, clear, export FILE, import FILE or note WORD");
    if (action == "list") {
        if (!app.ReadUnknownWords()) return Fail(c, "cannot read UserUnkownWord.data");
        // Stored words are GBK; each is printed as UTF-8 on its own line.
        for (const auto& w : app.UnknownWordList) c.out << GbkToUtf8(w) << "\n";
        return 0;
    }
    if (action == "clear") {
        const bool cleared = app.ClearUnknownWords();
        // Notices raised while clearing are flushed first; the status only says whether the clear
        // succeeded.
        c.session.FlushNotices();
        return cleared ? 0 : 1;
    }
    if (action == "export") {
        const bool written = app.ExportUnknownWords(a[1]);
        c.session.FlushNotices();
        if (!written) return 1;
        c.out << "exported to " << a[1] << "\n";
        return 0;
    }
    if (action == "note") {
        // The word is converted to GBK to match the stored words; no note gives status 1 after the
        // notices are flushed.
        auto note = app.ReadUnknownWordNote(Utf8ToGbk(a[1]));
        c.session.FlushNotices();
        if (!note) return 1;
        c.out << GbkToUtf8(*note) << "\n";
        return 0;
    }
    // import: an unreadable FILE is status 2; the list is read before and after the job, so the
    // printed count is its growth, e.g. 10 entries before and 13 after prints 3.
    std::string text;
    if (!c.ReadFile(a[1], text)) return 2;
    if (!app.ReadUnknownWords()) return Fail(c, "cannot read UserUnkownWord.data");
    const size_t before = app.UnknownWordList.size();
    if (!app.StartUnknownWordImport(TrimmedLines(text))) return Fail(c, "another job is running");
    // StartUnknownWordImport only starts the job; waiting here lets the second read see what it
    // added.
    app.WaitForJob();
    if (!app.ReadUnknownWords()) return Fail(c, "cannot read UserUnkownWord.data");
    c.out << "imported " << app.UnknownWordList.size() - before << " new entries from " << a[1] << "\n";
    return 0;
}

}  // namespace

void AddStudyListCliCommands(CliCommandTable& table) {
    table["unknown-words"] = {"unknown-words list | clear | export FILE | import FILE | note WORD   the unknown-word "
                              "book (未掌握汉字)",
                              UnknownWords, false};
}

}  // namespace szt
