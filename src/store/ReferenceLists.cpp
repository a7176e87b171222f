#include "store/ReferenceLists.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "store/Database.h"
#include "store/LineList.h"

namespace szt {
namespace {

std::string QuotedName(std::string_view name) {
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

/// The sort key of `ilength` as SQLite orders mixed values: NULL, then numbers, then text.
struct LengthKey {
    int typeClass = 0;
    double number = 0;
    std::string text;

    static LengthKey Of(const RowView& row, int column) {
        LengthKey k;
        switch (row.Type(column)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: k.typeClass = 1, k.number = row.Number(column); break;
            default: k.typeClass = 2, k.text = row.Text(column); break;
        }
        return k;
    }
    bool operator<(const LengthKey& o) const {
        if (typeClass != o.typeClass) return typeClass < o.typeClass;
        return typeClass == 1 ? number < o.number : text < o.text;
    }
};

/// Orders the words and pinyins longest first, ties in stored order, by their `ilength` keys.
template <class Key>
void PutLongestFirst(const std::vector<Key>& lengths, ReferenceLists& lists) {
    auto longerFirst = [&](size_t a, size_t b) { return lengths[b] < lengths[a]; };
    std::vector<size_t> order(lengths.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (std::is_sorted(order.begin(), order.end(), longerFirst)) return;
    std::stable_sort(order.begin(), order.end(), longerFirst);
    auto permute = [&](std::vector<std::string>& list) {
        std::vector<std::string> sorted;
        sorted.reserve(list.size());
        for (size_t i : order) sorted.push_back(std::move(list[i]));
        list.swap(sorted);
    };
    permute(lists.PhraseWords);
    permute(lists.PhrasePinyins);
}

/// The dictionary words, longest first. The rows are read in stored order and put longest
/// first here, ties kept in stored order as SQLite's sort keeps them: a sort inside SQLite
/// needs temporary space once the rows outgrow its cache, and a full temporary folder then
/// made the dictionary look missing. The data generator stores the words longest first, so
/// for the installed store the order is only checked.
bool LoadPhrases(const PathTable& paths, ReferenceLists& lists, std::string& error) {
    lists.PhraseWords.clear();
    lists.PhrasePinyins.clear();
    auto db = Database::Open(paths.Get(PathId::PhraseStore), OpenMode::ReadWrite, &error);
    bool ok = false;
    if (db) {
        // The words and pinyins are the first two columns, whatever their names; only those
        // and the length are read.
        auto header = db->QueryTable("select * from tablename limit 0;");
        if (!header) {
            error = db->LastError();
        } else if (header->columns < 3) {
            error = "the table has fewer than three columns";
        } else {
            const std::string sql = "select " + QuotedName(header->cells[0]) + ", " + QuotedName(header->cells[1]) +
                                    ", ilength from tablename;";
            // The lengths are whole numbers in every store the generator writes; the full sort
            // keys are kept only once a row holds something else.
            std::vector<double> numbers;
            std::vector<LengthKey> keys;
            // The largest row id is the row count of a table never deleted from, and costs no
            // scan; it only sizes the lists, so a wrong guess merely costs a reallocation.
            if (auto last = db->QueryTable("select max(rowid) from tablename;"); last && last->rows == 1) {
                const size_t rows = static_cast<size_t>(std::clamp(std::atoll(last->Cell(1, 0).c_str()), 0LL, 1LL << 22));
                lists.PhraseWords.reserve(rows);
                lists.PhrasePinyins.reserve(rows);
                numbers.reserve(rows);
            }
            ok = db->ForEachRow(sql, {}, [&](const RowView& row) {
                lists.PhraseWords.emplace_back(row.Text(0));
                std::string pinyin(row.Text(1));
                std::erase(pinyin, '[');
                std::erase(pinyin, ']');
                lists.PhrasePinyins.push_back(std::move(pinyin));
                const int type = row.Type(2);
                if (keys.empty() && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
                    numbers.push_back(row.Number(2));
                    return;
                }
                if (keys.empty()) {
                    keys.reserve(numbers.size() + 1);
                    for (double n : numbers) keys.push_back(LengthKey{1, n, {}});
                    numbers = {};
                }
                keys.push_back(LengthKey::Of(row, 2));
            });
            if (!ok) error = db->LastError();
            if (ok) {
                if (keys.empty()) PutLongestFirst(numbers, lists);
                else PutLongestFirst(keys, lists);
            }
        }
    }
    if (!ok) {
        lists.PhraseWords.clear();
        lists.PhrasePinyins.clear();
    }
    lists.Phrases.Build(lists.PhraseWords);
    return ok;
}

}  // namespace

LoadReport LoadReferenceLists(const PathTable& paths, ReferenceLists& lists, ListSelection which) {
    LoadReport report;
    // An absent file is missing; one that is there but cannot be read is said with its reason,
    // so a full disk or a damaged store is not taken for a missing one.
    auto note = [&](bool ok, PathId id, const std::string& error) {
        if (ok) return;
        std::error_code ec;
        if (!std::filesystem::exists(paths.Get(id), ec))
            report.missing.emplace_back(PathTable::RelativePath(id));
        else
            report.unreadable.push_back(
                UnreadableFile{std::string(PathTable::RelativePath(id)), error.empty() ? "cannot be read" : error});
    };
    std::string error;
    if (which.phrases) note(LoadPhrases(paths, lists, error), PathId::PhraseStore, error);
    const std::pair<PathId, std::vector<std::string>*> lineLists[] = {
        {PathId::CharInfo, &lists.CharInfoLines},        {PathId::BasicWords, &lists.BasicWordPairs},
        {PathId::SelectedWords, &lists.WordSource},      {PathId::CharForm, &lists.CharForms},
        {PathId::CharRelation, &lists.CharRelations},    {PathId::Punctuation, &lists.PunctuationMarks},
        {PathId::ConfusablePinyin, &lists.ConfusablePinyins},
    };
    for (const auto& [id, list] : lineLists) {
        error.clear();
        note(LoadLineList(paths.Get(id), *list, &error), id, error);
    }
    lists.Records.Build(lists.CharInfoLines);
    return report;
}

}  // namespace szt
