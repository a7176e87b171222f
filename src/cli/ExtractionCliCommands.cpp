// extract-chars, extract-phrases, lookup and level.
#include <iostream>

#include "cli/CliCommands.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"

namespace szt {
namespace {

// Puts the input text into the headless lesson text box, has the main frame run the given ribbon
// command, and prints what the box holds afterwards. The command changes the box in place, so the
// result is read back from the box and not from the call. A failed read returns status 2.
int RunOnLessonBox(CliContext& c, int commandId) {
    std::string text;
    if (!c.ReadInput(0, text)) return 2;
    HeadlessTextBox& box = c.session.Platform().lessonTextBox;
    box.SetText(text);
    c.session.Frame().OnCommand(commandId);
    return c.PrintResult(box.GetText());
}

// The UTF-8 word is converted to GBK for the lookup. An entry with neither pinyin nor explanation
// counts as absent and gives status 1.
int Lookup(CliContext& c) {
    if (c.options.arguments.empty()) return c.UsageError("needs a WORD");
    CKadoHanZiApp& app = c.session.App();
    app.LookupPhrase(Utf8ToGbk(c.options.arguments[0]));
    if (app.PhrasePinyin.empty() && app.PhraseExplanation.empty()) {
        c.err << "shizitie-cli: not in the dictionary: " << c.options.arguments[0] << "\n";
        return 1;
    }
    return c.PrintResult(app.PhrasePinyin + "\n" + app.PhraseExplanation + "\n");
}

int Level(CliContext& c) {
    if (c.options.arguments.empty()) return c.UsageError("needs a CHAR");
    int level = c.session.App().GetCharacterLevel(Utf8ToGbk(c.options.arguments[0]));
    // A level of 0 is treated as no teaching level and gives status 1.
    if (level == 0) {
        c.err << "shizitie-cli: no teaching level for " << c.options.arguments[0] << "\n";
        return 1;
    }
    c.out << level << "\n";
    return 0;
}

}  // namespace

void AddExtractionCliCommands(CliCommandTable& table) {
    table["extract-chars"] = {"extract-chars [FILE]     the distinct known characters, one per line",
                              [](CliContext& c) { return RunOnLessonBox(c, CommandIds::ID_GETHZ_FROMTXT); }, false};
    table["extract-phrases"] = {"extract-phrases [FILE]   the dictionary phrases, longest first",
                                [](CliContext& c) { return RunOnLessonBox(c, CommandIds::ID_GETCZ_FROMTXT); }};
    // A lookup asks the store itself, not the loaded lists.
    table["lookup"] = {"lookup WORD              pinyin and explanation of a dictionary word", Lookup, false};
    table["level"] = {"level CHAR               teaching level of a character", Level, false};
}

}  // namespace szt
