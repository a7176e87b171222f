/*
 * Reduces a GBK selection to one plain ASCII word, lists the forms it is looked up under, and
 * places the popup beside the cursor. CleanEnglishWord cuts, blanks and trims the selection and
 * rejects any double-byte character. EnglishLookupForms applies its suffix rules to the lowered
 * word, so capitalised inflections still reach their stems.
 */
#include "shell/EnglishWord.h"

#include <cctype>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

namespace {

constexpr int kPopupWidth = 700, kPopupHeight = 500;

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string CleanEnglishWord(std::string_view gbkSelection) {
    std::string word = Trim(gbkSelection);
    // Line breaks and tabs become '*' so one search finds the first cut point; a '*' already in
    // the selection cuts it too.
    for (char& c : word)
        if (c == '\n' || c == '\r' || c == '\t') c = '*';
    // A cut point at index 0 is ignored rather than cutting the whole selection away.
    if (size_t star = word.find('*'); star != std::string::npos && star > 0) word.resize(star);
    for (char& c : word)
        if (c == '(' || c == ')' || c == ',' || c == '.' || c == '!' || c == '?' || c == '"') c = ' ';
    word = Trim(word);
    if (word.empty()) return {};
    // Chinese punctuation rejects the word even when the rest is ASCII: "apple，" gives "".
    for (const char* mark : {"，", "。", "；", "：", "？", "“", "”"})
        if (Contains(word, Utf8ToGbk(mark))) return {};
    // The scan steps by GBK character length, so a double-byte character is found at its lead byte
    // and any one rejects the word.
    for (size_t i = 0; i < word.size(); i += GbkCharLength(word, i))
        if (GbkCharLength(word, i) == 2) return {};
    return word;
}

std::vector<std::string> EnglishLookupForms(std::string_view word) {
    std::vector<std::string> forms;
    auto add = [&](std::string form) {
        if (form.empty()) return;
        for (const auto& f : forms)
            if (f == form) return;
        forms.push_back(std::move(form));
    };
    std::string base(word);
    add(base);
    if (base.empty()) return forms;
    // The rules work on the lower-case form once there is one, so "Making" reaches "make".
    if (base[0] >= 'A' && base[0] <= 'Z') {
        base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
        add(base);
    }
    // These rules can overlap: "cities" gives "citie" here, "citi" without es and "city" from
    // -ies; add() drops empty and duplicate forms.
    if (EndsWith(base, "s") || EndsWith(base, "d")) add(base.substr(0, base.size() - 1));
    if (EndsWith(base, "es") || EndsWith(base, "ed")) add(base.substr(0, base.size() - 2));
    if (EndsWith(base, "ies")) add(base.substr(0, base.size() - 3) + "y");
    if (EndsWith(base, "ing")) {
        add(base.substr(0, base.size() - 3));
        add(base.substr(0, base.size() - 3) + "e");
    }
    return forms;
}

ScreenRect EnglishPopupPlace(ScreenPoint cursor, const ScreenRect& callerClient) {
    const int right = callerClient.x + callerClient.width;
    const int bottom = callerClient.y + callerClient.height;
    ScreenRect place{0, 0, kPopupWidth, kPopupHeight};
    // There is room when at least 700 remains to the right; the 820 leaves the popup 120 in from
    // the right edge.
    place.x = right - cursor.x < kPopupWidth ? right - 820 : cursor.x - 120;
    place.y = bottom - cursor.y < kPopupHeight ? cursor.y - 530 : cursor.y + 30;
    return place;
}

}  // namespace szt
