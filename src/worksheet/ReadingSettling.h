#pragma once
/// Settling the readings of the annotated list (pane 1002) one item at a time, as the
/// desktop picker does: which items are still unsettled, what each offers, the sentence it
/// stands in, and the pane text rewritten with a chosen reading. The pane keeps its own
/// format, one "item(pinyin)" line per item, so every other reader of it is unchanged.
///
///   ReadingSettler settler(annotatedBox, FirstReadings);
///   auto next = settler.NextUnsettled(0);         // entry of the first "行(xíng*háng)"
///   auto choice = settler.ChoiceAt(*next);        // readings {"xíng", "háng"}, the suggestion first
///   settler.Settle(*next, gbk("háng"));           // the line becomes "行(háng)"
///   settler.SettleAll();                          // every other item takes its suggestion
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextBox.h"
#include "text/PinyinSources.h"

namespace szt {

/// One line of the annotated list that names an item, and where it sits in the pane text.
struct AnnotatedEntry {
    std::string item;        ///< GBK, trimmed
    std::string pinyin;      ///< as written: readings joined by "*" while unsettled
    size_t lineStart = 0;    ///< byte offset of the line in the pane text
    size_t lineLength = 0;   ///< bytes of the line without its "\n"
    bool Unsettled() const;  ///< "*" after the pinyin's first byte
};

/// The entries of a pane text, in order: every line with "(" after its first byte.
std::vector<AnnotatedEntry> ReadAnnotatedEntries(std::string_view paneText);

/// How an entry shows in the list: a character with its reading, a mark standing for
/// itself, a line break ("#") or a blank ("&").
enum class EntryKind { Character, Mark, LineBreak, Blank };
EntryKind KindOf(const AnnotatedEntry& entry);

/// The readings an entry offers, in the order written.
std::vector<std::string> ReadingsOf(const AnnotatedEntry& entry);

/// The sentence an entry stands in: the items between the sentence ends (。！？；… and line
/// breaks) around it, blanks as " ", at most `reach` items either side (cut ends get "…").
/// The highlight is the entry's item inside `text`, in bytes.
struct SentenceExcerpt {
    std::string text;
    size_t highlightStart = 0;
    size_t highlightLength = 0;
};
SentenceExcerpt SentenceAround(const std::vector<AnnotatedEntry>& entries, size_t index, size_t reach = 20);

/// Suggested readings for a whole list: one per item, empty for settled items. Items and
/// pinyins are parallel; pinyins keep their "*".
using SuggestReadings =
    std::function<std::vector<std::string>(const std::vector<std::string>& items, const std::vector<std::string>& pinyins)>;

/// A stand-in suggester: the first reading of every unsettled item.
std::vector<std::string> FirstReadings(const std::vector<std::string>& items, const std::vector<std::string>& pinyins);

/// The picker's content for one unsettled entry.
struct ReadingChoice {
    size_t entry = 0;
    std::string item;
    std::vector<std::string> readings;  ///< the suggestion first, the others in written order
    SentenceExcerpt sentence;
};

/// Settles readings in the annotated list's text box. The box stays the one source of truth:
/// entries and suggestions are read again whenever its text has changed, so hand edits of
/// the pane are taken as they are.
class ReadingSettler {
public:
    ReadingSettler(TextBox& annotated, SuggestReadings suggest, NoticeSink notices = {});

    /// Another suggester or notice sink from now on.
    void UseSuggestions(SuggestReadings suggest) {
        suggest_ = std::move(suggest);
        read_ = false;
    }
    void UseNotices(NoticeSink notices) { notices_ = std::move(notices); }

    const std::vector<AnnotatedEntry>& Entries();
    /// The suggestion of each entry, empty for settled ones.
    const std::vector<std::string>& Suggestions();
    size_t UnsettledCount();

    /// Null when the entry does not exist or is settled.
    std::optional<ReadingChoice> ChoiceAt(size_t entry);
    /// The first unsettled entry after `entry`, wrapping round to the start; the entry itself
    /// when it is the only one; null when nothing is unsettled.
    std::optional<size_t> NextUnsettled(size_t entry);
    std::optional<size_t> FirstUnsettled();

    /// Writes `reading` as the entry's pinyin; false, nothing changed, when the entry is
    /// settled or does not offer that reading.
    bool Settle(size_t entry, std::string_view reading);
    /// Every unsettled entry takes its suggestion; returns how many were settled.
    size_t SettleAll();

private:
    void Refresh();
    void Rewrite(const std::string& text);

    TextBox& box_;
    SuggestReadings suggest_;
    NoticeSink notices_;
    std::string text_;
    bool read_ = false;
    std::vector<AnnotatedEntry> entries_;
    std::vector<std::string> suggestions_;
    size_t unsettled_ = 0;
};

}  // namespace szt
