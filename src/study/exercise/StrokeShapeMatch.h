#pragma once
/// A second opinion on a drawn stroke: does its shape follow the centre line of the stroke the
/// exercise expects? Both are resampled to the same number of points along their length and
/// scaled to the same size, so where and how large the stroke was drawn does not matter, but
/// its direction, its turns and their order do.
///
///   std::vector<MoviePoint> line = StrokeCentreLine(movie.strokes[2]);
///   ShapeMatchesStroke(samples, line);   // true when drawn like stroke 2
#include <vector>

#include "platform/StrokeMovie.h"
#include "study/exercise/StrokeRecognizer.h"

namespace szt {

/// Mean distance between corresponding points, in units of the larger side of the expected
/// stroke's bounding box, below which a drawn stroke passes.
inline constexpr double kShapeTolerance = 0.12;

/// The centre line of a movie stroke from pen-down to pen-up.
std::vector<MoviePoint> StrokeCentreLine(const MovieStroke& stroke);

/// Whether `drawn` has the shape of `centreLine` within `tolerance`. False for an empty line
/// or fewer than two samples.
bool ShapeMatchesStroke(const std::vector<StrokeSample>& drawn, const std::vector<MoviePoint>& centreLine,
                        double tolerance = kShapeTolerance);

}  // namespace szt
