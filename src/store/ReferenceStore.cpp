/*
 * Reads images, animations, phrases, teaching levels and audio keys out of the SQLite reference
 * stores named by a PathTable. Every public operation takes mutex_ before touching a store, so the
 * private WriteBlob and LevelLocked run only under that lock. Blob operations go through
 * WriteBlob(PathId), which opens a store per call or, while a Batch keeps batches_ above zero,
 * reuses the connection kept in kept_. Blob and audio lookups convert the callers' GBK keys to
 * UTF-8 for the stores, and the image keys come back converted to GBK. Values are bound as
 * parameters, except the level bound, which is written into the query text.
 */
#include "store/ReferenceStore.h"

#include <cstdio>
#include <filesystem>

#include "store/Database.h"
#include "store/ImageKind.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

// The blob query has always been formatted into a 200-byte buffer; keys too long for it
// (more than 153 UTF-8 bytes) find nothing.
constexpr std::string_view kBlobQuery = "select * from tablename where strkeyword = '%s';";
constexpr size_t kBlobQueryCapacity = 200;

// The queries keep their table texts; the quoted placeholder becomes a bound parameter.
std::string Bound(std::string_view sqlTemplate, std::string_view quotedPlaceholder) {
    return SubstitutePlaceholder(std::string(sqlTemplate), quotedPlaceholder, "?");
}

}  // namespace

ReferenceStore::ReferenceStore(const PathTable& paths) : paths_(paths) {}

ReferenceStore::~ReferenceStore() = default;

// Batches nest: only the count changes here, and WriteBlob opens each store lazily on its first
// use.
ReferenceStore::Batch::Batch(ReferenceStore& store) : store_(store) {
    std::lock_guard lock(store_.mutex_);
    ++store_.batches_;
}

ReferenceStore::Batch::~Batch() {
    std::lock_guard lock(store_.mutex_);
    // Only the last batch to end clears kept_, destroying every kept Database at once.
    if (--store_.batches_ == 0) store_.kept_.clear();
}

bool ReferenceStore::WriteBlob(PathId store, std::string_view key, const std::string& outputPath) {
    // Callers hold mutex_, so batches_ cannot change during the call; without a batch, the store
    // is opened for this one blob and released when db leaves scope.
    if (batches_ == 0) {
        auto db = Database::Open(paths_.Get(store), OpenMode::ReadWrite);
        return db && WriteBlob(*db, key, outputPath);
    }
    // operator[] creates an empty entry on first use; a store that failed to open stays null and
    // is tried again on the next call within the batch.
    std::unique_ptr<Database>& kept = kept_[store];
    if (!kept) kept = Database::Open(paths_.Get(store), OpenMode::ReadWrite);
    return kept && WriteBlob(*kept, key, outputPath);
}

bool ReferenceStore::WriteBlob(Database& db, std::string_view key, const std::string& outputPath) {
    std::string utf8Key = GbkToUtf8(key);
    // The 46 fixed bytes (the template less its %s), the key and a terminator must fit in 200: a
    // 153-byte key gives exactly 200 and is looked up, while a 154-byte key gives 201 and finds
    // nothing.
    if (kBlobQuery.size() - 2 + utf8Key.size() + 1 > kBlobQueryCapacity) return false;
    bool written = false;
    db.ForEachBlob(Bound(kBlobQuery, "'%s'"), {utf8Key}, [&](const void* data, size_t size) {
        // Each matching row reopens the file with "wb", which truncates it, so with several rows
        // for a key the last one written remains; written becomes true once any row was written
        // and closed without error.
        std::FILE* f = std::fopen(outputPath.c_str(), "wb");
        if (!f) return;
        // An empty blob counts as written and leaves an empty file.
        bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
        ok = std::fclose(f) == 0 && ok;
        written = written || ok;
    });
    return written;
}

