#pragma once
/// The reading view's size combo: what the user typed, read as twips, and the text the
/// combo shows again for a size it rejects.
///
///   ParseFontSizeTwips("2.5") == 50;  ParseFontSizeTwips("") == kNoFontSize;
///   ParseFontSizeTwips("3x") == kBadFontSize;  FontSizeText(650) == "32.5"
#include <string>
#include <string_view>

namespace szt {

inline constexpr int kNoFontSize = -1;   ///< an empty text: nothing to change
inline constexpr int kBadFontSize = -2;  ///< not a number
inline constexpr int kLeastFontSizeTwips = 50;
inline constexpr int kMostFontSizeTwips = 32760;

/// Blanks around a decimal number are allowed; a negative number counts 0; the value is the
/// number × 20, truncated.
int ParseFontSizeTwips(std::string_view text);

/// True for a parsed value the view takes.
inline bool IsFontSizeAccepted(int twips) { return twips >= kLeastFontSizeTwips && twips <= kMostFontSizeTwips; }

/// Points as the combo shows them: whole points plainly, half points with one decimal.
std::string FontSizeText(int twips);

}  // namespace szt
