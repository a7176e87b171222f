#pragma once
/// The related-words page (HanZiForm.html): pinyin rows over character rows, twelve cells
/// to a row, "#" lines as a narrow dark-blue separator under an empty pinyin cell. Images
/// are referenced relative to the page's folder.
///
///   std::string html = RelatedWordsPageHtml(r.first.characters, r.second.characters, 850);
#include <string>
#include <vector>

namespace szt {

/// The page's GBK text. The cells are sized from `pageWidth`, the browser's width in
/// pixels: a cell is 2 × (pageWidth − 50) / 16 pixels wide. Only whether a line is "#"
/// matters, so either list of a section (characters or pinyin) may be passed.
std::string RelatedWordsPageHtml(const std::vector<std::string>& firstLines,
                                 const std::vector<std::string>& secondLines, int pageWidth);

}  // namespace szt
