#pragma once
/// Recognising a stroke drawn with the mouse: the cursor positions sampled every 10 ms while
/// the button is held become a list of movements, the movements a ten-digit code of the
/// directions that held long enough, and the code a stroke name from a fixed table.
///
///   std::vector<StrokeSample> samples = {{10, 10}, {14, 10}, …};   // rightwards
///   RecognizeStroke(samples);                                     // gbk("横")
///   StrokeDirectionCode(MovementList(samples));                   // "1000000000"
#include <string>
#include <string_view>
#include <vector>

#include "platform/StrokeSample.h"

namespace szt {


/// The difference between two consecutive samples.
struct StrokeMovement {
    int dx = 0, dy = 0;
    bool operator==(const StrokeMovement&) const = default;
};

/// At most this many samples are kept of one stroke; later ones are ignored.
inline constexpr size_t kMaxStrokeSamples = 1000;
/// At most this many movements are kept; the code is read from this many plus one entry.
inline constexpr size_t kMaxStrokeMovements = 199;
inline constexpr size_t kScannedMovements = 200;
inline constexpr size_t kDirectionCodeLength = 10;

/// The movements between consecutive samples of the first 999 that moved by more than one
/// pixel in x or y, at most kMaxStrokeMovements.
std::vector<StrokeMovement> MovementList(const std::vector<StrokeSample>& samples);

/// 1 right, 2 down, 3 down-right, 4 up or up-right, 5 down-left, 6 up-left, 0 anything else
/// (no movement, or straight to the left).
int DirectionClass(int dx, int dy);

/// The directions that held for four consecutive movements, in drawing order, never the same
/// twice in a row, at most nine, followed by 0s to ten digits.
std::string StrokeDirectionCode(const std::vector<StrokeMovement>& movements);

/// The stroke name (GBK) of a direction code; empty when the table has none.
std::string StrokeNameOfDirectionCode(std::string_view code);

/// The stroke name (GBK) of a drawn stroke: 点 for a short stroke that never moved upwards,
/// otherwise the name of its direction code; empty when nothing matches or nothing was drawn.
std::string RecognizeStroke(const std::vector<StrokeSample>& samples);

}  // namespace szt
