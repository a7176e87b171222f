/*
 * Turns the digit runs of a GBK text into the Chinese numerals they are read as, each paired with
 * its pinyin. ReadNumberAt takes the digits at a position and chooses one reading from the text
 * around them: joining signs, colon, commas, point, 年, a measure word or date unit, a percent
 * sign, or a 第 before them. A Reader fills the characters and readings side by side. ReadNumbers
 * puts each number's characters in place of its digits.
 */
#include "text/NumberReading.h"

#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt {
namespace {

// A run of more than eight digits with no separator is read digit by digit: 123456789 gives
// 一二三四五六七八九.
constexpr size_t kCardinalDigits = 8;  ///< longer runs without separators are codes

/// The characters a number is read with, and their readings, in GBK.
struct Numerals {
    std::string digit[10], digitReading[10];
    std::string unit[4], unitReading[4];        // "", 十, 百, 千
    std::string group[3], groupReading[3];      // "", 万, 亿
    std::string point, pointReading, two, twoReading, percent[3], percentReading[3];
    std::string year, grade;
    std::string ordinal;                        // 第
    // Each holds GBK characters back to back, and CharacterOf searches them two bytes at a time.
    std::string dateUnits, measureWords;        // characters, GBK, two bytes each

    Numerals() {
        const char* d[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
        const char* dr[] = {"líng", "yī", "èr", "sān", "sì", "wǔ", "liù", "qī", "bā", "jiǔ"};
        for (int i = 0; i < 10; ++i) digit[i] = Utf8ToGbk(d[i]), digitReading[i] = Utf8ToGbk(dr[i]);
        const char* u[] = {"", "十", "百", "千"};
        const char* ur[] = {"", "shí", "bǎi", "qiān"};
        for (int i = 0; i < 4; ++i) unit[i] = Utf8ToGbk(u[i]), unitReading[i] = Utf8ToGbk(ur[i]);
        const char* g[] = {"", "万", "亿"};
        const char* gr[] = {"", "wàn", "yì"};
        for (int i = 0; i < 3; ++i) group[i] = Utf8ToGbk(g[i]), groupReading[i] = Utf8ToGbk(gr[i]);
        point = Utf8ToGbk("点"), pointReading = Utf8ToGbk("diǎn");
        two = Utf8ToGbk("两"), twoReading = Utf8ToGbk("liǎng");
        const char* p[] = {"百", "分", "之"};
        const char* pr[] = {"bǎi", "fēn", "zhī"};
        for (int i = 0; i < 3; ++i) percent[i] = Utf8ToGbk(p[i]), percentReading[i] = Utf8ToGbk(pr[i]);
        year = Utf8ToGbk("年"), grade = Utf8ToGbk("年级"), ordinal = Utf8ToGbk("第");
        dateUnits = Utf8ToGbk("月日号时分秒点");
        // Counted things: "2只" reads 两只. 年 counts too (两年), but not in 年级.
        measureWords = Utf8ToGbk(
            "个只棵本条张位件块头匹朵颗次天年岁把双对支辆架间座片层首句篇斤米点分秒倍周名口株粒根枝顶盆碗杯瓶袋盒包封"
            "千万道场回遍趟排组队副套份批群");
    }
};

// This is a function-local static, so the tables are converted on the first call and shared by
// every later reading.
const Numerals& N() {
    static const Numerals numerals;
    return numerals;
}

// A tail shorter than `what` compares unequal. Each caller passes pos at most text.size(), so
// substr never throws.
bool At(std::string_view text, size_t pos, std::string_view what) { return text.substr(pos, what.size()) == what; }

/// One of the two-byte characters of `set` at `pos`.
bool CharacterOf(std::string_view text, size_t pos, const std::string& set) {
    // Only a two-byte character can match, and the set is stepped in pairs, so a match is always a
    // whole entry.
    if (pos + 2 > text.size() || GbkCharLength(text, pos) != 2) return false;
    for (size_t i = 0; i + 1 < set.size(); i += 2)
        if (text[pos] == set[i] && text[pos + 1] == set[i + 1]) return true;
    return false;
}

/// Byte length of one of `ascii` or of the full-width character `wide` at `pos`; 0 for none.
size_t SignAt(std::string_view text, size_t pos, std::string_view ascii, const char* wide) {
    if (pos >= text.size()) return 0;
    if (ascii.find(text[pos]) != std::string_view::npos) return 1;
    return At(text, pos, wide) ? 2 : 0;
}

struct DigitRun {
    std::string digits;  // ASCII
    size_t end = 0;
};

// Collects consecutive digits, ASCII and full-width mixed, as ASCII. With none at pos, digits is
// empty and end is pos.
DigitRun RunAt(std::string_view text, size_t pos) {
    DigitRun run;
    size_t n = 0;
    for (int d; (d = DigitAt(text, pos, &n)) >= 0; pos += n) run.digits += static_cast<char>('0' + d);
    run.end = pos;
    return run;
}

class Reader {
public:
    NumberReading out;

