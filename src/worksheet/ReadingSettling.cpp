/*
 * Turns the annotated pane's text into entries and settles their readings by rewriting that text.
 * The free functions parse entries, classify them, list their readings and cut out the sentence
 * around one. ReadingSettler caches the entries, the suggestions and the unsettled count for the
 * last text it read. Each public method calls Refresh first, so the cache follows the box. Settle
 * and SettleAll build a new text by replacing whole entry lines, and Rewrite puts it into the box
 * and reads it again.
 */
#include "worksheet/ReadingSettling.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/ReadingSettlement.h"
#include "text/ReadingSuggester.h"
#include "worksheet/AnnotatedList.h"

namespace szt {
namespace {

bool IsSentenceEnd(const AnnotatedEntry& e) { return EndsSentence(e.item); }

}  // namespace

bool AnnotatedEntry::Unsettled() const { return HasUnsettledReadings(pinyin); }

std::vector<AnnotatedEntry> ReadAnnotatedEntries(std::string_view text) {
    std::vector<AnnotatedEntry> entries;
    for (AnnotatedLine& l : ReadAnnotatedLines(text))
        entries.push_back({std::move(l.item), std::move(l.pinyin), l.start, l.length});
    return entries;
}

EntryKind KindOf(const AnnotatedEntry& e) {
    if (e.item == "#") return EntryKind::LineBreak;
    if (e.item == "&") return EntryKind::Blank;
    // The "#" and "&" checks come first, so "#(#)" is a line break and not a mark; a mark repeats
    // its item or has no pinyin, as in "。(。)".
    if (e.pinyin == e.item || e.pinyin.empty()) return EntryKind::Mark;
    return EntryKind::Character;
}

std::vector<std::string> ReadingsOf(const AnnotatedEntry& e) { return OfferedReadings(e.pinyin); }

// Walks outward from index until the entry before first, or the entry at last, ends a sentence, or
// until reach items are taken on that side. A side gets "…" only when the walk stopped on reach.
// Example with 我的书。#长大了, index 7 and reach 1: first goes back to 6 and stops, 长 is no end, so the
// start is cut; last stays at 7, the list end; the result is "…大了".
SentenceExcerpt SentenceAround(const std::vector<AnnotatedEntry>& entries, size_t index, size_t reach) {
    SentenceExcerpt s;
    if (index >= entries.size()) return s;
    // A sentence runs from after the previous end up to and including its own end mark.
    size_t first = index;
    while (first > 0 && !IsSentenceEnd(entries[first - 1]) && index - first < reach) --first;
    size_t last = index;
    while (last + 1 < entries.size() && !IsSentenceEnd(entries[last]) && last - index < reach) ++last;
    const bool cutBefore = first > 0 && !IsSentenceEnd(entries[first - 1]);
    const bool cutAfter = last + 1 < entries.size() && !IsSentenceEnd(entries[last]);
    // Items are GBK bytes, so the ellipsis is converted to match.
    const std::string ellipsis = Utf8ToGbk("…");
    if (cutBefore) s.text += ellipsis;
    for (size_t i = first; i <= last; ++i) {
        const AnnotatedEntry& e = entries[i];
        // A line break inside the range adds no text.
        if (e.item == "#") continue;
        // The highlight is measured in bytes of the GBK text, after any leading ellipsis.
        if (i == index) s.highlightStart = s.text.size();
        s.text += e.item == "&" ? std::string(" ") : e.item;
        if (i == index) s.highlightLength = s.text.size() - s.highlightStart;
    }
    if (cutAfter) s.text += ellipsis;
    return s;
}

// Items are ignored; the result is parallel to pinyins, with the first offered reading for each
// unsettled one and empty strings elsewhere.
std::vector<std::string> FirstReadings(const std::vector<std::string>&, const std::vector<std::string>& pinyins) {
    std::vector<std::string> first(pinyins.size());
    for (size_t i = 0; i < pinyins.size(); ++i)
        if (HasUnsettledReadings(pinyins[i])) {
            std::vector<std::string> r = OfferedReadings(pinyins[i]);
            if (!r.empty()) first[i] = r.front();
        }
    return first;
}

ReadingSettler::ReadingSettler(TextBox& annotated, SuggestReadings suggest, NoticeSink notices)
    : box_(annotated), suggest_(std::move(suggest)), notices_(std::move(notices)) {}

void ReadingSettler::Refresh() {
    std::string now = box_.GetText();
    // Work is skipped only when a completed read saw this same text; read_ stays false at first
    // and after UseSuggestions, which forces a read.
    if (read_ && now == text_) return;
    read_ = true;
    text_ = std::move(now);
    entries_ = ReadAnnotatedEntries(text_);
    std::vector<std::string> items, pinyins;
    items.reserve(entries_.size());
    pinyins.reserve(entries_.size());
    unsettled_ = 0;
    for (const AnnotatedEntry& e : entries_) {
        items.push_back(e.item);
        pinyins.push_back(e.pinyin);
        if (e.Unsettled()) ++unsettled_;
    }
    // The suggester is called only when something is unsettled; its result may have any length, so
    // it is resized to one per entry.
    suggestions_ = unsettled_ ? suggest_(items, pinyins) : std::vector<std::string>{};
    suggestions_.resize(entries_.size());
    // A suggestion the item does not offer is no suggestion: its first reading stands in.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].Unsettled()) {
            suggestions_[i].clear();
            continue;
        }
        // A suggester that returns "zzz" for 行(xíng*háng) gets xíng instead.
        const std::vector<std::string> offered = ReadingsOf(entries_[i]);
        if (std::find(offered.begin(), offered.end(), suggestions_[i]) == offered.end())
            suggestions_[i] = offered.empty() ? std::string() : offered.front();
    }
}

