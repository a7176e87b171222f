/*
 * Reads and writes the text library kept in two SQLite stores: a built-in one and a user one that
 * may not exist yet. Keys are handled as GBK and converted to UTF-8 at the store boundary, and
 * every value goes in as a bound parameter. Each method opens its own Database on the store its
 * path selects, runs its queries, and closes it on return. Failures come back as an empty
 * optional, with the path and reason put in *error when error is not null. Search keeps the
 * built-in keys in builtInKeys_ after its first successful read.
 */
#include "store/TextLibrary.h"

#include <algorithm>
#include <filesystem>

#include "store/Database.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Built-in keys beginning with these bytes are left out of Search.
constexpr std::string_view kOutlinePrefix = "\xB4\xF3\xB8\xD9\xD2\xAA\xC7\xF3\xBB\xE1\xD0\xB4\xBA\xBA\xD7\xD6";  // 大纲要求会写汉字

// A null error pointer drops the reason.
void Tell(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

std::unique_ptr<Database> OpenStore(const std::string& path, OpenMode mode, std::string* error) {
    std::string reason;
    auto db = Database::Open(path, mode, &reason);
    if (!db) Tell(error, path + ": " + reason);
    return db;
}

/// Column 0 of every row of `sql` as GBK; none with SQLite's reason when it fails.
std::optional<std::vector<std::string>> Column(Database& db, const std::string& path, std::string_view sql,
                                               const std::vector<std::string>& params, std::string* error) {
    std::vector<std::string> values;
    if (!db.ForEachRow(sql, params, [&](const RowView& row) { values.push_back(Utf8ToGbk(row.Text(0))); })) {
        Tell(error, path + ": " + db.LastError());
        return std::nullopt;
    }
    return values;
}

/// The user store's keys; a store that does not exist yet holds none.
std::optional<std::vector<std::string>> UserStoreKeys(const std::string& path, std::string_view sql,
                                                      std::string* error) {
    // A missing user store is reported as empty without opening it.
    if (!std::filesystem::exists(path)) return std::vector<std::string>{};
    auto db = OpenStore(path, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    return Column(*db, path, sql, {}, error);
}

// A path equal to the root alone also counts as a user path.
bool IsUserPath(std::string_view path) { return path.substr(0, kUserLibraryRoot.size()) == kUserLibraryRoot; }

/// The UTF-8 keys that lie below `path`: from path + "+" up to, not including, path + ",".
/// "+" and "," are neighbours in byte order, so the range holds exactly the keys that
/// continue `path` with "+", and no key that merely shares its first characters.
std::vector<std::string> BelowRange(std::string_view gbkPath) {
    // Gives the three parameters ?1 = key, ?2 = key+"+" and ?3 = key+",". For "A", the key "A+B"
    // lies in the range, while "AB" lies above it because 'B' sorts after ','.
    const std::string key = GbkToUtf8(gbkPath);
    return {key, key + "+", key + ","};
}

}  // namespace

// Splits only at ' '. The loop runs while from ≤ size, so a trailing blank yields one empty piece,
// which is dropped. For example "春  天 春" gives {春, 天}.
std::vector<std::string> SplitKeywords(std::string_view text) {
    std::vector<std::string> words;
    size_t from = 0;
    while (from <= text.size()) {
        size_t end = text.find(' ', from);
        if (end == std::string_view::npos) end = text.size();
        std::string word = Trim(text.substr(from, end - from));
        if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
        from = end + 1;
    }
    return words;
}

std::optional<std::vector<std::string>> TextLibrary::Roots(std::string* error) const {
    const std::string& path = paths_.Get(PathId::MainTextLibrary);
    auto db = OpenStore(path, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    // Each root is the part before the first '+', searched from index 1, so a key with a leading
    // '+' never gives an empty name. Keys without '+' are skipped.
    auto keys = Column(*db, path, "select strkeyword from tablename;", {}, error);
    if (!keys) return std::nullopt;
    // Seeding with the user root means no built-in key can add it a second time.
    std::vector<std::string> found{std::string(kUserLibraryRoot)};
    for (const auto& k : *keys) {
        const size_t plus = k.find('+', 1);
        if (plus == std::string::npos) continue;
        std::string name = k.substr(0, plus);
        if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(std::move(name));
    }
    std::vector<std::string> roots{found.front()};
    // Walks found backwards from its last entry down to index 1, so the user root at index 0 stays
    // first. One fixed name is skipped.
    for (size_t i = found.size(); i-- > 1;)
        if (found[i] != "\xD3\xC3\xBB\xA7\xCA\xFD\xBE\xDD") roots.push_back(found[i]);  // 用户数据 is not a library folder
    return roots;
}

std::optional<std::vector<LibraryChild>> TextLibrary::Children(std::string_view path, std::string* error) const {
    const bool user = IsUserPath(path);
    const std::string& store = paths_.Get(user ? PathId::UserTextLibrary : PathId::MainTextLibrary);
    // Only the keys below the folder are read, by a range over the key.
    const std::string sql = std::string("select strkeyword from tablename where strkeyword >= ?2 and strkeyword < ?3") +
                            (user ? ";" : " order by displayno;");
    if (user && !std::filesystem::exists(store)) return std::vector<LibraryChild>{};
    auto db = OpenStore(store, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    auto keys = Column(*db, store, sql, BelowRange(path), error);
    if (!keys) return std::nullopt;
    std::vector<LibraryChild> children;
    const std::string prefix = std::string(path) + "+";
    for (const auto& k : *keys) {
        // For "A" the keys "A+B+C" and "A+D" give {B, folder} and {D, text}. The first key seen
        // for a name decides whether it is a folder.
        if (k.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = k.substr(prefix.size());
        const size_t plus = rest.find('+');
        LibraryChild child{plus == std::string::npos ? rest : rest.substr(0, plus), plus != std::string::npos};
        // Keys like "A++x" give an empty name and are skipped.
        if (child.name.empty()) continue;
        auto same = std::find_if(children.begin(), children.end(),
                                 [&](const LibraryChild& c) { return c.name == child.name; });
        if (same == children.end()) children.push_back(std::move(child));
    }
    return children;
}

std::optional<std::string> TextLibrary::Content(std::string_view path, std::string* error) const {
    const std::string& store = paths_.Get(IsUserPath(path) ? PathId::UserTextLibrary : PathId::MainTextLibrary);
    if (IsUserPath(path) && !std::filesystem::exists(store)) return std::string();
    auto db = OpenStore(store, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    auto rows = Column(*db, store, "select strcontent from tablename where strkeyword = ?;", {GbkToUtf8(path)}, error);
    if (!rows) return std::nullopt;
    // Only the first row counts, and it is trimmed and in GBK; ExactContent gives the raw UTF-8
    // instead.
    return rows->empty() ? std::string() : Trim(rows->front());
}

// Splits at '+', trims each part and drops empty ones, and drops the root when it is the first
// part. For example " a + + b " gives root+"+a+b", and "+" alone gives "".
std::string TextLibrary::UserKey(std::string_view title) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= title.size()) {
        size_t end = title.find('+', from);
        if (end == std::string_view::npos) end = title.size();
        std::string part = Trim(title.substr(from, end - from));
        // A title that already names the user library is not put below it a second time.
        if (!part.empty() && !(parts.empty() && part == kUserLibraryRoot)) parts.push_back(std::move(part));
        from = end + 1;
    }
    if (parts.empty()) return {};
    std::string key(kUserLibraryRoot);
    for (const auto& p : parts) key += "+" + p;
    return key;
}

// Tabs are removed before trimming, so "  a\t b \n\n c" gives "a b\nc\n". Text with no non-blank
// line gives "".
std::string TextLibrary::SavedText(std::string_view text) {
    std::string saved;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(from, end - from));
        line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
        line = Trim(line);
        if (!line.empty()) saved += line + "\n";
        from = end + 1;
    }
    return saved;
}

bool TextLibrary::StoreExact(std::string_view gbkKey, std::string_view utf8Text, std::string* error) const {
    // The key must already be its own UserKey form. root+"+ a" is refused because trimming would
    // change it.
    if (!IsUserPath(gbkKey) || UserKey(gbkKey) != gbkKey) {
        Tell(error, "not a key of the user library");
        return false;
    }
    const std::string& store = paths_.Get(PathId::UserTextLibrary);
    auto db = OpenStore(store, OpenMode::ReadWriteCreate, error);
    if (!db) return false;
    // A store made here gets the table the installed one has; an installed one keeps its own.
    db->Execute("create table if not exists tablename(strkeyword text primary key, strcontent text);");
    // The old text goes only when the new one is in: one transaction, undone on failure.
    const std::string key = GbkToUtf8(gbkKey);
    // begin immediate takes the write lock before anything changes. The error is recorded before
    // the rollback, so it names the step that failed, and the old text survives any failure.
    if (!db->Execute("begin immediate;") || !db->Execute("delete from tablename where strkeyword = ?;", {key}) ||
        !db->Execute("insert into tablename(strkeyword, strcontent) values(?, ?);", {key, std::string(utf8Text)}) ||
        !db->Execute("commit;")) {
        Tell(error, store + ": " + db->LastError());
        db->Execute("rollback;");
        return false;
    }
    return true;
}

LibrarySave TextLibrary::Save(std::string_view title, std::string_view text, std::string* key,
                              std::string* error) const {
    // The key is handed back even when the save then fails, so a caller can show what it would
    // have been.
    const std::string k = UserKey(title);
    if (key) *key = k;
    if (k.empty()) return LibrarySave::EmptyTitle;
    const std::string content = SavedText(text);
    if (content.empty()) return LibrarySave::EmptyText;
    return StoreExact(k, GbkToUtf8(content), error) ? LibrarySave::Saved : LibrarySave::Failed;
}

// Unlike Content, a missing user store gives an empty optional with no reason, and the first row
// comes back untrimmed in UTF-8.
std::optional<std::string> TextLibrary::ExactContent(std::string_view path, std::string* error) const {
    const std::string& store = paths_.Get(IsUserPath(path) ? PathId::UserTextLibrary : PathId::MainTextLibrary);
    if (IsUserPath(path) && !std::filesystem::exists(store)) return std::nullopt;
    auto db = OpenStore(store, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    std::optional<std::string> text;
    if (!db->ForEachRow("select strcontent from tablename where strkeyword = ?;", {GbkToUtf8(path)},
                        [&](const RowView& row) {
                            if (!text) text = std::string(row.Text(0));
                        })) {
        Tell(error, store + ": " + db->LastError());
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::string>> TextLibrary::KeysBelow(std::string_view path, std::string* error) const {
    const bool user = IsUserPath(path);
    const std::string& store = paths_.Get(user ? PathId::UserTextLibrary : PathId::MainTextLibrary);
    if (user && !std::filesystem::exists(store)) return std::vector<std::string>{};
    auto db = OpenStore(store, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    // The range leaves out `path` itself; the keys come back converted to GBK.
    return Column(*db, store,
                  std::string("select strkeyword from tablename where strkeyword >= ?2 and strkeyword < ?3") +
                      (user ? ";" : " order by displayno;"),
                  BelowRange(path), error);
}

std::optional<int> TextLibrary::Delete(std::string_view path, std::string* error) const {
    const std::string& store = paths_.Get(PathId::UserTextLibrary);
    // Blank paths and built-in paths are refused. The bare root passes, and then every user entry
    // below it is deleted.
    if (!IsUserPath(path) || Trim(path).empty()) {
        Tell(error, "only texts of the user library can be deleted");
        return std::nullopt;
    }
    if (!std::filesystem::exists(store)) return 0;
    auto db = OpenStore(store, OpenMode::ReadWrite, error);
    if (!db) return std::nullopt;
    // The number deleted is the row count before minus the count after. Row 1, column 0 is the
    // single data cell, cells[1], since row 0 holds the header.
    auto before = db->QueryTable("select count(*) from tablename;");
    if (!before ||
        !db->Execute("delete from tablename where strkeyword = ?1 or (strkeyword >= ?2 and strkeyword < ?3);",
                     BelowRange(path))) {
        Tell(error, store + ": " + db->LastError());
        return std::nullopt;
    }
    auto after = db->QueryTable("select count(*) from tablename;");
    if (!after) return std::nullopt;
    return std::stoi(before->Cell(1, 0)) - std::stoi(after->Cell(1, 0));
}

std::optional<std::vector<std::string>> TextLibrary::UserKeys(std::string* error) const {
    auto keys = UserStoreKeys(paths_.Get(PathId::UserTextLibrary), "select strkeyword from tablename;", error);
    if (keys)
        for (auto& k : *keys) k = Trim(k);
    return keys;
}

std::optional<std::vector<LibraryMatch>> TextLibrary::Search(const std::vector<std::string>& keywords,
                                                             std::string* error) const {
    // User keys are read again on every call. The built-in keys are read once into the mutable
    // cache, which lets this const method fill it. A failed read leaves the cache unset, so the
    // next call tries again.
    auto user = UserKeys(error);
    if (!user) return std::nullopt;
    if (!builtInKeys_) {
        const std::string& store = paths_.Get(PathId::MainTextLibrary);
        auto db = OpenStore(store, OpenMode::ReadWrite, error);
        std::optional<std::vector<std::string>> keys;
        if (db) keys = Column(*db, store, "select strkeyword from tablename;", {}, error);
        if (!keys) return std::nullopt;
        builtInKeys_.emplace();
        for (auto& k : *keys)
            if (k.compare(0, kOutlinePrefix.size(), kOutlinePrefix) != 0) builtInKeys_->push_back(Trim(k));
    }
    std::vector<LibraryMatch> matches;
    // A key must contain every keyword. A key without '+' fills root, name and key with the whole
    // key.
    auto consider = [&](const std::string& key) {
        for (const auto& w : keywords)
            if (!Contains(key, w)) return;
        const size_t plus = key.find('+');
        if (plus == std::string::npos)
            matches.push_back({key, key, key});
        else
            matches.push_back({key.substr(0, plus), key.substr(plus + 1), key});
    };
    // Checked only after both key lists have loaded, so an unreadable store is still reported for
    // an empty keyword list.
    if (keywords.empty()) return matches;
    for (const auto& k : *user) consider(k);
    for (const auto& k : *builtInKeys_) consider(k);
    return matches;
}

}  // namespace szt
