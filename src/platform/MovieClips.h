#pragma once
/// The colours a movie's clips have been given by requests: what a player paints. Segment and
/// gap clips start opaque black, the grid (1001) light grey and the shadow (1003) a lighter
/// grey. Addresses of clips a movie does not have are kept but never painted.
///
///   MovieClipColors colors;
///   colors.Apply(*DecodeMovieRequest(text));
///   colors.Segment(3, 7)                // after SetMovieColor on "037"
#include "platform/MovieRequest.h"

#include <array>

namespace szt {

class MovieClipColors {
public:
    /// Strokes 00–99 and segments 0–10 (the step counter of an animation reaches 10).
    static constexpr int kStrokes = 100, kSegments = 11;

    MovieClipColors() { Reset(); }
    /// Back to the colours of a freshly loaded movie.
    void Reset();
    /// SetMovieColor and SetMovieColorWithTimer colour a segment or a fixed clip, SetGapColor
    /// a gap. Fading is not played: the colour is set at once.
    void Apply(const MovieRequest& request);

    /// Clips beyond strokes 00–99 and segments 0–10 are never addressed: they stay black.
    MovieColor Segment(int stroke, int segment) const { return Has(stroke, segment) ? segments_[Index(stroke, segment)] : kBlack; }
    MovieColor Gap(int stroke, int segment) const { return Has(stroke, segment) ? gaps_[Index(stroke, segment)] : kBlack; }
    MovieColor Grid() const { return grid_; }
    MovieColor Shadow() const { return shadow_; }
    /// When a clip was last coloured, counted in requests since the load (0: never). Where
    /// clips overlap, the one coloured last lies on top: what was just drawn covers the grey
    /// of what still waits, and after a reset (strokes 00–20 in order, segment then gap)
    /// writing order holds again.
    unsigned SegmentColored(int stroke, int segment) const { return Has(stroke, segment) ? segmentStamps_[Index(stroke, segment)] : 0; }
    unsigned GapColored(int stroke, int segment) const { return Has(stroke, segment) ? gapStamps_[Index(stroke, segment)] : 0; }

private:
    static constexpr MovieColor kBlack{0, 0, 0, 255};
    static bool Has(int stroke, int segment) { return stroke >= 0 && stroke < kStrokes && segment >= 0 && segment < kSegments; }
    static int Index(int stroke, int segment) { return stroke * kSegments + segment; }
    std::array<MovieColor, kStrokes * kSegments> segments_, gaps_;
    std::array<unsigned, kStrokes * kSegments> segmentStamps_, gapStamps_;
    unsigned clock_ = 0;
    MovieColor grid_, shadow_;
};

/// Stroke and segment of a segment address ("037" → 3, 7; "0310" → 3, 10); false for the fixed
/// clips and anything else.
bool ParseClipAddress(const std::string& address, int& stroke, int& segment);

}  // namespace szt
