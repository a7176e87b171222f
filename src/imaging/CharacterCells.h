#pragma once
/// A character cell drawn in the look of an image kind: what a job writes when no image
/// store holds the character, so a sheet never shows a broken image.
///
///   auto glyphs = CharacterGlyphs::Open(fontFile, kCellSize);
///   std::optional<std::string> png = DrawCharacterCell(*glyphs, *StyleOfKind(2), "绦");
#include <optional>
#include <string>
#include <string_view>

#include "imaging/CharacterGlyphs.h"
#include "imaging/ImageStyles.h"

namespace szt {

/// The PNG of `utf8` in a cell of `style` (its grid, its ink; the glyphs' cell size); none
/// for a pinyin style or a text the font cannot draw.
std::optional<std::string> DrawCharacterCell(const CharacterGlyphs& glyphs, const ImageStyle& style,
                                             std::string_view utf8);

}  // namespace szt
