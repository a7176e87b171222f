#include "text/ToneChange.h"

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/Trim.h"

namespace szt {
namespace {

struct Texts {
    std::string yi = Utf8ToGbk("一"), bu = Utf8ToGbk("不");
    std::string yi1 = Utf8ToGbk("yī"), yi2 = Utf8ToGbk("yí"), yi4 = Utf8ToGbk("yì"), yi0 = "yi";
    std::string bu4 = Utf8ToGbk("bù"), bu2 = Utf8ToGbk("bú"), bu0 = "bu";
    std::string di = Utf8ToGbk("第"), dian = Utf8ToGbk("点"), zhi = Utf8ToGbk("之"), fen = Utf8ToGbk("分");
    std::string nian = Utf8ToGbk("年"), ji = Utf8ToGbk("级");
    std::string numerals = Utf8ToGbk("零〇一二三四五六七八九十百千万亿两");
    std::string digits = Utf8ToGbk("零〇一二三四五六七八九");
    std::string ordinalAfter = Utf8ToGbk("月号楼");  // 一月, 一号, 一楼
};

const Texts& T() {
    static const Texts texts;
    return texts;
}

bool In(const std::string& set, const std::string& c) {
    if (!IsDoubleByteChar(c)) return false;
    for (size_t i = 0; i + 1 < set.size(); i += 2)
        if (set[i] == c[0] && set[i + 1] == c[1]) return true;
    return false;
}

std::string FirstReading(std::string_view pinyin) {
    const size_t star = pinyin.find('*', 1);
    return Trim(star == std::string_view::npos ? pinyin : pinyin.substr(0, star));
}

class Lists {
public:
    Lists(const std::vector<std::string>& items, const std::vector<std::string>& pinyins, const PinyinSources& s)
        : items_(items), pinyins_(pinyins), sources_(s) {
        if (!s.Phrases || s.Phrases->WordCount() != s.PhraseWords.size()) {
            ownPhrases_.Build(s.PhraseWords);
            phrases_ = &ownPhrases_;
        } else {
            phrases_ = s.Phrases;
        }
        if (!s.Records || !s.Records->Describes(s.CharInfoLines)) {
            ownRecords_.Build(s.CharInfoLines);
            records_ = &ownRecords_;
        } else {
            records_ = s.Records;
        }
    }

    /// The item at `i` when it is a character with a record, else empty.
    const std::string& Char(long i) const {
        static const std::string none;
        if (i < 0 || static_cast<size_t>(i) >= items_.size()) return none;
        const std::string& c = items_[static_cast<size_t>(i)];
        return IsDoubleByteChar(c) && records_->RecordCount(CharacterKey(c, 0, 2)) > 0 ? c : none;
    }

    /// The tone the character at `i` is read with: its neutral syllable counts with the
    /// first reading of its record. -1 when there is no character.
    int ToneAt(long i) const {
        const std::string& c = Char(i);
        if (c.empty()) return -1;
        const int tone = ToneOf(FirstReading(pinyins_[static_cast<size_t>(i)]));
        if (tone != 0) return tone;
        const int32_t line = records_->FirstRecordLine(CharacterKey(c, 0, 2));
        if (line < 0 || static_cast<size_t>(line) + 1 >= sources_.CharInfoLines.size()) return 0;
        const std::string& readings = sources_.CharInfoLines[static_cast<size_t>(line) + 1];
        const std::string first = Trim(readings.substr(0, readings.find(' ')));
        return ToneOf(first);
    }

    /// True when the characters from `from` to `to` (inclusive) are one dictionary word.
    bool IsWord(long from, long to) const {
        std::string w;
        for (long k = from; k <= to; ++k) {
            const std::string& c = Char(k);
            if (c.empty()) return false;
            w += c;
        }
        bool found = false;
        phrases_->ForEachWordAt(w, 0, [&](size_t index) { found = found || sources_.PhraseWords[index].size() == w.size(); });
        return found;
    }

private:
    const std::vector<std::string>& items_;
    const std::vector<std::string>& pinyins_;
    const PinyinSources& sources_;
    PhraseIndex ownPhrases_;
    RecordIndex ownRecords_;
    const PhraseIndex* phrases_ = nullptr;
    const RecordIndex* records_ = nullptr;
};

/// Where 一 is a number or an ordinal, or ends a word, and keeps yī.
bool KeepsFirstTone(const Lists& l, long i) {
    const Texts& t = T();
    const std::string &prev = l.Char(i - 1), &next = l.Char(i + 1);
    if (next.empty()) return true;                                    // alone, or before a mark
    if (In(t.numerals, prev) || prev == t.di) return true;            // 十一, 第一
    if (In(t.digits, next) || In(t.ordinalAfter, next)) return true;  // 一二三, 一九九八, 一月
    if (next == t.nian && l.Char(i + 2) == t.ji) return true;         // 一年级
    if (next == t.dian && In(t.numerals, l.Char(i + 2))) return true;  // 一点五, 一点三十
    if (prev == t.dian && In(t.numerals, l.Char(i - 2))) return true;  // 三点一
    if (prev == t.zhi && l.Char(i - 2) == t.fen) return true;         // 百分之一
    // 统一, 唯一 end in 一; 同一个 does not, for 一个 is a word too.
    bool endsWord = false;
    for (long k = 1; k <= 3 && !endsWord; ++k) endsWord = l.IsWord(i - k, i);
    if (!endsWord) return false;
    for (long k = 1; k <= 3; ++k)
        if (l.IsWord(i, i + k)) return false;
    return true;
}

}  // namespace

int ToneOf(std::string_view s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) != 0xA8) continue;
        const auto c = static_cast<unsigned char>(s[i + 1]);
        if (c >= 0xA1 && c <= 0xB8) return (c - 0xA1) % 4 + 1;  // ā á ǎ à … ǖ ǘ ǚ ǜ
        if (c == 0xBC || c == 0xBD) return 2;                    // ḿ ń
        if (c == 0xBE) return 3;                                 // ň
        if (c == 0xBF) return 4;                                 // ǹ
    }
    return 0;
}

void ApplyToneChanges(const std::vector<std::string>& items, std::vector<std::string>& pinyins,
                      const PinyinSources& sources) {
    const Texts& t = T();
    const std::vector<std::string> before = pinyins;  // every decision reads the dictionary's tones
    const Lists l(items, before, sources);
    for (size_t i = 0; i < items.size() && i < pinyins.size(); ++i) {
        const bool yi = items[i] == t.yi && FirstReading(before[i]) == t.yi1;
        const bool bu = items[i] == t.bu && FirstReading(before[i]) == t.bu4;
        if (!yi && !bu) continue;
        const long at = static_cast<long>(i);
        const std::string& prev = l.Char(at - 1);
        if (!prev.empty() && prev == l.Char(at + 1) && !In(t.numerals, prev)) {
            pinyins[i] = yi ? t.yi0 : t.bu0;  // 看一看, 好不好
            continue;
        }
        const int next = l.ToneAt(at + 1);
        if (bu) {
            if (next == 4) pinyins[i] = t.bu2;
            continue;
        }
        if (KeepsFirstTone(l, at) || next <= 0) continue;
        pinyins[i] = next == 4 ? t.yi2 : t.yi4;
    }
}

}  // namespace szt
