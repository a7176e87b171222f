#pragma once
/// The English word of a selection, the forms it is looked up under, and where its popup
/// goes. Texts are GBK; an English word is plain ASCII in either encoding.
///
///   CleanEnglishWord("apples.\r\npears");   // "apples"
///   CleanEnglishWord("苹果 apple");          // "": it holds a Chinese character
///   EnglishLookupForms("Making");           // Making, making, mak, make
#include <string>
#include <string_view>
#include <vector>

#include "platform/DictionaryWindow.h"

namespace szt {

/// The selection up to its first line break or tab, with ( ) , . ! ? and '"' turned into
/// blanks and trimmed; empty when that is not an English word (empty, or holding Chinese
/// punctuation or any double-byte character).
std::string CleanEnglishWord(std::string_view gbkSelection);

/// The forms to try in order, the word itself first: a capitalised word in lower case; a
/// word without its final s or d; without "es"/"ed", and "-ies" as "-y"; without "ing", and
/// with "ing" turned into "e". Each form appears once.
std::vector<std::string> EnglishLookupForms(std::string_view word);

/// The 700 × 500 popup beside the cursor: left of it when the calling window's right edge is
/// near, above it when the bottom edge is near.
ScreenRect EnglishPopupPlace(ScreenPoint cursor, const ScreenRect& callerClient);

}  // namespace szt
