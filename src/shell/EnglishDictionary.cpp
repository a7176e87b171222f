/*
 * Finds a headword in the English store and turns its stored detail into text or a UTF-8 page.
 * Lookup tries each form from EnglishLookupForms and returns the first that has a row. A quote in
 * the word is matched as '*', because headwords store quotes that way. The page builder writes
 * dictword.html only after an entry is found.
 */
#include "shell/EnglishDictionary.h"

#include <filesystem>
#include <fstream>

#include "shell/EnglishWord.h"
#include "store/Database.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

std::optional<EnglishEntry> FindEnglishEntry(const PathTable& paths, std::string_view word) {
    std::string key = Trim(word);
    // "Don't" becomes "Don*t" and its lowered form "don*t", which is how the headword is stored.
    ReplaceAll(key, "'", "*");
    if (key.empty()) return std::nullopt;
    // The store is opened again on every call; if it cannot be opened, the result is none rather
    // than an error.
    auto db = Database::Open(paths.Get(PathId::EnglishDictionary), OpenMode::ReadWrite);
    if (!db) return std::nullopt;
    // Forms are tried in EnglishLookupForms order, so the word as given wins over any shortened
    // form.
    for (const auto& form : EnglishLookupForms(key)) {
        auto grid = db->QueryTable("select detailtxt from  oxford7 where keyword = ?;", {form});
        if (grid && grid->rows >= 1) return EnglishEntry{form, grid->Cell(1, 0)};
    }
    return std::nullopt;
}

std::string EnglishEntryText(std::string_view detail) {
    std::string text(detail);
    ReplaceAll(text, "*", "'");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string EnglishDictPage(std::string_view detail) {
    std::string body(detail);
    ReplaceAll(body, "*", "'");
    ReplaceAll(body, "\\n", "<br>");
    // A detail that begins with a stored break would otherwise open the page with an empty line;
    // only one leading "<br>" is removed.
    if (body.rfind("<br>", 0) == 0) body.erase(0, 4);
    std::string page;
    for (const char* line : {"<html>", "<head>",
                             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />", "</head>",
                             "<style type=\"text/css\">\tbody{padding: 2px;margin: 2px;}</style>",
                             "<body style=\"font-size:14px\">"})
        page += std::string(line) + "\n";
    page += body + "\n</body>\n</html>\n";
    return page;
}

std::string EnglishDictPagePath(const PathTable& paths) { return paths.Get(PathId::TempFolder) + "dictword.html"; }

bool BuildEnglishDictPage(const PathTable& paths, std::string_view word) {
    auto entry = FindEnglishEntry(paths, word);
    // Returning before the file is opened leaves any earlier dictword.html untouched when the word
    // is missing.
    if (!entry) return false;
    const std::string path = EnglishDictPagePath(paths);
    std::error_code ec;
    std::filesystem::create_directories(paths.Get(PathId::TempFolder), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << EnglishDictPage(entry->detail);
    // A failed directory creation is not reported on its own; it shows up as a failed write here.
    return static_cast<bool>(out.flush());
}

}  // namespace szt