bool ReferenceStore::ExtractPngImage(std::string_view key, const std::string& outputPath, int imageKind) {
    std::string k = Trim(key);
    // A blank key returns before anything is removed, so an older file at outputPath survives.
    if (k.empty()) return false;
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // The removal comes before the store lookup, so an unknown kind also leaves no file; a removal
    // error, such as an absent file, is ignored through ec.
    std::filesystem::remove(outputPath, ec);
    auto store = ImageStoreOfKind(imageKind);
    if (!store) return false;
    return WriteBlob(*store, k, outputPath);
}

void ReferenceStore::ExtractPngImages(std::vector<ImageRequest>& requests, int imageKind) {
    std::lock_guard lock(mutex_);
    auto store = ImageStoreOfKind(imageKind);
    // One connection serves the whole list; it is opened only when the first request that needs it
    // arrives and is closed on return, without using the batch map.
    std::unique_ptr<Database> db;
    for (ImageRequest& r : requests) {
        // Written requests are skipped, so passing the same list again tries only the rest.
        if (r.written) continue;
        std::string k = Trim(r.key);
        if (k.empty()) continue;
        std::error_code ec;
        std::filesystem::remove(r.outputPath, ec);
        if (!store) continue;
        if (!db) db = Database::Open(paths_.Get(*store), OpenMode::ReadWrite);
        // When the store cannot be opened the method stops: this request's output is already
        // removed, and the later requests are neither removed nor marked.
        if (!db) return;
        r.written = WriteBlob(*db, k, r.outputPath);
    }
}

std::vector<std::string> ReferenceStore::ImageKeys(int imageKind) {
    std::vector<std::string> keys;
    auto store = ImageStoreOfKind(imageKind);
    if (!store) return keys;
    std::lock_guard lock(mutex_);
    auto db = Database::Open(paths_.Get(*store), OpenMode::ReadWrite);
    if (!db) return keys;
    auto grid = db->QueryTable("select strkeyword from tablename;");
    if (!grid) return keys;
    // Row 0 of the grid holds the column names, so data rows start at 1.
    for (int r = 1; r <= grid->rows; ++r) keys.push_back(Utf8ToGbk(Trim(grid->Cell(r, 0))));
    return keys;
}

bool ReferenceStore::ExtractStrokeImage(std::string_view key, const std::string& outputPath) {
    std::string k = Trim(key);
    if (k.empty()) return false;
    std::lock_guard lock(mutex_);
    // Unlike ExtractPngImage, no output is removed first.
    return WriteBlob(PathId::StrokeImageStore, k, outputPath);
}

bool ReferenceStore::WriteCharacterGif(std::string_view key) {
    std::string k = Trim(key);
    if (k.empty()) return false;
    std::lock_guard lock(mutex_);
    // The output is always the TempGif path, so each successful call replaces the previous
    // animation.
    return WriteBlob(PathId::GifStore, k, paths_.Get(PathId::TempGif));
}

PhraseEntry ReferenceStore::LookupPhrase(std::string_view word) {
    PhraseEntry entry;
    std::string w = Trim(word);
    std::lock_guard lock(mutex_);
    auto db = Database::Open(paths_.Get(PathId::PhraseStore), OpenMode::ReadWrite);
    if (!db) return entry;
    // The word is bound as it is, without the GBK-to-UTF-8 conversion the blob keys get.
    auto grid = db->QueryTable(Bound("select * from tablename where strkeyword = 'tmpstrkeyword' ;", "'tmpstrkeyword'"),
                               {w});
    if (!grid || grid->rows < 1 || grid->columns < 3) return entry;
    // Only the first matching row is read; columns 1 and 2 are taken by position as the pinyin and
    // the explanation.
    entry.PhrasePinyin = Trim(grid->Cell(1, 1));
    entry.PhraseExplanation = Trim(grid->Cell(1, 2));
    ReplaceAll(entry.PhraseExplanation, Utf8ToGbk("～"), w);
    // rfind from position 0 tests only for a prefix, so any explanation that starts with that text
    // is cleared, not just an exact match.
    if (entry.PhraseExplanation.rfind(Utf8ToGbk("暂无解释"), 0) == 0) entry.PhraseExplanation.clear();
    return entry;
}

