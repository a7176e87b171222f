#include "worksheet/copybook/CopybookPages.h"

#include <algorithm>

#include "worksheet/copybook/PageHtml.h"

namespace szt::copybook {
namespace {

constexpr int kRowCells = 16;
constexpr int kPairsPerRow = 8;

bool IsLineBreak(std::string_view item) { return item == "#"; }

/// Items that get a block of their own in the per-character copybooks.
bool IsWritable(std::string_view item, const ItemRules& rules) {
    return !IsLineBreak(item) && !rules.isPunctuation(item);
}

std::string TablePage(const std::string& rows) {
    std::string page(kTablePageHead);
    page += rows;
    page += kTablePageTail;
    return page;
}

std::string FlowPage(const std::string& body) {
    std::string page(kPageHead);
    page += body;
    page += kPageTail;
    return page;
}

/// The head every per-character copybook gives a character: its pinyin and the two
/// syllables of its example word, optionally the stroke build-up, then the model character
/// and the two characters of the example word.
std::string CharacterBlock(int i, std::string_view item, const ItemRules& rules, bool strokePictures) {
    std::string out = Line(kPinYinImage, MainNo(i)) + Line(kPinYinImage, WordFirstNo(i)) +
                      Line(kPinYinImage, WordSecondNo(i));
    if (strokePictures) {
        const int strokes = rules.strokeCount(item);
        for (int j = 1; j <= strokes; ++j) out += Line(kStrokeImage, StrokeNo(i, j));
    }
    out += kBr;
    out += Line(kHanZiImage, MainNo(i)) + Line(kHanZiImage, WordFirstNo(i)) + Line(kHanZiImage, WordSecondNo(i));
    return out;
}

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += s;
    return out;
}

std::string TracingAndGridPairs(int i, int pairs) {
    return Repeat(Line(kHanZiImage, TracingNo(i)) + Line(kGridImage), pairs);
}

}  // namespace

std::string TracingRowsHtml(const std::vector<std::string>& items) {
    std::string rows;
    bool rowOpen = false;
    int cells = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!rowOpen) {
            rows += kRowOpen;
            rowOpen = true;
            cells = 0;
        }
        if (IsLineBreak(items[i])) {
            rows += kRowClose;
            rowOpen = false;
            continue;
        }
        rows += Line(kHanZiCell, MainNo(static_cast<int>(i)));
        if (++cells == kRowCells) {
            rows += kRowClose;
            rowOpen = false;
        }
    }
    return TablePage(rows);
}

std::string FillInHtml(const std::vector<std::string>& items) {
    const std::string spacerRow = std::string(kRowOpen) + Repeat(Line(kSpacerCell), kRowCells) + std::string(kRowClose);
    std::string rows;
    size_t start = 0;
    while (start < items.size()) {
        rows += spacerRow;
        rows += kRowOpen;
        size_t next = items.size();
        int cells = 0;
        for (size_t j = start; j < items.size(); ++j) {
            if (IsLineBreak(items[j])) {
                rows += kRowClose;
                next = j + 1;
                break;
            }
            rows += Line(kHanZiCell, MainNo(static_cast<int>(j)));
            if (++cells == kRowCells) {
                rows += kRowClose;
                next = j + 1;
                break;
            }
        }
        start = next;
    }
    return TablePage(rows);
}

std::string CopybookHtml(const std::vector<std::string>& items, const ItemRules& rules, bool strokePictures) {
    std::string body;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!IsWritable(items[i], rules)) continue;
        body += CharacterBlock(static_cast<int>(i), items[i], rules, strokePictures);
        body += Repeat(Line(kGridImage), 12);
        body += kBr;
    }
    body += kBr;
    return FlowPage(body);
}

std::string TracingCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules, bool strokePictures) {
    // No gap image every 14 characters: it was a page break for a converter that could not
    // keep rows together, and on paper it is only a blank band. The converter keeps each
    // character's lines on one page instead.
    std::string body;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!rules.isKnownCharacters(items[i])) continue;
        const int index = static_cast<int>(i);
        body += CharacterBlock(index, items[i], rules, strokePictures);
        body += Repeat(Line(kHanZiImage, TracingNo(index)), 12);
        body += kBr;
    }
    return FlowPage(body);
}

std::string TracingGridCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules,
                                    bool strokePictures) {
    std::string body;  // without the gap image, as above
    for (size_t i = 0; i < items.size(); ++i) {
        if (!IsWritable(items[i], rules)) continue;
        const int index = static_cast<int>(i);
        body += CharacterBlock(index, items[i], rules, strokePictures);
        body += Repeat(Line(kGridImage), 2);
        body += TracingAndGridPairs(index, 5);
        body += kBr;
    }
    body += kBr;
    return FlowPage(body);
}

std::string NameCopybookHtml(const std::vector<std::string>& items, const ItemRules& rules) {
    std::vector<int> name;  // indices of the name's characters
    for (size_t i = 0; i < items.size(); ++i)
        if (IsWritable(items[i], rules)) name.push_back(static_cast<int>(i));
    const int n = std::min<int>(static_cast<int>(name.size()), 4);

    std::string body;
    // Stroke build-up and model of each character, with seven trace-and-write pairs.
    for (int i : name) {
        const int strokes = rules.strokeCount(items[static_cast<size_t>(i)]);
        for (int j = 1; j <= strokes; ++j) body += Line(kStrokeImage, StrokeNo(i, j));
        body += kBr;
        body += Line(kHanZiImage, MainNo(i));
        body += TracingAndGridPairs(i, 7);
        body += kBr;
    }
    // A second set of pairs.
    body += kBr;
    for (int i : name) {
        body += TracingAndGridPairs(i, 7);
        if (n == 3) body += Line(kGridImage);
        body += kBr;
    }
    // The whole name, from the tracing copies of the first n items.
    body += kBr;
    body += kBr;
    auto tracing = [](int k) { return Line(kHanZiImage, TracingNo(k)); };
    const std::string grid = Line(kGridImage);
    if (n == 2) {
        const std::string line =
            Repeat(tracing(0) + tracing(1) + grid + grid, 3) + grid + grid + std::string(kBr);
        body += Repeat(line, 5);
    } else if (n == 3) {
        body += Repeat(tracing(0) + tracing(1) + tracing(2) + grid + grid + grid, 15);
    } else if (n == 4) {
        const std::string line = tracing(0) + tracing(1) + tracing(2) + tracing(3) + Repeat(grid, 4) + std::string(kBr);
        body += Repeat(line, 5);
    }
    body += kBr;
    return FlowPage(body);
}

std::string PairedGridHtml(const std::vector<std::string>& items) {
    std::string rows;
    bool rowOpen = false;
    int pairs = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Each line of the lesson starts a row of its own, as a poem's lines must.
        if (IsLineBreak(items[i])) {
            if (rowOpen) rows += kRowClose;
            rowOpen = false;
            continue;
        }
        if (!rowOpen) {
            rows += kRowOpen;
            rowOpen = true;
            pairs = 0;
        }
        rows += Line(kHanZiCell, MainNo(static_cast<int>(i))) + Line(kGridCell);
        if (++pairs == kPairsPerRow) {
            rows += kRowClose;
            rowOpen = false;
        }
    }
    return TablePage(rows);
}

}  // namespace szt::copybook
