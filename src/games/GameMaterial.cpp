/*
 * Looks up the game material in GBK line lists. These are word candidates by length and contained
 * character, basic-word pairs, a component table of three-line records (character, component line,
 * stroke-group line), and word chains whose runs end at "***". Each search scans from the top, so
 * the order of a list decides which match wins.
 */
#include "games/GameMaterial.h"

#include <algorithm>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

/// Splits at any of `separators`; pieces trimmed, empty ones dropped.
std::vector<std::string> SplitAny(std::string text, const std::vector<std::string>& separators) {
    // Every other separator is first turned into the first one, so a single loop splits at all of
    // them. For example, "[1-4][5-8]" becomes "[1-4[5-8[", which yields "1-4" and "5-8" once the
    // empty pieces are dropped.
    for (size_t i = 1; i < separators.size(); ++i) ReplaceAll(text, separators[i], separators[0]);
    std::vector<std::string> pieces;
    size_t from = 0;
    // Using <= lets the loop take a piece after the last separator. Once from passes the end, the
    // loop stops.
    while (from <= text.size()) {
        size_t at = Find(text, separators[0], from);
        if (at == std::string::npos) at = text.size();
        std::string piece = Trim(std::string_view(text).substr(from, at - from));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        from = at + separators[0].size();
    }
    return pieces;
}

bool StartsWith(std::string_view line, std::string_view head) {
    // An empty head never matches, so an empty character cannot start a run.
    return !head.empty() && line.substr(0, head.size()) == head;
}

}  // namespace

std::vector<std::string> FindWordCandidates(const std::vector<std::string>& wordSource, std::string_view character,
                                            size_t byteLength, size_t limit) {
    std::vector<std::string> words;
    if (character.empty()) return words;
    for (const auto& line : wordSource) {
        // The limit is checked before each line, so at most `limit` words come back.
        if (words.size() >= limit) break;
        std::string word = Trim(line);
        // The size test is in bytes on the trimmed line, so 4 means two double-byte characters.
        if (word.size() == byteLength && Contains(word, character)) words.push_back(std::move(word));
    }
    return words;
}

std::string CharWordsText(const std::vector<std::string>& pairs, std::string_view text) {
    std::string result(text);
    const std::string stop = Utf8ToGbk("。");
    std::string words;
    // The pairs are read as character at even positions and word at odd ones, so a trailing
    // unpaired line is ignored. For example, 春/春天, 天/天空 and 春/春风 with text 春 give 春。春天。春风.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] != text) continue;
        words += (words.empty() ? "" : stop) + pairs[i + 1];
    }
    if (!words.empty()) result += stop + words;
    return result;
}

CharParts DecomposeChar(const std::vector<std::string>& forms, std::string_view character) {
    // Only the first line of each record is compared, so a component never matches as a key; the
    // first matching record wins.
    for (size_t i = 0; i + 2 < forms.size(); i += 3) {
        if (forms[i] != character) continue;
        return {SplitAny(forms[i + 1], {",", Utf8ToGbk("，")}), SplitAny(forms[i + 2], {"[", "]"})};
    }
    return {};
}

std::string CharOfParts(const std::vector<std::string>& forms, std::string_view text) {
    for (size_t i = 0; i + 2 < forms.size(); i += 3)
        if (forms[i + 1] == text) return forms[i];
    return {};
}

std::string CharContainingPart(const std::vector<std::string>& forms, std::string_view text) {
    if (text.empty()) return {};
    for (size_t i = 0; i + 2 < forms.size(); i += 3)
        if (Contains(forms[i + 1], text)) return forms[i];
    return {};
}

std::vector<std::string> BuildChain(const std::vector<std::string>& lines, std::string_view character, int length) {
    std::vector<std::string> chain;
    if (length != 2 && length != 4) return chain;
    // Two bytes per character, so a full word is 4 or 8 bytes.
    const size_t wordBytes = 2 * static_cast<size_t>(length);
    std::string last;
    // From the first line that begins with `head` and passes `fresh`, the run up to "***".
    auto appendRun = [&](std::string_view head, bool fresh) {
        size_t i = 0;
        // With fresh set, a start word that is already in the chain is passed over.
        for (; i < lines.size(); ++i)
            if (StartsWith(lines[i], head) &&
                (!fresh || std::find(chain.begin(), chain.end(), lines[i]) == chain.end()))
                break;
        // If no start line was found, i equals the size, nothing is added and last stays empty,
        // which ends the continuation loop.
        for (; i < lines.size() && !Contains(lines[i], "***"); ++i) {
            chain.push_back(lines[i]);
            last = lines[i];
        }
    };
    appendRun(character, false);
    // The chain continues only while the last word has full length. That allows at most ten
    // continuations after the first run, and clearing last first lets a failed lookup end the
    // loop.
    for (int run = 0; run < 10 && last.size() == wordBytes; ++run) {
        // The last two bytes are the final double-byte character of the last word.
        const std::string tail = last.substr(last.size() - 2);
        last.clear();
        appendRun(tail, true);
    }
    return chain;
}

std::vector<std::string> WordCharacters(std::string_view word) {
    // The word must be 4, 6 or 8 bytes and every piece must be 2 bytes, so a word containing any
    // single-byte character yields nothing.
    if (word.size() != 4 && word.size() != 6 && word.size() != 8) return {};
    std::vector<std::string> chars = SplitCharacters(word);
    for (const auto& c : chars)
        if (c.size() != 2) return {};
    return chars;
}

}  // namespace szt
