#pragma once
/// The fixed pictures of the test and game pages: the option buttons 1–4 in black (to pick),
/// green (right) and red (wrong), the grey spacer of the test pages and the grey cell the
/// game pages show for a used cell.
#include <cstdint>
#include <string>

namespace szt::datagen {

/// The PNG of option button `digit` (1–4) in the given ink; the digit comes from `fontFile`.
/// Throws std::runtime_error when the font cannot draw it.
std::string AnswerButtonPng(const std::string& fontFile, int digit, uint8_t r, uint8_t g, uint8_t b);

/// Writes every page picture below `programFolder`; throws std::runtime_error on failure.
void WritePagePictures(const std::string& programFolder, const std::string& fontFile);

}  // namespace szt::datagen
