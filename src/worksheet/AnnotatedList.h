#pragma once
/// The annotated list of the worksheet workspace (pane 1002): one item per line, written as
/// the item, "(", its pinyin, ")". A pinyin with "*" after its first byte still lists every
/// reading of a polyphone the user has not settled.
///
///   ParseAnnotatedList(gbk("春(chūn)\n行(xíng*háng)\n"))
///   // characters {"春", "行"}, pinyins {"chūn", "xíng"}
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextBox.h"

namespace szt {

struct ItemLists {
    std::vector<std::string> characters;
    std::vector<std::string> pinyins;
};

/// Lines without "(" after their first byte are skipped; a pinyin keeps only its first
/// reading.
ItemLists ParseAnnotatedList(std::string_view paneText);

/// True when the text holds "*" after its first byte: a reading is still to be settled.
bool HasUnsettledReadings(std::string_view paneText);

/// The lines of the pane that still list several readings (for the CLI's report).
std::vector<std::string> UnsettledLines(std::string_view paneText);

/// Highlight colour of both workspace highlights: RGB(255,153,18) as 0xRRGGBB.
inline constexpr unsigned kWorkspaceHighlight = 0xFF9912;

/// Every occurrence of `text` in the box is shown bold in the highlight colour; earlier
/// highlights stay. HighlightInAnnotatedList shows the "*" of unsettled readings,
/// HighlightInLessonText a marked word in the lesson text.
void HighlightAll(TextBox& box, std::string_view text);
inline void HighlightInAnnotatedList(TextBox& annotated, std::string_view text) { HighlightAll(annotated, text); }
inline void HighlightInLessonText(TextBox& lesson, std::string_view text) { HighlightAll(lesson, text); }

}  // namespace szt
