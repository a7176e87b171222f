/*
 * Cuts a sentence twice: into items by the annotation's token split, and into pinyin from the
 * text's reading. Both lists are kept only when they have the same length, so index i in one
 * matches index i in the other.
 */
#include "study/exercise/SplitCharsAndPinyins.h"

#include "text/Annotation.h"
#include "text/GbkSearch.h"
#include "text/PinyinOfText.h"
#include "text/Trim.h"

namespace szt {
namespace {

std::vector<std::string> TrimmedNonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // start may equal the text's size so that a last line without a newline is still read; an
    // empty or blank text gives no lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

CharsAndPinyins SplitCharsAndPinyins(std::string_view text, const PinyinSources& sources) {
    CharsAndPinyins r;
    r.characters =
        TrimmedNonEmptyLines(SplitTokens(text, sources.CharInfoLines, sources.PunctuationMarks, sources.Records));
    std::string pinyin = PinyinOfText(text, sources, {});
    for (const std::string& mark : sources.PunctuationMarks)
        if (!mark.empty()) ReplaceAll(pinyin, mark, "\n" + mark + "\n");
    // Each blank becomes a line holding a single space, which trimming empties and drops, so
    // blanks only separate syllables.
    ReplaceAll(pinyin, " ", "\n \n");
    ReplaceAll(pinyin, "\xA1\xA1", "\n \n");  // the full-width blank
    for (std::string& line : TrimmedNonEmptyLines(pinyin)) {
        // Of several readings only the first remains.
        const size_t star = line.find('*');
        // A line that starts with * is kept whole; "hé*hè" becomes "hé".
        if (star != std::string::npos && star > 0) line.resize(star);
        r.pinyins.push_back(std::move(line));
    }
    // On a length mismatch both lists are cleared, so callers never see a partial pairing.
    r.paired = r.characters.size() == r.pinyins.size();
    if (!r.paired) {
        r.characters.clear();
        r.pinyins.clear();
    }
    return r;
}

}  // namespace szt
