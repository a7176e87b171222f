#pragma once
/// The key under which the dialogue database files a sentence: its words in lower case, each
/// preceded by "_", and a closing "_". "How are you?" → "_how_are_you_". Marks of punctuation
/// and apostrophes only separate words, so "I'm" gives the two words "i" and "m".
#include <string>
#include <string_view>

namespace szt {

/// `gbkSentence` and the key are GBK.
std::string MakeSentenceKey(std::string_view gbkSentence);

/// Lower-cases the ASCII letters of a GBK text, never the trail byte of a Chinese character.
std::string GbkToLower(std::string_view gbk);

}  // namespace szt
