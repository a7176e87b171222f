#pragma once
/// Stroke outlines and centre lines from hanzi-writer-data: one JSON file per character
/// ({"strokes": [path data …], "medians": [[[x, y] …] …]}) in a 1024 box with y up and the
/// baseline of the design at 900, turned here into y down.
#include <QPainterPath>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "StrokeMovie.h"

namespace szt::datagen {

inline constexpr int kStrokeBoxTop = 900;

/// The strokes of `character` from `<folder>/<character>.json`; none when the file is missing
/// or damaged.
std::optional<std::vector<SourceStroke>> LoadStrokes(const QString& folder, const QString& character);

/// The same, from the JSON text itself.
std::optional<std::vector<SourceStroke>> ParseStrokes(const QByteArray& json);

/// A painter path of y-down path data (M L Q C Z); empty for malformed data.
QPainterPath PathFromData(const std::string& pathData);

}  // namespace szt::datagen
