/*
 * Keeps the colour each clip last received and a per-clip request stamp, in flat arrays indexed
 * stroke × 11 + segment. Apply clamps channels, sends the two fixed clips to their own fields and
 * stamps each segment or gap it colours.
 */
#include "platform/MovieClips.h"

#include <algorithm>

namespace szt {

// Stroke and segment are written before the range check, so a false return for a segment of 11 or
// more may still have changed them.
bool ParseClipAddress(const std::string& address, int& stroke, int& segment) {
    if (address.size() < 3 || address.size() > 4) return false;
    for (char c : address)
        if (c < '0' || c > '9') return false;
    // "%d" of a segment has no leading zero: "1001" is the grid, never stroke 10 segment 01.
    if (address.size() == 4 && address[2] == '0') return false;
    stroke = (address[0] - '0') * 10 + (address[1] - '0');
    segment = std::stoi(address.substr(2));
    return segment < MovieClipColors::kSegments;
}

void MovieClipColors::Reset() {
    segments_.fill(kBlack);
    gaps_.fill(kBlack);
    segmentStamps_.fill(0);
    gapStamps_.fill(0);
    clock_ = 0;
    grid_ = {204, 204, 204, 255};
    shadow_ = {207, 207, 207, 255};
}

void MovieClipColors::Apply(const MovieRequest& asked) {
    MovieRequest request = asked;
    // For example, {300, −4, 0, 999} becomes {255, 0, 0, 255}.
    for (int* channel : {&request.color.red, &request.color.green, &request.color.blue, &request.color.alpha})
        *channel = std::clamp(*channel, 0, 255);
    const bool gap = request.function == MovieFunction::SetGapColor;
    if (!gap && request.address == "1001") {
        grid_ = request.color;
        return;
    }
    if (!gap && request.address == "1003") {
        shadow_ = request.color;
        return;
    }
    int stroke = 0, segment = 0;
    // SetGapColor on "1003" stops here, since that address is not a segment, and the shadow keeps
    // its colour.
    if (!ParseClipAddress(request.address, stroke, segment)) return;
    (gap ? gaps_ : segments_)[Index(stroke, segment)] = request.color;
    (gap ? gapStamps_ : segmentStamps_)[Index(stroke, segment)] = ++clock_;
}

}  // namespace szt
