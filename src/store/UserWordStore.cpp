/*
 * Keeps two one-column SQLite word lists on disk, the unknown-word book and the studied words,
 * each found through its PathTable entry and opened anew on every call. Words arrive in GBK, are
 * trimmed and converted to UTF-8, bound as query parameters, and converted back to GBK when
 * listed. Writes that may create a file open with create and run the table's create statement
 * first; reads and deletes check that the file exists and open without create, so they leave no
 * empty store behind. Saving an unknown word writes the studied list first and then the book.
 */
#include "store/UserWordStore.h"

#include <algorithm>
#include <filesystem>

#include "store/Database.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// The create statements of the two stores; a table that exists already makes them fail,
// which is expected and ignored.
constexpr std::string_view kCreateUnknown = "create table tablename(strkeyword varchar(100) primary key );";
// The two tables differ only in the declared width of the key.
constexpr std::string_view kCreateStudied = "create table tablename( strkeyword varchar(200) primary key );";

// Counts the rows holding exactly this key; none when the query fails or does not give exactly one
// row. Data rows in a grid start at index 1, as Keys also reads them.
std::optional<int> CountOf(Database& db, const std::string& key) {
    auto grid = db.QueryTable("select count(*) from tablename where strkeyword = ?;", {key});
    if (!grid || grid->rows != 1) return std::nullopt;
    return std::stoi(grid->Cell(1, 0));
}

bool IsStored(Database& db, const std::string& key) {
    auto grid = CountOf(db, key);
    return grid && *grid > 0;
}

// A word that is empty after trimming returns Unchanged before the store is opened, so no file is
// made for it. The create statement runs on every call. For example, a second save of 春天 has its
// insert refused by the primary key, the count then finds the row, and the result is Unchanged.
UserStoreResult Insert(const std::string& path, std::string_view create, std::string_view gbkWord) {
    const std::string key = GbkToUtf8(Trim(gbkWord));
    if (key.empty()) return UserStoreResult::Unchanged;
    auto db = Database::Open(path, OpenMode::ReadWriteCreate);
    if (!db) return UserStoreResult::Failed;
    db->Execute(create);
    if (db->Execute("insert into tablename values( ? );", {key})) return UserStoreResult::Done;
    // A duplicate key is the usual reason; anything else (not a database, read-only) fails.
    return IsStored(*db, key) ? UserStoreResult::Unchanged : UserStoreResult::Failed;
}

// Opens without create, so listing a store that was never written leaves no file behind.
std::optional<std::vector<std::string>> Keys(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::vector<std::string>{};
    auto db = Database::Open(path, OpenMode::ReadWrite);
    if (!db) return std::nullopt;
    auto grid = db->QueryTable("select strkeyword from tablename;");
    if (!grid) {
        // A readable database without the table yet holds no words.
        if (db->QueryTable("select count(*) from sqlite_master;")) return std::vector<std::string>{};
        return std::nullopt;
    }
    std::vector<std::string> keys;
    // Rows come back in the table's own order and are converted back to GBK one by one.
    for (int r = 1; r <= grid->rows; ++r) keys.push_back(Utf8ToGbk(grid->Cell(r, 0)));
    return keys;
}

}  // namespace

// Writes to the studied list only; a word that is already studied gives Unchanged.
UserStoreResult UserWordStore::RecordStudied(std::string_view gbkWord) {
    return Insert(paths_.Get(PathId::UserDoneChars), kCreateStudied, gbkWord);
}

UserStoreResult UserWordStore::SaveUnknownWord(std::string_view gbkWord) {
    // A blank word touches neither store.
    if (Trim(gbkWord).empty()) return UserStoreResult::Unchanged;
    // Both inserts always run. A failed studied list gives Failed even when the book took the
    // word; otherwise the book's result decides, so a word already studied but new to the book
    // gives Done.
    UserStoreResult studied = RecordStudied(gbkWord);
    UserStoreResult unknown = AddUnknownWord(gbkWord);
    return studied == UserStoreResult::Failed ? UserStoreResult::Failed : unknown;
}

UserStoreResult UserWordStore::AddUnknownWord(std::string_view gbkWord) {
    return Insert(paths_.Get(PathId::UserUnknownWords), kCreateUnknown, gbkWord);
}

