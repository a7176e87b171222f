#pragma once
/// Reshaping a lesson text line by line before extraction, expansion or export.
///
///   SplitSentences(gbk("他说：“走吧。”我们走了。"));   // "他说：“走吧。”\n我们走了。\n"
///   SplitAtSymbol(gbk("春天，夏天"), gbk("，"));        // "春天，\n夏天\n"
///   MergeLines("0123456789\n0123456789\n0123456789");  // "0123456789&0123456789\n0123456789\n"
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// One sentence per line, each followed by "\n"; a closing quotation mark stays with its
/// sentence and a lone ASCII full stop does not end one.
std::string SplitSentences(std::string_view text);

/// 文本换行 with split symbol `symbol` ("空格", "句末标点" or any text) on an already trimmed
/// text: the non-empty lines, "\n" and "\t" removed and trimmed, each followed by "\n".
std::string SplitAtSymbol(std::string_view text, std::string_view symbol);

/// 合并: lines joined by "&" into rows shorter than 32 bytes ("&" counted as two bytes).
std::string MergeLines(std::string_view text);

/// 乱序: the lines longer than one byte, duplicates dropped, in a random order; each
/// followed by "\n".
std::string ShuffleLines(std::string_view text, std::mt19937& rng);

/// The marked items of pane 1003: lines with "\n" and "\t" removed, empty lines and repeats
/// dropped (first kept).
std::vector<std::string> MarkedItemsOf(std::string_view text);

/// The lines of `text` without their line breaks; a final line break ends the last line.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace szt
