/*
 * Looks up one key in the dialogue database's table and turns the stored text into a list of
 * sentences, one per line.
 */
#include "media/DialogueDatabase.h"

#include <algorithm>

#include "store/Database.h"
#include "text/Trim.h"

namespace szt {

std::optional<std::vector<std::string>> ReadNextSentences(const std::string& path, const std::string& key,
                                                          std::string* error) {
    std::unique_ptr<Database> db = Database::Open(path, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    // The key comes from what the recogniser heard: it is bound, never written into the query.
    std::optional<ResultGrid> grid = db->QueryTable("select strnextsen from tablename where strkeyword = ?;", {key});
    if (!grid) {
        if (error) *error = db->LastError();
        return std::nullopt;
    }
    // With no row the text stays empty, so a missing key yields an empty list rather than nullopt.
    std::string text = grid->rows >= 1 ? grid->Cell(1, 0) : std::string();
    std::replace(text.begin(), text.end(), '*', '\'');
    std::vector<std::string> sentences;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = Trim(std::string_view(text).substr(start, end - start));
        if (piece.size() > 1) sentences.push_back(std::move(piece));
        start = end + 1;
    }
    return sentences;
}

}  // namespace szt