    void Numeral(int d) { Add(N().digit[d], N().digitReading[d]); }
    void Add(const std::string& c, const std::string& reading) {
        out.chars.push_back(c);
        out.readings.push_back(reading);
    }
    void Joiner(std::string_view c) {
        out.chars.emplace_back(c);
        out.readings.emplace_back();
    }
    void Digits(const std::string& digits) {
        for (char c : digits) Numeral(c - '0');
    }

    /// Up to 9,999 within a group; `leading`: the first group read, where 10–19 drop the 一.
    void Group4(int v, bool leading) {
        // A zero digit only marks a gap once a nonzero digit has been read, and 零 is written
        // before the next nonzero digit, so leading and trailing zeros stay silent: 1050 gives
        // 一千零五十, 1200 gives 一千二百.
        bool any = false, zero = false;
        for (int place = 3; place >= 0; --place) {
            int div = place == 3 ? 1000 : place == 2 ? 100 : place == 1 ? 10 : 1;
            int d = v / div % 10;
            if (d == 0) {
                zero = zero || any;
                continue;
            }
            if (zero) Numeral(0), zero = false;
            // The 一 of 十 is dropped only for the tens of a leading group with nothing before them:
            // 12 gives 十二, but 110 gives 一百一十.
            if (!(place == 1 && d == 1 && leading && !any)) Numeral(d);
            if (place > 0) Add(N().unit[place], N().unitReading[place]);
            any = true;
        }
    }

    // Strips leading zeros and reads an all-zero run as one 零. It then reads four-digit groups
    // from the highest down, adding 万 or 亿 after each: 10500 gives 一万, then 零五百.
    void Cardinal(std::string digits) {
        size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) return Numeral(0);
        digits = digits.substr(first);
        // group has only three entries, so a number longer than twelve digits is read digit by
        // digit.
        if (digits.size() > 12) return Digits(digits);
        bool started = false, zeroPending = false;
        const size_t groups = (digits.size() + 3) / 4;
        for (size_t k = groups; k-- > 0;) {
            const size_t endAt = digits.size() - 4 * k;
            const size_t startAt = endAt >= 4 ? endAt - 4 : 0;
            const int v = std::stoi(digits.substr(startAt, endAt - startAt));
            if (v == 0) {
                zeroPending = zeroPending || started;
                continue;
            }
            // A 零 joins two groups when a whole group between them was zero, or when this group
            // has no thousands digit: 100000500 gives 一亿零五百.
            if (started && (zeroPending || v < 1000)) Numeral(0);
            Group4(v, !started);
            if (k > 0) Add(N().group[k], N().groupReading[k]);
            started = true;
            zeroPending = false;
        }
    }
};

}  // namespace

int DigitAt(std::string_view text, size_t pos, size_t* length) {
    if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (length) *length = 1;
        return text[pos] - '0';
    }
    // Full-width ０–９ are A3 B0–B9.
    if (pos + 1 < text.size() && static_cast<unsigned char>(text[pos]) == 0xA3) {
        const auto trail = static_cast<unsigned char>(text[pos + 1]);
        if (trail >= 0xB0 && trail <= 0xB9) {
            if (length) *length = 2;
            return trail - 0xB0;
        }
    }
    return -1;
}

