#pragma once
/// The stroke-by-stroke build-up of a character (HanZiBiHuaPng.data): step j shows strokes
/// 1 … j−1 in black and stroke j in red inside a writing grid.
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <vector>

#include "imaging/PngEncoder.h"
#include "StrokeMovie.h"

namespace szt::datagen {

std::vector<QPainterPath> StrokePaths(const std::vector<SourceStroke>& strokes);

/// Maps the 1024 stroke box (y down) onto a cell of `size` pixels, character centred.
QTransform StrokeBoxToCell(int size);

/// A size × size grey mask, white where `path` (in the stroke box) is filled.
QImage FillMask(const QPainterPath& path, int size);

/// The picture after step `step` (1-based) of `strokes`.
PaletteImage StrokeStepImage(const std::vector<QPainterPath>& strokes, int step, int size);

}  // namespace szt::datagen
