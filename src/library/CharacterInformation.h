#pragma once
/// The information line of the learning pane and its list of words with the character.
///
///   InformationLine(lines, gbk("大"));   // "拼音:dà dài 部首:大 笔画:3\n近义:巨 反义:小"
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// "拼音:… 部首:… 笔画:…\n" followed by "近义:…" and "反义:…" where the record has them,
/// every "*" shown as a blank; empty when the character has no record.
std::string InformationLine(const std::vector<std::string>& charInfoLines, std::string_view character);

/// The words with the character: its example word first when it holds the character, then
/// every dictionary word (longest first) holding it that is not that word and is shorter
/// than four characters.
std::vector<std::string> WordsWithCharacter(std::string_view character, std::string_view exampleWord,
                                            const std::vector<std::string>& phraseWords);

}  // namespace szt