// Runs under the caller's lock; both public level methods take mutex_ first. A level stored as
// non-numeric text reads as 0 through atoi.
int ReferenceStore::LevelLocked(std::string_view character) {
    auto db = Database::Open(paths_.Get(PathId::LevelStore), OpenMode::ReadWrite);
    if (!db) return 0;
    auto grid = db->QueryTable(
        Bound("select ilevel from tablename where strkeyword = 'tmpstrkeyword';", "'tmpstrkeyword'"),
        {std::string(character)});
    if (!grid || grid->rows < 1) return 0;
    return std::atoi(grid->Cell(1, 0).c_str());
}

int ReferenceStore::GetCharacterLevel(std::string_view character) {
    std::lock_guard lock(mutex_);
    return LevelLocked(character);
}

std::vector<std::string> ReferenceStore::GetCharactersUpToLevel(std::string_view character) {
    std::lock_guard lock(mutex_);
    // The level is read before the existence check; a missing store already yields 0 from
    // LevelLocked.
    int level = LevelLocked(character);
    std::vector<std::string> known;
    // Opening with create has always been this operation's mode; an absent store would be
    // created empty, so look before opening and leave the program folder untouched.
    if (!std::filesystem::exists(paths_.Get(PathId::LevelStore))) return known;
    auto db = Database::Open(paths_.Get(PathId::LevelStore), OpenMode::ReadWriteCreate);
    if (!db) return known;
    std::string sql = SubstitutePlaceholder("select strkeyword from tablename where ilevel < tmpilevel;", "tmpilevel",
                                            std::to_string(level + 1));
    auto grid = db->QueryTable(sql);
    if (!grid) return known;
    for (int r = 1; r <= grid->rows; ++r) {
        std::string k = Trim(grid->Cell(r, 0));
        // Keys that are blank after trimming are dropped.
        if (!k.empty()) known.push_back(std::move(k));
    }
    return known;
}

std::vector<std::string> ReferenceStore::FindAudioKeys(std::string_view request, int readTimes) {
    std::string text(request);
    std::string x = text, y;
    size_t open = text.find('(');
    // A '(' at position 0 is not taken as a split, so the whole request becomes X. Otherwise
    // "ab(cd)" gives x "ab" (trimmed text before the first '(') and y "cd" (the rest, with every
    // parenthesis removed, then trimmed).
    if (open != std::string::npos && open > 0) {
        x = Trim(text.substr(0, open));
        y = text.substr(open);
        std::erase(y, '(');
        std::erase(y, ')');
        y = Trim(y);
    }
    std::vector<std::string> keys;
    std::lock_guard lock(mutex_);
    auto db = Database::Open(paths_.Get(PathId::AudioStore), OpenMode::ReadWrite);
    if (!db) return keys;
    // x, bound as UTF-8, may match anywhere in strhanzi, and rows come with the shortest spoken
    // text first by ihanzilen.
    auto grid = db->QueryTable(
        "select strkeyword from tablename where strhanzi like '%' || ? || '%' order by ihanzilen asc;",
        {GbkToUtf8(x)});
    if (!grid) return keys;
    for (int r = 1; r <= grid->rows; ++r) {
        std::string k = Trim(grid->Cell(r, 0));
        if (k.empty()) continue;
        std::string gbkKey = Utf8ToGbk(k);
        if (y.empty()) {
            keys.push_back(gbkKey);
        } else {
            // With Y given, a key is kept when Y occurs after its start; when Y first occurs at
            // position 0, the key is kept only if Y occurs again from the second GBK character
            // onward.
            size_t at = Find(gbkKey, y);
            if (at != npos && at != 0) keys.push_back(gbkKey);
            else if (at == 0 && Find(gbkKey, y, GbkCharLength(gbkKey, 0)) != npos) keys.push_back(gbkKey);
        }
        // For example, readTimes 2 ends the loop when the third key is kept.
        if (static_cast<int>(keys.size()) > readTimes) break;
    }
    return keys;
}

}  // namespace szt
