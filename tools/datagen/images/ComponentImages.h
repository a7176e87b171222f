#pragma once
/// Component pictures keyed by a character followed by the 1-based number of one of its
/// components (好1, 好2): the component highlighted in green inside the whole character
/// (HZOnePartFormGreenPng.data) and the component alone in black in its place
/// (HZOnePartOneBlackPng.data). The split comes from the component table HanZiForm.data,
/// whose stroke groups index the stroke outlines.
#include <QPainterPath>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "imaging/PngEncoder.h"

namespace szt::datagen {

struct ComponentForm {
    std::string character;                    ///< UTF-8
    std::vector<std::pair<int, int>> ranges;  ///< 1-based inclusive stroke ranges, one per component
};

/// Triples of lines: character; component keys joined by ","; stroke groups "[1-3][4-11]".
/// Triples whose groups are malformed or do not match the number of keys are skipped.
std::vector<ComponentForm> ParseComponentForms(const std::vector<std::string>& utf8Lines);

/// The component table of a program folder (GBK); empty when it is missing.
std::vector<ComponentForm> ReadComponentForms(const QString& programFolder);

/// Strokes first … last (1-based) green over the rest in light gray, in a writing grid.
PaletteImage HighlightedComponent(const std::vector<QPainterPath>& strokes, std::pair<int, int> range, int size);
/// Strokes first … last (1-based) alone in black, where they stand in the character.
PaletteImage ComponentAlone(const std::vector<QPainterPath>& strokes, std::pair<int, int> range, int size);

}  // namespace szt::datagen
