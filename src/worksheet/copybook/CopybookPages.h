#pragma once
/// The HTML of the copybook and tracing documents, built from the character list (one item
/// per entry: a character, a punctuation mark, "#" for a line break, "&" for a blank).
/// Item i refers to the images the preparation job wrote under the number strings of i
/// (PageHtml.h). Each function returns the whole page as GBK bytes; the page writers put it
/// into the worksheet page file.
///
///   TracingRowsHtml({gbk("春"), gbk("天"), "#"});
///   // <tr>, HanZi0 and HanZi1 cells, </tr> inside the page frame
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace szt::copybook {

/// What the pages need to know about an item beyond its text.
struct ItemRules {
    std::function<bool(std::string_view)> isPunctuation;
    std::function<bool(std::string_view)> isKnownCharacters;
    std::function<int(std::string_view)> strokeCount;
};

/// 描红 of the writing tab: the lines of the text in rows of up to 16 cells. Its answer-sized
/// twin with 28-pixel cells, the answer of 填空, is SmallCharacterHtml.
std::string TracingRowsHtml(const std::vector<std::string>& items);
/// 填空: each text row below a spacer row.
std::string FillInHtml(const std::vector<std::string>& items);
/// 字帖: per character its head and 12 empty grids.
std::string CopybookHtml(const std::vector<std::string>& items, const ItemRules& rules, bool strokePictures);
/// 描红 of the study tab: per known character its head and 12 tracing copies.
std::string TracingCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules, bool strokePictures);
/// 描红字帖: per character its head, 2 grids and 5 pairs of tracing copy and grid.
std::string TracingGridCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules,
                                    bool strokePictures);
/// 强化字帖: a name of up to four characters.
std::string NameCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules);
/// 句子字帖: every character followed by an empty grid, 8 pairs to a row; each line of the
/// lesson starts a new row.
std::string PairedGridHtml(const std::vector<std::string>& items);

}  // namespace szt::copybook
