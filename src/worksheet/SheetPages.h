#pragma once
/// The HTML of the two pinyin sheets and their answer sheets, built from the item lists.
/// Item i refers to the images its preparation job wrote (PinYin{i}.png, HanZi{i}.png in
/// the temporary image folder, relative to the page). Each function returns the whole page
/// as GBK bytes.
///
/// The sheets are laid out in line groups of at most 16 cells: a spacer row, a pinyin row
/// and (sheets only) a character row. "#" ends a text line and its group; the 16th cell also
/// ends the group, and the next group starts with the item after the one that ended it.
///
///   LookPinyinHtml({gbk("春"), gbk("天"), "#"});
///   // spacer row; <tr> PinYin0 PinYin1 </tr>; <tr> HanZi0 HanZi1 + 14 filler grids </tr>
#include <string>
#include <vector>

namespace szt {

/// 看拼音写汉字: pinyin over character cells; ragged line ends filled with empty grids.
std::string LookPinyinHtml(const std::vector<std::string>& items);
/// 看汉字写拼音: pinyin cells (empty grids) over character cells.
std::string LookCharacterHtml(const std::vector<std::string>& items);
/// The pinyin rows alone, in the layout of the sheet: the answer of 看汉字写拼音.
std::string PinyinAnswerHtml(const std::vector<std::string>& items);

/// One row of up to 16 small character cells per text line: the answer of 看拼音写汉字 and
/// of the fill-in sheet. A "#" with no row open gives an empty row.
std::string SmallCharacterHtml(const std::vector<std::string>& items);

}  // namespace szt
