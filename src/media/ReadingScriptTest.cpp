#include "media/ReadingScript.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"
#include "text/PhraseIndex.h"

namespace szt {
namespace {

/// The sentences of a text as UTF-8, each after the number of blank lines before it.
std::vector<std::string> Sentences(const char* utf8) {
    const std::string text = gbk(utf8);
    std::vector<std::string> out;
    for (const ReadingSentence& s : SplitReadingSentences(text))
        out.push_back(std::to_string(s.blankLinesBefore) + ":" + GbkToUtf8(text.substr(s.start, s.length)));
    return out;
}

TEST(ReadingScriptTest, SentencesEndAtTheirMarksAndAtTheLineEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> sentences;
    } cases[] = {
        {"春天来了。小草绿了！花儿开了", {"0:春天来了。", "0:小草绿了！", "0:花儿开了"}},
        // Closing quotes stay with their sentence; a run of marks ends it once.
        {"他说：“下雨了。”我们走吧……好吗？！", {"0:他说：“下雨了。”", "0:我们走吧……", "0:好吗？！"}},
        {"Hello, Tom. How are you?I am 3.5 years old", {"0:Hello, Tom.", "0:How are you?", "0:I am 3.5 years old"}},
        // Leading blanks are not lit; a line of marks only says nothing and counts as blank.
        {"　　静夜思\n〔唐〕李白\n\n……\n床前明月光，", {"0:静夜思", "0:〔唐〕李白", "2:床前明月光，"}},
        // The pinyin line under a line is not read and is no blank line.
        {"春天来了。\nchūn tiān lái le 。\n\n小草绿了。\n", {"0:春天来了。", "1:小草绿了。"}},
        {"2024年9月1日，开学了。", {"0:2024年9月1日，开学了。"}},
        {"", {}},
        {"\n\n。！\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sentences(c.text), c.sentences) << c.text;
}

TEST(ReadingScriptTest, PositionsPointIntoTheTextAndFindTheirSentence) {
    const std::string text = gbk("一。二。\n\n三。");
    const auto sentences = SplitReadingSentences(text);
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_EQ(sentences[2].start, text.find(gbk("三")));
    EXPECT_EQ(sentences[2].line, 2u);
    EXPECT_EQ(SentenceAt(sentences, 0), 0u);
    EXPECT_EQ(SentenceAt(sentences, 5), 1u) << "the second byte of 二";
    EXPECT_EQ(SentenceAt(sentences, 8), 2u) << "a blank line belongs to the sentence after it";
    EXPECT_EQ(SentenceAt(sentences, text.size()), 3u) << "after the last sentence";
    EXPECT_EQ(PinyinLineIndexes(gbk("春天\nchūn tiān\nspring\n")), std::vector<size_t>{1});
}

TEST(ReadingScriptTest, ChineseAndEnglishAreSpokenInRunsOfTheirOwn) {
    struct Case {
        const char* sentence;
        std::vector<std::string> runs;
    } cases[] = {
        {"我爱apple。", {"我爱", "apple."}},
        {"apple 苹果, banana 香蕉", {"apple", "苹果,", "banana", "香蕉"}},
        // English keeps no full-width mark, which would call the Chinese voice.
        {"“Hello，Tom！”他说。", {"Hello,Tom!", "他说。"}},
        {"有3个apples", {"有3个", "apples"}},
        {"I have 3 books.", {"I have 3 books."}},
        {"“春天”来了！", {"“春天”来了！"}},
        {"……", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> runs;
        for (const std::string& r : VoiceRuns(gbk(c.sentence))) runs.push_back(GbkToUtf8(r));
        EXPECT_EQ(runs, c.runs) << c.sentence;
    }
}

TEST(ReadingScriptTest, AClickReadsTheLongestWordThatCoversIt) {
    const std::vector<std::string> words = {gbk("中华人民共和国"), gbk("小草"), gbk("草地"), gbk("春天"),
                                            gbk("天来"), gbk("人民"), gbk("中华")};
    PhraseIndex index;
    index.Build(words);
    const std::string text = gbk("春天来了，小草地上。\n中华人民共和国成立了。\nI like apples, Tom's dog.\nchūn tiān");
    // Latin letters are looked for from the English line on: a trail byte of a Chinese
    // character can be any of them.
    const size_t english = text.find(gbk("。\nI")) + 3;
    auto at = [&](const char* utf8) {
        return text.find(gbk(utf8), (static_cast<unsigned char>(utf8[0]) & 0x80) ? 0 : english);
    };
    struct Case {
        const char* clicked;  ///< the click's place: the start of this text
        size_t byte;          ///< plus this many bytes
        const char* read;     ///< what is read ("" for nothing)
    } cases[] = {
        {"春", 0, "春天"},        // the start of a word
        {"天", 1, "春天"},        // its end, on the trail byte; 天来 is as long but starts later
        {"来", 0, "天来"},        // covered only by a word that starts before it
        {"了", 0, "了"},          // no word covers it: the character
        {"小", 0, "小草"},        // 小草 and 草地 overlap: the leftmost of equal length
        {"草", 0, "小草"},
        {"地", 0, "草地"},
        {"人", 0, "中华人民共和国"},  // the middle of the longest word
        {"国", 1, "中华人民共和国"},
        {"，", 0, ""},            // a mark reads nothing
        {"。", 1, ""},
        {"apples", 3, "apples"},  // the middle of an English word
        {"I", 0, "I"},
        {"Tom", 4, "Tom's"},
        {" dog", 0, ""},          // a blank
        {"tiān", 1, ""},          // a pinyin line
    };
    for (const Case& c : cases) {
        const TextRange r = CoveringWord(text, at(c.clicked) + c.byte, index, words);
        EXPECT_EQ(GbkToUtf8(text.substr(r.start, r.length)), c.read) << c.clicked << "+" << c.byte;
    }
    EXPECT_EQ(CoveringWord(text, text.find('\n'), index, words).length, 0u) << "a line break";
    EXPECT_EQ(CoveringWord(text, text.size(), index, words).length, 0u) << "after the text";
}

}  // namespace
}  // namespace szt