const std::vector<AnnotatedEntry>& ReadingSettler::Entries() {
    Refresh();
    return entries_;
}

const std::vector<std::string>& ReadingSettler::Suggestions() {
    Refresh();
    return suggestions_;
}

size_t ReadingSettler::UnsettledCount() {
    Refresh();
    return unsettled_;
}

std::optional<ReadingChoice> ReadingSettler::ChoiceAt(size_t entry) {
    Refresh();
    if (entry >= entries_.size() || !entries_[entry].Unsettled()) return std::nullopt;
    ReadingChoice c;
    c.entry = entry;
    c.item = entries_[entry].item;
    c.readings = ReadingsOf(entries_[entry]);
    auto suggested = std::find(c.readings.begin(), c.readings.end(), suggestions_[entry]);
    // rotate moves the suggestion to the front and keeps the others in written order: {de, dí, dì}
    // with the suggestion dì becomes {dì, de, dí}.
    if (suggested != c.readings.end()) std::rotate(c.readings.begin(), suggested, suggested + 1);
    c.sentence = SentenceAround(entries_, entry);
    return c;
}

std::optional<size_t> ReadingSettler::NextUnsettled(size_t entry) {
    Refresh();
    const size_t n = entries_.size();
    for (size_t step = 1; step <= n; ++step) {
        // Steps 1 to n visit every entry once, with the start entry last, so a sole unsettled
        // entry returns itself; when n is 0 the loop never runs, so there is no modulo by zero.
        const size_t i = (entry + step) % n;
        if (entries_[i].Unsettled()) return i;
    }
    return std::nullopt;
}

std::optional<size_t> ReadingSettler::FirstUnsettled() {
    Refresh();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].Unsettled()) return i;
    return std::nullopt;
}

void ReadingSettler::Rewrite(const std::string& text) {
    // Taken first: the box's change handlers may read the settler again.
    const size_t before = unsettled_;
    box_.SetText(text);
    // The pane shows what is left to settle, as after the annotation.
    HighlightInAnnotatedList(box_, "*");
    Refresh();
    // The notice is posted only when this rewrite took the count from above zero to zero.
    if (before > 0 && unsettled_ == 0 && notices_) notices_(3, Utf8ToGbk("多音字的读音已全部确定。"), 3);
}

bool ReadingSettler::Settle(size_t entry, std::string_view reading) {
    Refresh();
    if (entry >= entries_.size() || !entries_[entry].Unsettled()) return false;
    const AnnotatedEntry& e = entries_[entry];
    const std::vector<std::string> offered = ReadingsOf(e);
    // The reading must equal an offered one byte for byte.
    if (std::find(offered.begin(), offered.end(), reading) == offered.end()) return false;
    std::string text = text_;
    // Only the entry's line is replaced; its "\n" and every other line stay, and the offsets come
    // from the text_ just refreshed.
    text.replace(e.lineStart, e.lineLength, e.item + "(" + std::string(reading) + ")");
    Rewrite(text);
    return true;
}

// Copies text_ in pieces: the bytes between replaced lines unchanged, each rewritten line, then
// the tail; a single Rewrite covers all of them.
size_t ReadingSettler::SettleAll() {
    Refresh();
    std::string text;
    text.reserve(text_.size());
    size_t from = 0, settled = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const AnnotatedEntry& e = entries_[i];
        // An unsettled entry keeps an empty suggestion only when it offers no reading, and it is
        // left as written.
        if (!e.Unsettled() || suggestions_[i].empty()) continue;
        text.append(text_, from, e.lineStart - from);
        text += e.item + "(" + suggestions_[i] + ")";
        from = e.lineStart + e.lineLength;
        ++settled;
    }
    // With nothing settled the box is not rewritten.
    if (settled == 0) return 0;
    text.append(text_, from, std::string::npos);
    Rewrite(text);
    return settled;
}

}  // namespace szt
