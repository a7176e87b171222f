#include "store/ReferenceLists.h"

#include "store/Database.h"
#include "store/LineList.h"

namespace szt {
namespace {

bool LoadPhrases(const PathTable& paths, ReferenceLists& lists) {
    lists.PhraseWords.clear();
    lists.PhrasePinyins.clear();
    lists.PhraseNotes.clear();
    bool ok = false;
    if (auto db = Database::Open(paths.Get(PathId::PhraseStore), OpenMode::ReadWrite)) {
        if (auto grid = db->QueryTable("select * from tablename order by ilength  desc;"); grid && grid->columns >= 3) {
            ok = true;
            lists.PhraseWords.reserve(static_cast<size_t>(grid->rows));
            lists.PhrasePinyins.reserve(static_cast<size_t>(grid->rows));
            lists.PhraseNotes.reserve(static_cast<size_t>(grid->rows));
            for (int r = 1; r <= grid->rows; ++r) {
                lists.PhraseWords.push_back(grid->Cell(r, 0));
                std::string pinyin = grid->Cell(r, 1);
                std::erase(pinyin, '[');
                std::erase(pinyin, ']');
                lists.PhrasePinyins.push_back(std::move(pinyin));
                lists.PhraseNotes.push_back(grid->Cell(r, 2));
            }
        }
    }
    lists.Phrases.Build(lists.PhraseWords);
    return ok;
}

}  // namespace

LoadReport LoadReferenceLists(const PathTable& paths, ReferenceLists& lists) {
    LoadReport report;
    auto note = [&](bool ok, PathId id) {
        if (!ok) report.missing.emplace_back(PathTable::RelativePath(id));
    };
    note(LoadPhrases(paths, lists), PathId::PhraseStore);
    const std::pair<PathId, std::vector<std::string>*> lineLists[] = {
        {PathId::CharInfo, &lists.CharInfoLines},        {PathId::BasicWords, &lists.BasicWordPairs},
        {PathId::SelectedWords, &lists.WordSource},      {PathId::CharForm, &lists.CharForms},
        {PathId::CharRelation, &lists.CharRelations},    {PathId::Punctuation, &lists.PunctuationMarks},
        {PathId::ConfusablePinyin, &lists.ConfusablePinyins},
    };
    for (const auto& [id, list] : lineLists) note(LoadLineList(paths.Get(id), *list), id);
    return report;
}

}  // namespace szt
