/*
 * Converts pinyin syllables between plain, numbered and tone-marked forms. JoinTone puts a tone
 * mark on one vowel, SplitTone turns a marked syllable back into lower-case letters and a tone,
 * NumberedToMarked parses numbered forms such as "ping2" or "lu:4" and checks them with
 * IsMarkedSyllable before joining the tone, and RestoreCitationTones resets changed tones of 一 and
 * 不. All steps work on whole UTF-8 characters from Utf8Chars, so marked vowels such as "ǚ" compare
 * as units.
 */
#include "Pinyin.h"

#include <array>
#include <cctype>

#include "Utf8.h"

namespace szt::datagen {

namespace {

// Vowel → its four marked forms.
struct MarkedVowel {
    const char* plain;
    std::array<const char*, 4> marked;
};
// Index t holds tone t + 1; JoinTone and SplitTone both rely on this order.
constexpr MarkedVowel kVowels[] = {
    {"a", {"ā", "á", "ǎ", "à"}}, {"e", {"ē", "é", "ě", "è"}}, {"i", {"ī", "í", "ǐ", "ì"}},
    {"o", {"ō", "ó", "ǒ", "ò"}}, {"u", {"ū", "ú", "ǔ", "ù"}}, {"ü", {"ǖ", "ǘ", "ǚ", "ǜ"}},
};

bool IsVowel(const std::string& c) {
    for (const auto& v : kVowels)
        if (c == v.plain) return true;
    return false;
}

}  // namespace

std::string JoinTone(std::string_view plain, int tone) {
    // Tone 0 (neutral) and anything outside 1 to 4 return the syllable unmarked.
    if (tone < 1 || tone > 4) return std::string(plain);
    std::vector<std::string> chars = Utf8Chars(plain);
    // The mark goes on a or e, on the o of "ou", else on the last vowel.
    int at = -1;
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == "a" || chars[i] == "e") { at = static_cast<int>(i); break; }
    if (at < 0)
        for (size_t i = 0; i + 1 < chars.size(); ++i)
            if (chars[i] == "o" && chars[i + 1] == "u") { at = static_cast<int>(i); break; }
    // With no a, e or "ou", the last vowel takes the mark: "gui" with tone 4 gives "guì", "liu"
    // gives "liù".
    if (at < 0)
        for (size_t i = chars.size(); i-- > 0;)
            if (IsVowel(chars[i])) { at = static_cast<int>(i); break; }
    // A syllable with no vowel, such as "ng", is returned without a mark.
    if (at < 0) return std::string(plain);
    for (const auto& v : kVowels)
        if (chars[at] == v.plain) chars[at] = v.marked[tone - 1];
    std::string out;
    for (const auto& c : chars) out += c;
    return out;
}

ToneSplit SplitTone(std::string_view marked) {
    // The syllabic nasals carry their mark on the consonant (ń, ňg, ḿ).
    static const std::pair<const char*, std::pair<const char*, int>> kNasals[] = {
        {"ń", {"n", 2}}, {"ň", {"n", 3}}, {"ǹ", {"n", 4}}, {"ḿ", {"m", 2}}};
    // Each character is checked against both tables; a marked one adds its plain letter and sets
    // the tone, so "Píng" gives "ping" with tone 2, and "ňg" gives "ng" with tone 3.
    ToneSplit result;
    for (const std::string& c : Utf8Chars(marked)) {
        bool found = false;
        for (const auto& [form, plainTone] : kNasals)
            if (c == form) {
                result.plain += plainTone.first;
                result.tone = plainTone.second;
                found = true;
            }
        for (const auto& v : kVowels)
            for (int t = 0; t < 4; ++t)
                if (c == v.marked[t]) {
                    result.plain += v.plain;
                    result.tone = t + 1;
                    found = true;
                }
        // Unmarked single-byte characters are lower-cased; other multibyte characters such as "ü"
        // pass through.
        if (!found) result.plain += c.size() == 1 ? std::string(1, static_cast<char>(std::tolower(c[0]))) : c;
    }
    return result;
}

std::string NumberedToMarked(std::string_view numbered) {
    if (numbered.empty()) return {};
    int tone = 0;
    std::string_view body = numbered;
    // Only a trailing digit counts as the tone: "lu:4" gives tone 4 and body "lu:", which becomes
    // "lü" and then "lǜ".
    if (std::isdigit(static_cast<unsigned char>(body.back()))) {
        tone = body.back() - '0';
        body.remove_suffix(1);
    }
    // Digits 6 to 9 and a bare digit are rejected; tone 5 is neutral and becomes 0 below, so "ma5"
    // gives "ma".
    if (tone > 5 || body.empty()) return {};
    std::string plain;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(body[i])));
        if (c == 'u' && i + 1 < body.size() && body[i + 1] == ':') {
            plain += "ü";
            ++i;
        } else if (c == 'v') {
            plain += "ü";
        } else if (c >= 'a' && c <= 'z') {
            plain += c;
        } else {
            return {};
        }
    }
    // A lone "r" (as in "r5") is read as the syllable "er".
    if (plain == "r") plain = "er";
    // A body with no vowel that is not an interjection, such as "xx", gives an empty string.
    if (!IsMarkedSyllable(plain)) return {};
    return JoinTone(plain, tone == 5 ? 0 : tone);
}

// After the marks are split off, every letter must be a to z or ü, and at least one vowel must be
// present unless the whole syllable is one of the listed interjections.
bool IsMarkedSyllable(std::string_view text) {
    if (text.empty()) return false;
    ToneSplit s = SplitTone(text);
    bool vowel = false;
    for (const std::string& c : Utf8Chars(s.plain)) {
        if (c == "ü" || c == "a" || c == "e" || c == "i" || c == "o" || c == "u") vowel = true;
        else if (c.size() != 1 || c[0] < 'a' || c[0] > 'z') return false;
    }
    // "m", "n", "ng" and "hm" are interjection syllables.
    return vowel || s.plain == "m" || s.plain == "n" || s.plain == "ng" || s.plain == "hm" || s.plain == "hng";
}

// Only indices present in both lists are touched; for 一个 with "yí gè" the result is "yī gè", while
// a neutral "yi" stays as it is.
void RestoreCitationTones(const std::vector<std::string>& chars, std::vector<std::string>& syllables) {
    for (size_t i = 0; i < chars.size() && i < syllables.size(); ++i) {
        // Any toned form is a change of tone (or a slip of the source); the neutral tone stays.
        if (chars[i] == "一" && SplitTone(syllables[i]).plain == "yi" && SplitTone(syllables[i]).tone != 0)
            syllables[i] = "yī";
        if (chars[i] == "不" && SplitTone(syllables[i]).plain == "bu" && SplitTone(syllables[i]).tone != 0)
            syllables[i] = "bù";
    }
}

}  // namespace szt::datagen