std::optional<NumberReading> ReadNumberAt(std::string_view text, size_t pos, NumberStyle style) {
    if (DigitAt(text, pos) < 0) return std::nullopt;
    Reader r;
    const DigitRun a = RunAt(text, pos);
    r.out.end = a.end;
    if (style == NumberStyle::DigitByDigit) {
        r.Digits(a.digits);
        return r.out;
    }
    const size_t p = a.end;

    // Digits joined by hyphens or blanks: a telephone number, a date written as a code.
    if (size_t j = SignAt(text, p, "- ", "\xA3\xAD") + (At(text, p, "\xA1\xA1") ? 2 : 0); j && DigitAt(text, p + j) >= 0) {
        // Every joined run reads digit by digit, and the loop keeps taking a sign followed by a
        // digit: 2024-03-12 gives 二零二四-零三-一二. A sign with no digit after it is left as text.
        r.Digits(a.digits);
        size_t at = p;
        for (size_t k; (k = SignAt(text, at, "- ", "\xA3\xAD") + (At(text, at, "\xA1\xA1") ? 2 : 0)) &&
                       DigitAt(text, at + k) >= 0;) {
            r.Joiner(text.substr(at, k));
            const DigitRun next = RunAt(text, at + k);
            r.Digits(next.digits);
            at = next.end;
        }
        r.out.end = at;
        return r.out;
    }

    // A clock time: hours up to 24, then exactly two digits of minutes.
    if (size_t c = SignAt(text, p, ":", "\xA3\xBA"); c && a.digits.size() <= 2) {
        // Only hours of one or two digits with exactly two minute digits form a time. Otherwise
        // the colon stays as text: 25:70 gives 二十五:七十.
        const DigitRun m = RunAt(text, p + c);
        if (m.digits.size() == 2 && std::stoi(a.digits) <= 24 && std::stoi(m.digits) <= 59) {
            // An hour of 2 reads 两, and zero minutes are not read: 8:00 gives 八点, 8:05 gives 八点零五.
            if (std::stoi(a.digits) == 2) r.Add(N().two, N().twoReading);
            else r.Cardinal(a.digits);
            r.Add(N().point, N().pointReading);
            const int minutes = std::stoi(m.digits);
            if (minutes > 0 && minutes < 10) r.Numeral(0);
            if (minutes > 0) r.Cardinal(m.digits);
            r.out.end = m.end;
            return r.out;
        }
    }

    size_t end = p;
    std::string whole = a.digits;
    // Thousands separated by commas: 1,200 and 100,000,000.
    if (a.digits.size() <= 3 && a.digits[0] != '0') {
        // Joins comma groups of exactly three digits after a nonzero lead: 100,000,000 becomes
        // 100000000. The scan stops before the first comma not followed by three digits, and that
        // comma stays as text.
        size_t at = p;
        std::string joined = a.digits;
        while (at < text.size() && text[at] == ',') {
            const DigitRun g = RunAt(text, at + 1);
            if (g.digits.size() != 3 || g.end == at + 1) break;
            joined += g.digits;
            at = g.end;
        }
        if (at != p) whole = joined, end = at;
    }
    const bool separated = end != p;

    // A point counts only with a digit after it, so 第3. keeps its point as text. The whole part
    // reads as a cardinal and the fraction digit by digit: 0.05 gives 零点零五.
    if (size_t dot = SignAt(text, end, ".", "\xA3\xAE"); dot && DigitAt(text, end + dot) >= 0) {
        const DigitRun f = RunAt(text, end + dot);
        r.Cardinal(whole);
        r.Add(N().point, N().pointReading);
        r.Digits(f.digits);
        end = f.end;
    } else if (!separated && a.digits.size() == 4 && At(text, end, N().year)) {
        r.Digits(a.digits);  // a year
    } else if (a.digits == "2" && CharacterOf(text, end, N().measureWords) && !At(text, end, N().grade) &&
               !(pos >= 2 && At(text, pos - 2, N().ordinal))) {
        // A lone 2 before a measure word reads 两, unless 年级 follows or 第 comes before it: 2只 gives
        // 两只, while 2年级 and 第2课 keep 二.
        r.Add(N().two, N().twoReading);
    } else if (!separated && a.digits.size() <= 2 && CharacterOf(text, end, N().dateUnits)) {
        r.Cardinal(a.digits);  // 03月 05日: a date's leading zero is not read
    } else if (!separated && ((a.digits.size() > 1 && a.digits[0] == '0') || a.digits.size() > kCardinalDigits)) {
        r.Digits(a.digits);  // a code
    } else {
        r.Cardinal(whole);
    }
    // The percent sign may follow any reading chosen above. 百分之 goes before that reading, and end
    // moves past the sign: 12.5％ gives 百分之十二点五.
    if (size_t pc = SignAt(text, end, "%", "\xA3\xA5")) {
        NumberReading n;
        for (int i = 0; i < 3; ++i) n.chars.push_back(N().percent[i]), n.readings.push_back(N().percentReading[i]);
        n.chars.insert(n.chars.end(), r.out.chars.begin(), r.out.chars.end());
        n.readings.insert(n.readings.end(), r.out.readings.begin(), r.out.readings.end());
        n.end = end + pc;
        return n;
    }
    r.out.end = end;
    return r.out;
}

// Tries a number at each character boundary and otherwise copies one whole character. Only the
// characters are kept, not the readings.
std::string ReadNumbers(std::string_view text, NumberStyle style) {
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t pos = 0; pos < text.size();) {
        if (auto n = ReadNumberAt(text, pos, style)) {
            for (const auto& c : n->chars) out += c;
            pos = n->end;
            continue;
        }
        const size_t len = GbkCharLength(text, pos);
        out.append(text, pos, len);
        pos += len;
    }
    return out;
}

}  // namespace szt
