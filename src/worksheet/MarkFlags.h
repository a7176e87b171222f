#pragma once
/// Marked words become blanks on the look-pinyin and fill-in sheets. The mark flags hold one
/// entry per known character of the lesson text, in text order; an entry is MaskChar where
/// the character belongs to a marked word.
///
///   auto items = ReadMarkedItems(gbk("春天\n风\n"));          // {"春天", "风"}
///   auto flags = BuildMarkFlags(gbk("春天来了，春风吹。"), items, is, marks);
///   // {鄹, 鄹, 来, 了, 春, 鄹, 吹}
///   IsBlankCell(flags, 2);                                    // false: 来 is traced
///   IsBlankCell(flags, 5);                                    // true: 风 is to be written
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/ItemPredicates.h"

namespace szt {

/// The lines of the marked items pane without "\n", "\t", "\r", those longer than one byte,
/// sorted longest first (of equal lengths the earlier stays first).
std::vector<std::string> ReadMarkedItems(std::string_view paneText);

/// One flag per known character of the items BuildTokenList and SplitItems cut from the
/// lesson: MaskChar where the character stands for text that a marked word covers (marked
/// words are found longest first, in the text with its lines joined), else the character;
/// entry k belongs to the k-th known item of the sheet. No marked items give no flags.
std::vector<std::string> BuildMarkFlags(std::string_view lessonText, const std::vector<std::string>& markedItems,
                                        const ItemPredicates& is, const std::vector<std::string>& punctuationMarks);

/// Whether the k-th known character (from 0) becomes an empty grid: every one when nothing
/// is marked or k lies past the flags, otherwise the ones marked.
bool IsBlankCell(const std::vector<std::string>& markFlags, int knownIndex);

}  // namespace szt
