#pragma once
/// The rows of the per-character copybooks (描红, 字帖, 描红字帖): one known character a row,
/// with the reading it is taught by.
///
///   CopybookRowList(gbk("长大\n长短\n桌子"), annotated, charInfoLines);
///   // "长(zhǎng)\n长(cháng)\n大(dà)\n短(duǎn)\n桌(zhuō)\n子(zǐ)\n"
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// A reading as a row of its own shows it: a neutral syllable the character takes only in
/// words (桌子 zi) becomes the citation reading of the same syllable (zǐ); a character whose
/// first reading is neutral (的 de, 吗 ma) keeps it. Other readings are returned unchanged.
std::string CitationReading(std::string_view character, std::string_view reading,
                            const std::vector<std::string>& charInfoLines);

/// The annotated list of a copybook made from a lesson: every known character of the lesson
/// in order of first appearance, a row for each reading the annotated list gives it (in
/// order of first appearance, as citation readings, so 长大 and 长短 give two rows of 长
/// and 桌子 and 子女 one of 子); a character the list lacks gets all its readings to settle.
std::string CopybookRowList(std::string_view lesson, std::string_view annotatedList,
                            const std::vector<std::string>& charInfoLines);

}  // namespace szt
