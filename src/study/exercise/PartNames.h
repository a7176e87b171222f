#pragma once
/// The pictures of the exercise palettes and the names they stand for (PartNameLines): pairs
/// of lines, a stroke name or component key, then its picture number. The 28 stroke pictures
/// are numbered 1–28 in the order of PaletteStrokeNames; component pictures of the
/// installation would be 101–999 and temporary ones start at 1001.
///
///   std::vector<std::string> lines = StrokePartNameLines();
///   PartNameOfPicture(lines, 2);              // gbk("横")
///   PictureOfPartName(lines, gbk("横"));      // "2"
#include <string>
#include <string_view>
#include <vector>

namespace szt {

inline constexpr int kPaletteStrokes = 28;
inline constexpr int kFirstComponentPicture = 101, kLastComponentPicture = 999;
inline constexpr int kFirstTemporaryPicture = 1001;

/// The stroke names of pictures 1–28 (GBK), picture 1 first.
const std::vector<std::string>& PaletteStrokeNames();
/// PartNameLines of the 28 stroke pictures.
std::vector<std::string> StrokePartNameLines();
/// The name paired with picture `number`; empty when none is.
std::string PartNameOfPicture(const std::vector<std::string>& lines, int number);
/// The picture number (as text) paired with `key`; empty when none is.
std::string PictureOfPartName(const std::vector<std::string>& lines, std::string_view key);

}  // namespace szt
