/*
 * Builds whole HTML pages of image cells, where the cells of item i name index i. LineGroups cuts
 * the item list into groups: a spacer row, a pinyin row and optionally a character row over the
 * same items. GroupRow decides where each group ends. SmallCharacterHtml tracks an open row itself
 * instead.
 */
#include "worksheet/SheetPages.h"

#include <string_view>

#include "worksheet/ImageNames.h"
#include "worksheet/PageLiterals.h"

namespace szt {
namespace {

constexpr int kCellsPerRow = 16;

void Cell(std::string& html, std::string_view literal, size_t index) {
    html += ReplaceTempNo(literal, MainNo(static_cast<int>(index)));
    html += '\n';
}

void SpacerRow(std::string& html) {
    html += kRowOpen;
    for (int k = 0; k < kCellsPerRow; ++k) (html += kSpacerCell) += '\n';
    html += kRowClose;
}

/// One row of a line group from `start`; returns the index after the item that ended it
/// ("#" or the 16th cell), or the item count. `fillers` pads a line ended by "#" with empty
/// grids up to 16 cells.
size_t GroupRow(std::string& html, const std::vector<std::string>& items, size_t start, std::string_view cell,
                bool fillers) {
    html += kRowOpen;
    int k = 0;
    for (size_t i = start; i < items.size(); ++i) {
        ++k;
        if (items[i] == "#") {
            // k counts the "#" too, so 17 - k grids pad the line to 16: 春 天 # gives k = 3 and 14
            // grids. A "#" at the first position (k = 1) gives an empty row.
            if (fillers && k > 1)
                for (int f = 0; f < kCellsPerRow + 1 - k; ++f) html += kFillerGridCell;
            html += kRowClose;
            return i + 1;
        }
        Cell(html, cell, i);
        if (k == kCellsPerRow) {
            html += kRowClose;
            return i + 1;
        }
    }
    // A last line without "#" leaves its row unclosed.
    return items.size();
}

enum class Rows { PinyinAndCharacters, PinyinOnly };

std::string LineGroups(const std::vector<std::string>& items, std::string_view pinyinCell, Rows rows,
                       bool fillers) {
    std::string html(kTablePageHead);
    for (size_t start = 0; start < items.size();) {
        SpacerRow(html);
        size_t next = GroupRow(html, items, start, pinyinCell, false);
        // The character row covers the same items and ends at the same index, so its return value
        // is not needed.
        if (rows == Rows::PinyinAndCharacters) GroupRow(html, items, start, kHanZiCell, fillers);
        start = next;
    }
    return html += kTablePageTail;
}

}  // namespace

std::string LookPinyinHtml(const std::vector<std::string>& items) {
    return LineGroups(items, kPinYinCell, Rows::PinyinAndCharacters, true);
}

std::string LookCharacterHtml(const std::vector<std::string>& items) {
    return LineGroups(items, kPinYinCell, Rows::PinyinAndCharacters, false);
}

std::string PinyinAnswerHtml(const std::vector<std::string>& items) {
    return LineGroups(items, kPinYinCell, Rows::PinyinOnly, false);
}

std::string SmallCharacterHtml(const std::vector<std::string>& items) {
    std::string html(kTablePageHead);
    bool open = false;
    int cells = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // After a row closed by its 16th cell, a following "#" opens and closes an empty row; a
        // last line without "#" stays open.
        if (!open) html += kRowOpen;
        open = true;
        if (items[i] != "#") {
            Cell(html, kSmallHanZiCell, i);
            if (++cells < kCellsPerRow) continue;
        }
        html += kRowClose;
        open = false;
        cells = 0;
    }
    return html += kTablePageTail;
}

}  // namespace szt
