// lookup-english and lookup-chinese: the 查字典 pages from the shell, without the network.
#include <filesystem>

#include "cli/CliCommands.h"
#include "shell/DictionaryLookup.h"
#include "shell/EnglishDictionary.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Prints the entry text, then writes the word's HTML page and prints its path. The status is 1
// when the dictionary file is absent, the word has no entry, or the page cannot be written.
int LookupEnglish(CliContext& c) {
    const auto& args = c.options.arguments;
    if (args.size() != 1) return c.UsageError("needs one English word");
    const PathTable& paths = c.session.App().Paths();
    const std::string& store = paths.Get(PathId::EnglishDictionary);
    // Checked before the lookup, so a missing store is reported as missing rather than as a word
    // without an entry.
    if (!std::filesystem::is_regular_file(store)) {
        c.err << "shizitie-cli: lookup-english: the English dictionary is missing: " << store << "\n";
        return 1;
    }
    auto entry = FindEnglishEntry(paths, args[0]);
    if (!entry) {
        c.err << "shizitie-cli: lookup-english: no entry for " << args[0] << "\n";
        return 1;
    }
    c.out << EnglishEntryText(entry->detail) << "\n";
    // By now the entry has already gone to out, so a failed page write leaves it printed with
    // status 1.
    if (!BuildEnglishDictPage(paths, args[0])) {
        c.err << "shizitie-cli: lookup-english: cannot write " << EnglishDictPagePath(paths) << "\n";
        return 1;
    }
    c.out << "page: " << EnglishDictPagePath(paths) << "\n";
    return 0;
}

int LookupChinese(CliContext& c) {
    if (c.options.arguments.size() != 1) return c.UsageError("needs one WORD");
    // Converted to GBK and trimmed before the check, so an argument made only of blanks is a usage
    // error.
    const std::string word = Trim(Utf8ToGbk(c.options.arguments[0]));
    if (word.empty()) return c.UsageError("needs a WORD");
    const std::string page = c.session.Frame().Dictionary().BuildChineseDictPage(word);
    // An empty path from BuildChineseDictPage is taken to mean the page was not written.
    if (page.empty()) {
        c.err << "shizitie-cli: lookup-chinese: cannot write the page in "
              << c.session.App().Paths().Get(PathId::TempFolder) << "\n";
        return 1;
    }
    c.out << "page: " << page << "\n";
    return 0;
}

}  // namespace

// Both are registered with usesDictionary false, so they run without loading the phrase list.
void AddDictionaryCliCommands(CliCommandTable& table) {
    table["lookup-english"] = {"lookup-english WORD      the local English dictionary's entry and its page",
                               LookupEnglish, false};
    table["lookup-chinese"] = {"lookup-chinese WORD      the local 查字典 page of a word",
                               LookupChinese, false};
}

}  // namespace szt
