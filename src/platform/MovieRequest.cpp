#include "platform/MovieRequest.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace szt {
namespace {

// The texts the movies' scripting interface expects; placeholders are replaced as plain
// text, in the order of kPlaceholders.
const char* const kSetMovieColor =
    "<invoke name=\"SetMovieColor\" returntype=\"xml\"><arguments><string>strIndex</string><string>strRed</string>"
    "<string>strGreen</string><string>strBlue</string><string>strAlpha</string></arguments></invoke>";
const char* const kSetMovieColorWithTimer =
    "<invoke name=\"SetMovieColorWithTimer\" returntype=\"xml\"><arguments><string>strIndex</string>"
    "<string>strTimerInterval</string><string>strRed</string><string>strGreen</string><string>strBlue</string>"
    "<string>strAlpha</string></arguments></invoke>";
const char* const kSetGapColor =
    "<invoke name=\"SetGapColor\" returntype=\"xml\"><arguments><string>strIndex</string><string>strRed</string>"
    "<string>strGreen</string><string>strBlue</string><string>strAlpha</string></arguments></invoke>";

// Only the first occurrence is replaced. A placeholder the template lacks, such as
// strTimerInterval in the five-argument texts, leaves the text unchanged.
void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& value) {
    size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

// The whole text must be a number: "139" gives 139, while "", "12a", " 12", "+5" and values beyond
// int give none. A leading minus is accepted.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The function name and the <string> arguments of an invoke request.
bool SplitInvoke(std::string_view text, std::string& name, std::vector<std::string_view>& arguments) {
    const std::string_view head = "<invoke name=\"";
    if (text.substr(0, head.size()) != head) return false;
    size_t nameEnd = text.find('"', head.size());
    if (nameEnd == std::string_view::npos) return false;
    name = std::string(text.substr(head.size(), nameEnd - head.size()));
    const std::string_view open = "<string>", close = "</string>";
    // Whatever lies between the name and `<arguments>`, such as the returntype attribute, is
    // skipped unchecked; 11 is the length of `<arguments>`.
    size_t at = text.find("<arguments>", nameEnd);
    if (at == std::string_view::npos) return false;
    at += 11;
    // The list ends at the first text that is not `<string>`, so whitespace between arguments ends
    // it and then fails the closing check.
    while (text.substr(at, open.size()) == open) {
        size_t end = text.find(close, at + open.size());
        if (end == std::string_view::npos) return false;
        arguments.push_back(text.substr(at + open.size(), end - at - open.size()));
        at = end + close.size();
    }
    return text.substr(at) == "</arguments></invoke>";
}

}  // namespace

std::string EncodeMovieRequest(const MovieRequest& r) {
    std::string text = r.function == MovieFunction::SetMovieColor            ? kSetMovieColor
                       : r.function == MovieFunction::SetMovieColorWithTimer ? kSetMovieColorWithTimer
                                                                             : kSetGapColor;
    ReplaceFirst(text, "strIndex", r.address);
    ReplaceFirst(text, "strTimerInterval", std::to_string(r.interval));
    ReplaceFirst(text, "strRed", std::to_string(r.color.red));
    ReplaceFirst(text, "strGreen", std::to_string(r.color.green));
    ReplaceFirst(text, "strBlue", std::to_string(r.color.blue));
    ReplaceFirst(text, "strAlpha", std::to_string(r.color.alpha));
    return text;
}

std::optional<MovieRequest> DecodeMovieRequest(std::string_view text) {
    std::string name;
    std::vector<std::string_view> args;
    if (!SplitInvoke(text, name, args)) return std::nullopt;
    MovieRequest r;
    // Colour channels start after the address, or after the address and interval for the timed
    // function.
    size_t colorAt = 1;
    // Name and count must match together: SetGapColor with four arguments is not a request.
    if (name == "SetMovieColor" && args.size() == 5) {
        r.function = MovieFunction::SetMovieColor;
    } else if (name == "SetGapColor" && args.size() == 5) {
        r.function = MovieFunction::SetGapColor;
    } else if (name == "SetMovieColorWithTimer" && args.size() == 6) {
        r.function = MovieFunction::SetMovieColorWithTimer;
        auto interval = ReadInt(args[1]);
        if (!interval) return std::nullopt;
        r.interval = *interval;
        colorAt = 2;
    } else {
        return std::nullopt;
    }
    // The address is not checked here; MovieClipColors::Apply ignores one it cannot place.
    // Channels are also taken unclamped, so 300 survives decoding.
    r.address = std::string(args[0]);
    int* channels[] = {&r.color.red, &r.color.green, &r.color.blue, &r.color.alpha};
    for (size_t i = 0; i < 4; ++i) {
        auto value = ReadInt(args[colorAt + i]);
        if (!value) return std::nullopt;
        *channels[i] = *value;
    }
    return r;
}

std::string ClipAddress(int stroke, int segment) {
    char text[32];
    // The stroke is padded to two digits and the segment is not: 3, 7 gives "037"; 3, 10 gives
    // "0310"; 12, 0 gives "120".
    std::snprintf(text, sizeof text, "%02d%d", stroke, segment);
    return text;
}

}  // namespace szt
