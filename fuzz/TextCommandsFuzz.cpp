// libFuzzer target over the text commands: annotate, split, merge, extract and expand, on a
// small dictionary built here. The first input byte picks the command and how the rest is
// read (UTF-8 or raw GBK); every command is checked against what it must never do: lose or
// change a character of the text, give lists of unequal length, put a line break inside an
// item.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/LineTools.h"
#include "text/PinyinOfText.h"
#include "text/ReadingSuggester.h"
#include "text/RecordIndex.h"
#include "text/WordExpansion.h"

namespace szt {
namespace {

struct Dictionary {
    std::vector<std::string> charInfoLines, words, pinyins, marks, wordSource, known;
    PhraseIndex phrases;
    RecordIndex records;

    Dictionary() {
        const char* records[][2] = {{"春", "chūn"}, {"天", "tiān"}, {"来", "lái"}, {"了", "le liǎo"}, {"银", "yín"},
                                    {"行", "xíng háng"}, {"大", "dà dài"}, {"熊", "xióng"}, {"猫", "māo"},
                                    {"风", "fēng"}, {"吹", "chuī"}, {"一", "yī"}, {"三", "sān"}};
        for (auto& r : records)
            for (const char* line : {r[0], r[1], "", "3", "", ""}) charInfoLines.push_back(Utf8ToGbk(line));
        const char* dictionary[][2] = {{"大熊猫", "dà xióng māo"}, {"春天", "chūn tiān"}, {"春风", "chūn  fēng"},
                                       {"熊猫", "xióng māo"}, {"银行", "yín háng"}, {"行行", "háng háng"}};
        for (auto& d : dictionary) words.push_back(Utf8ToGbk(d[0])), pinyins.push_back(Utf8ToGbk(d[1]));
        for (const char* m : {"，", "。", "！", "？", "“", "”", "……", ",", ".", "?", "!"}) marks.push_back(Utf8ToGbk(m));
        for (const char* w : {"春天", "天空", "春风吹", "大熊猫", "银行", "一行行字"}) wordSource.push_back(Utf8ToGbk(w));
        known = {Utf8ToGbk("春"), Utf8ToGbk("天")};
        phrases.Build(words);
        this->records.Build(charInfoLines);
    }
    PinyinSources Sources() const { return {charInfoLines, words, pinyins, marks, &phrases, &records}; }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

/// The bytes of `s` without the ones a line tool may add or take away around lines.
std::string Kept(std::string_view s, std::string_view dropped) {
    std::string out;
    for (char c : s)
        if (dropped.find(c) == std::string_view::npos) out += c;
    return out;
}

void Annotate(const Dictionary& d, const std::string& text) {
    const PinyinSources sources = d.Sources();
    auto items = SplitItems(text, sources);
    if (!items) return;
    const std::vector<std::string> pinyins = PinyinOfItems(*items, sources, nullptr);
    Check(pinyins.size() == items->size());
    for (const auto& item : *items) Check(!item.empty() && item.find('\n') == std::string::npos);
    AnnotatedList(*items, pinyins);
}

void Split(const std::string& text, uint8_t how) {
    static const std::string symbols[] = {Utf8ToGbk("句末标点"), Utf8ToGbk("空格"), Utf8ToGbk("，"), "a"};
    const std::string& symbol = symbols[how % 4];
    const std::string out = SplitAtSymbol(text, symbol);
    Check(out.empty() || out.back() == '\n');
    // Splitting only adds line breaks and trims lines: no character of the text may change
    // (splitting at blanks also takes the blanks away).
    if (how % 4 != 1) Check(Kept(out, " \t\r\n\v\f") == Kept(text, " \t\r\n\v\f"));
}

void Merge(const std::string& text) {
    const std::string out = MergeLines(text);
    Check(!out.empty() && out.back() == '\n');
    Check(Kept(out, "& \t\r\n\v\f") == Kept(text, "& \t\r\n\v\f"));
}

void Extract(const Dictionary& d, const std::string& text) {
    for (const auto& c : ExtractCharacters(text, d.charInfoLines)) {
        bool isRecord = false;
        for (size_t i = 0; i < d.charInfoLines.size(); i += 6) isRecord = isRecord || d.charInfoLines[i] == c;
        Check(isRecord);
    }
    PhraseScanResult found = ScanPhrases(text, d.words, d.phrases);
    Check(found.FoundPhrases.size() == found.LessonPhrases.size());
}

void Expand(const Dictionary& d, const std::string& text, uint8_t how) {
    WordPicker picker(d.wordSource, d.known);
    std::vector<std::string> chosen;
    WordCounts counts{1 + how % 3, how % 2, how % 4};
    SelectWords(ExtractCharacters(text, d.charInfoLines), counts, picker, chosen, {});
    for (const auto& w : chosen) {
        bool fromSource = false;
        for (const auto& s : d.wordSource) fromSource = fromSource || s == w;
        Check(fromSource);
    }
}

}  // namespace
}  // namespace szt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace szt;
    static const Dictionary dictionary;
    static const PinyinSources sources = dictionary.Sources();
    static const ReadingSuggester suggester(sources);
    if (size < 1 || size > 4096) return 0;
    const uint8_t how = data[0];
    const std::string_view raw(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Half the inputs come in as the CLI reads them (UTF-8 or cleaned GBK), half as raw bytes
    // straight into the core.
    std::string text;
    switch ((how >> 4) % 3) {
        case 0: text = Utf8ToGbk(raw); break;
        case 1: text = CleanGbk(raw); break;
        default: text = std::string(raw); break;
    }
    switch (how % 6) {
        case 0: Annotate(dictionary, text); break;
        case 1: Split(text, how >> 2); break;
        case 2: Merge(text); break;
        case 3: Extract(dictionary, text); break;
        case 4: Expand(dictionary, text, how >> 3); break;
        default: InterlinearPinyin(text, sources, suggester, {}); break;
    }
    return 0;
}
