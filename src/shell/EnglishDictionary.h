#pragma once
/// The local English dictionary (EngBaseDict.data, table oxford7): an entry found under the
/// word or one of its forms, and the page dictword.html written from it.
///
/// Stored entries keep the store's own escapes: a line break is the two characters "\n" and a
/// quote is "*"; headwords store their quotes as "*" too.
///
///   auto entry = FindEnglishEntry(paths, "Apples");   // the entry of "apple"
///   BuildEnglishDictPage(paths, "apples");             // true; AppData/temp/dictword.html
#include <optional>
#include <string>
#include <string_view>

#include "store/PathTable.h"

namespace szt {

struct EnglishEntry {
    std::string keyword;  ///< the form it was found under
    std::string detail;   ///< as stored (UTF-8, escaped)
};

/// None when the store cannot be read or no form of the word has an entry.
std::optional<EnglishEntry> FindEnglishEntry(const PathTable& paths, std::string_view word);

/// The entry as plain text: "\n" escapes as line breaks and "*" as quotes.
std::string EnglishEntryText(std::string_view detail);

/// The page of a stored entry (UTF-8 HTML).
std::string EnglishDictPage(std::string_view detail);

/// Writes dictword.html for the word; false, writing nothing, when no entry is found or the
/// page cannot be written.
bool BuildEnglishDictPage(const PathTable& paths, std::string_view word);

/// Where BuildEnglishDictPage writes.
std::string EnglishDictPagePath(const PathTable& paths);

}  // namespace szt
