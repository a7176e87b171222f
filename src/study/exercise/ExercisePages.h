#pragma once
/// The pages of the exercise window: the palette of the 28 stroke pictures, the palette of
/// component pictures (both at AppData/Resource/HanZiPartClick.html), and the question page
/// (AppData/temp/HZQuetion.html) that shows the context word with the asked character as a
/// question mark. Pages are GBK; pictures are referenced relative to the page's folder.
#include <string>
#include <vector>

namespace szt {

/// Side of a palette picture for a palette `width` pixels wide, `perRow` pictures a row; never
/// below 16 pixels, so a palette not yet laid out still shows its pictures.
int PalettePictureSize(int width, int perRow);

/// The stroke palette page: the given pictures of 1–28 in `clickbihua:` links.
std::string StrokePalettePage(int width, const std::vector<int>& pictures);
/// The component palette page: each picture of `pictures` in a `clickcommonpart:` link,
/// from png\common for 101–999 and from png\temp from 1000 up; other numbers are left out.
std::string ComponentPalettePage(const std::vector<int>& pictures, int width);
/// The question page: a row of `syllables` pinyin pictures over a row of `characters`
/// character pictures, numbered from 0.
std::string QuestionPage(size_t syllables, size_t characters);

/// Writes `text` to `path` as it is; false when the file cannot be written.
bool WritePage(const std::string& path, const std::string& text);

}  // namespace szt
