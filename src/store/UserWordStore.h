#pragma once
/// The two small per-user word stores: the unknown-word book (生词库, UserUnkownWord.data)
/// and the studied characters (UserDoneHanZi.data). Each is one SQLite table `tablename`
/// keyed by `strkeyword`, created on first use.
///
/// Words go in as bound parameters, never as SQL text, so a word with a quote is stored and
/// deleted exactly. Keys are kept as UTF-8, as every other store holds its text, so the text
/// library lists them readably.
///
///   UserWordStore words(paths);
///   words.SaveUnknownWord(gbk("春"));     // Done, and 春 is recorded as studied
///   words.SaveUnknownWord(gbk("春"));     // Unchanged: still one row
///   words.DeleteUnknownWord(gbk("夏"));   // Unchanged: nothing was stored
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/PathTable.h"

namespace szt {

enum class UserStoreResult {
    Done,       ///< the row was added or removed
    Unchanged,  ///< nothing to do: an empty word, a word already stored, a word not stored
    Failed,     ///< the store could not be opened, created or written
};

class UserWordStore {
public:
    explicit UserWordStore(const PathTable& paths) : paths_(paths) {}

    /// Trims the word; records it as studied, then adds it to the unknown-word book.
    /// Failed when either store failed.
    UserStoreResult SaveUnknownWord(std::string_view gbkWord);
    /// The unknown-word half of SaveUnknownWord alone.
    UserStoreResult AddUnknownWord(std::string_view gbkWord);
    UserStoreResult DeleteUnknownWord(std::string_view gbkWord);
    UserStoreResult RecordStudied(std::string_view gbkWord);

    /// The stored words (GBK) in row order; none when the store cannot be read. A store
    /// that does not exist yet is empty.
    std::optional<std::vector<std::string>> UnknownWords() const;
    std::optional<std::vector<std::string>> StudiedWords() const;

    /// The unknown-word book sorted by key; none when it cannot be read.
    std::optional<std::vector<std::string>> UnknownWordsSorted() const;
    /// Empties the unknown-word book; a book never written is empty already. False when the
    /// store cannot be opened or written.
    bool ClearUnknownWords();
    /// The note of an entry: its second column, empty when the book has only the key column.
    /// None when the entry is not stored or the store cannot be read.
    std::optional<std::string> UnknownWordNote(std::string_view gbkKey) const;
    /// Adds every entry (trimmed; empty ones skipped; entries already stored stay as they
    /// are), calling `progress` with the index of each entry before it goes in. The number
    /// added, or none when the store cannot be opened.
    std::optional<size_t> ImportUnknownWords(const std::vector<std::string>& gbkEntries,
                                             const std::function<void(size_t index)>& progress);

private:
    const PathTable& paths_;
};

}  // namespace szt