UserStoreResult UserWordStore::DeleteUnknownWord(std::string_view gbkWord) {
    // The key is trimmed and converted just as Insert does it, so a word deletes the row that its
    // save made.
    const std::string key = GbkToUtf8(Trim(gbkWord));
    if (key.empty()) return UserStoreResult::Unchanged;
    const std::string& path = paths_.Get(PathId::UserUnknownWords);
    // Nothing was ever saved: nothing to delete, and no empty store is left behind.
    if (!std::filesystem::exists(path)) return UserStoreResult::Unchanged;
    auto db = Database::Open(path, OpenMode::ReadWrite);
    if (!db) return UserStoreResult::Failed;
    // A store without its table yet holds nothing; the create statement makes that plain.
    db->Execute(kCreateUnknown);
    // Counting first tells a key that is not stored (Unchanged) apart from a store that cannot be
    // read (Failed), since a delete that matches no rows still succeeds.
    auto before = CountOf(*db, key);
    if (!before) return UserStoreResult::Failed;
    if (*before == 0) return UserStoreResult::Unchanged;
    if (!db->Execute("delete from tablename where strkeyword = ?;", {key})) return UserStoreResult::Failed;
    return UserStoreResult::Done;
}

std::optional<std::vector<std::string>> UserWordStore::UnknownWords() const {
    return Keys(paths_.Get(PathId::UserUnknownWords));
}

std::optional<std::vector<std::string>> UserWordStore::StudiedWords() const {
    return Keys(paths_.Get(PathId::UserDoneChars));
}

std::optional<std::vector<std::string>> UserWordStore::UnknownWordsSorted() const {
    auto keys = UnknownWords();
    if (!keys) return keys;
    // The store's order by key: UTF-8 byte order, which is code-point order.
    std::sort(keys->begin(), keys->end(),
              [](const std::string& a, const std::string& b) { return GbkToUtf8(a) < GbkToUtf8(b); });
    return keys;
}

bool UserWordStore::ClearUnknownWords() {
    const std::string& path = paths_.Get(PathId::UserUnknownWords);
    // A book that was never written counts as cleared, and no file is created.
    if (!std::filesystem::exists(path)) return true;
    auto db = Database::Open(path, OpenMode::ReadWrite);
    if (!db) return false;
    // The table is created first so the delete succeeds on a store that does not have it yet.
    db->Execute(kCreateUnknown);
    return db->Execute("delete from tablename;");
}

std::optional<std::string> UserWordStore::UnknownWordNote(std::string_view gbkKey) const {
    const std::string& path = paths_.Get(PathId::UserUnknownWords);
    if (!std::filesystem::exists(path)) return std::nullopt;
    auto db = Database::Open(path, OpenMode::ReadWrite);
    if (!db) return std::nullopt;
    auto grid = db->QueryTable("select * from tablename where strkeyword = ?;", {GbkToUtf8(Trim(gbkKey))});
    if (!grid || grid->rows < 1) return std::nullopt;
    // A row that has only the key column gives an empty note, not none.
    return grid->columns > 1 ? Utf8ToGbk(grid->Cell(1, 1)) : std::string();
}

std::optional<size_t> UserWordStore::ImportUnknownWords(const std::vector<std::string>& gbkEntries,
                                                        const std::function<void(size_t index)>& progress) {
    // Opens with create, so an import can make the store.
    auto db = Database::Open(paths_.Get(PathId::UserUnknownWords), OpenMode::ReadWriteCreate);
    if (!db) return std::nullopt;
    db->Execute(kCreateUnknown);
    // One transaction: a list of thousands goes in at once instead of a sync per word.
    const bool batched = db->Execute("begin;");
    size_t added = 0;
    for (size_t i = 0; i < gbkEntries.size(); ++i) {
        // Progress is reported for every index, including entries that are then skipped as empty.
        if (progress) progress(i);
        const std::string key = GbkToUtf8(Trim(gbkEntries[i]));
        if (key.empty()) continue;
        // A failed insert, such as a key that is already stored, is not counted and does not stop
        // the import.
        if (db->Execute("insert into tablename values( ? );", {key})) ++added;
    }
    // A failed commit returns none, whatever count was reached.
    if (batched && !db->Execute("commit;")) return std::nullopt;
    return added;
}

}  // namespace szt
