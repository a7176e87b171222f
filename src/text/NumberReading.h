#pragma once
/// Numbers of a lesson as Chinese reads them, so a sheet prints the characters the pupil
/// writes and the pinyin above them says the same:
///
/// | written          | read                     |
/// |------------------|--------------------------|
/// | 12, 105, 10000   | 十二, 一百零五, 一万     |
/// | 2024年           | 二零二四 (a year: digit by digit) |
/// | 3.5, 50%, 8:30   | 三点五, 百分之五十, 八点三十 |
/// | 0571, 13800138000, 2024-03-12, 1 2 3 | digit by digit (codes) |
/// | 2只 (a measure word follows) | 两只           |
///
/// Full-width digits, point, colon and percent sign read as the ASCII ones.
///
///   auto n = ReadNumberAt(gbk("25棵"), 0);   // n->end 2, n->chars {二, 十, 五}
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

enum class NumberStyle {
    AsRead,       ///< cardinals, years, decimals, percentages, clock times and codes
    DigitByDigit  ///< every digit its numeral (3 三, 0 零): 12 一二
};

struct NumberReading {
    size_t end = 0;                     ///< the byte after what was read (digits, point, %, joiners)
    std::vector<std::string> chars;     ///< one GBK character each; a joiner of a code stays itself
    std::vector<std::string> readings;  ///< the reading of each numeral (GBK); empty for a joiner
};

/// The digit (0–9) at `pos`, ASCII or full-width, and its byte length; -1 when there is none.
int DigitAt(std::string_view text, size_t pos, size_t* length = nullptr);

/// The number that starts at `pos` (a digit; the text before it is read for context, such
/// as 第). None when `pos` holds no digit.
std::optional<NumberReading> ReadNumberAt(std::string_view text, size_t pos, NumberStyle style = NumberStyle::AsRead);

/// The text with every number replaced by the characters it is read as.
std::string ReadNumbers(std::string_view text, NumberStyle style = NumberStyle::AsRead);

}  // namespace szt
