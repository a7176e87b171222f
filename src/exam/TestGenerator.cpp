#include "exam/TestGenerator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

#include "exam/TestCandidates.h"
#include "store/ReferenceLists.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "store/CharacterRecords.h"
#include "worksheet/ExampleWords.h"

namespace szt {
namespace {

// Wrong options every test may fall back on: syllables no primary-school word uses, and
// very common characters. The first three of each are the ones the program has always used.
const std::vector<std::string>& PinyinFillers() {
    static const std::vector<std::string> fillers = {
        Utf8ToGbk("zěn"), Utf8ToGbk("séng"), Utf8ToGbk("suò"),  Utf8ToGbk("cèng"),  Utf8ToGbk("pōu"),
        Utf8ToGbk("nüè"), Utf8ToGbk("diū"),  Utf8ToGbk("shuǎ"), Utf8ToGbk("zhuài"), Utf8ToGbk("cuān")};
    return fillers;
}
const std::vector<std::string>& CharacterFillers() {
    static const std::vector<std::string> fillers = {Utf8ToGbk("中"), Utf8ToGbk("国"), Utf8ToGbk("人"),
                                                     Utf8ToGbk("好"), Utf8ToGbk("山"), Utf8ToGbk("水"),
                                                     Utf8ToGbk("日"), Utf8ToGbk("月")};
    return fillers;
}

void AppendFirst(std::vector<std::string>& list, const std::vector<std::string>& fillers, size_t n) {
    list.insert(list.end(), fillers.begin(), fillers.begin() + static_cast<long>(std::min(n, fillers.size())));
}

/// The line with every occurrence of `text` removed, split at blanks.
std::vector<std::string> Others(std::string line, const std::string& text) {
    ReplaceAll(line, text, "");
    return SplitParts(line, " ");
}

std::string Format(const char* utf8Pattern, int n) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, utf8Pattern, n);
    return Utf8ToGbk(buffer);
}

/// The readings of a record line: blank separated, an unsettled one written with "*".
std::vector<std::string> Readings(const std::string& line) {
    std::vector<std::string> readings;
    for (const auto& part : SplitParts(line, " "))
        for (auto& r : SplitParts(part, "*"))
            if (std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
    return readings;
}

/// True when the key word reads `c` as `r`: a word that reads it otherwise would make the
/// asked reading a wrong answer.
bool ReadsAs(const TestQuestion& q, const std::string& c, const std::string& r) {
    if (q.keyPinyins.size() != q.keyChars.size()) return false;
    for (size_t i = 0; i < q.keyChars.size(); ++i)
        if (q.keyChars[i] == c) return q.keyPinyins[i] == r;
    return false;
}

}  // namespace

std::string QuestionPrompt(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::Pinyin: return Utf8ToGbk("请给汉字选择对应的拼音：");
    case QuestionKind::SimilarCharacter:
    case QuestionKind::SameSound: return Utf8ToGbk("请选择最恰当的汉字：");
    case QuestionKind::Synonym: return Utf8ToGbk("请选择汉字的近义词：");
    case QuestionKind::Antonym: return Utf8ToGbk("请选择汉字的反义词：");
    }
    return {};
}

const char* SectionName(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::Pinyin: return "pinyin";
    case QuestionKind::SimilarCharacter: return "similar";
    case QuestionKind::SameSound: return "same-sound";
    case QuestionKind::Synonym: return "synonym";
    case QuestionKind::Antonym: return "antonym";
    }
    return "";
}

int SlotFromClock(int count) {
    std::minstd_rand draw(static_cast<unsigned>(std::time(nullptr)) + static_cast<unsigned>(count) * static_cast<unsigned>(count));
    return static_cast<int>(draw() % 4) + 1;
}

TestGenerator::TestGenerator(const TestSources& sources, std::function<int(int)> drawSlot)
    : sources_(sources), drawSlot_(std::move(drawSlot)) {}

void TestGenerator::SplitKeyWord(TestQuestion& q) const {
    q.keyChars = SplitCharacters(q.keyWord);
    q.keyPinyins.clear();
    const std::string pinyin = sources_.words.GetWordPinyin(q.keyWord);
    size_t from = 0;
    while (from < pinyin.size()) {
        size_t end = pinyin.find(' ', from);
        if (end == std::string::npos) end = pinyin.size();
        if (end > from) q.keyPinyins.push_back(pinyin.substr(from, end - from));
        from = end + 1;
    }
}

void TestGenerator::AppendSameSound(std::vector<std::string>& candidates, const std::string& c) const {
    for (const auto& r : SplitParts(CharacterRecordLine(sources_.lists.CharInfoLines, c, RecordLine::Readings), " "))
        for (auto& o : Others(FindSamePronunciationLine(sources_.samePronunciationLines, c, r), c))
            if (std::find(candidates.begin(), candidates.end(), o) == candidates.end()) candidates.push_back(std::move(o));
}

bool TestGenerator::MakeQuestion(TestQuestion& q, std::vector<std::string> candidates, int count) const {
    // The right item and repeats never stand among the wrong options; for word questions
    // neither do the character itself nor its other relation words, which would be right too.
    std::vector<std::string> excluded = {q.answer};
    if (q.IsWordQuestion()) {
        excluded.push_back(q.character);
        const std::string line = q.kind == QuestionKind::Synonym ? CharacterRecordLine(sources_.lists.CharInfoLines, q.character, RecordLine::Synonyms)
                                                                 : CharacterRecordLine(sources_.lists.CharInfoLines, q.character, RecordLine::Antonyms);
        for (auto& w : SplitParts(line, " ")) excluded.push_back(w);
    }
    auto usable = [&](const std::string& item, const std::vector<std::string>& so_far) {
        if (q.OffersPinyin() && sources_.pinyinShown && !sources_.pinyinShown(item)) return false;
        return !item.empty() && std::find(excluded.begin(), excluded.end(), item) == excluded.end() &&
               std::find(so_far.begin(), so_far.end(), item) == so_far.end();
    };
    std::vector<std::string> wrong;
    for (const auto& c : candidates)
        if (usable(c, wrong)) wrong.push_back(c);
    for (const auto& filler : q.OffersPinyin() ? PinyinFillers() : CharacterFillers()) {
        if (wrong.size() >= 4) break;
        if (usable(filler, wrong)) wrong.push_back(filler);
    }
    if (wrong.size() < 4) return false;
    int slot = drawSlot_(count);
    if (slot < 1 || slot > 4) slot = 1;
    q.correct = slot;
    // Slot K shows wrong option K, so the one numbered like the right slot stays unused.
    for (int k = 1; k <= 4; ++k) q.options[k - 1] = k == slot ? q.answer : wrong[k - 1];
    return true;
}

std::vector<TestQuestion> TestGenerator::Generate(const std::vector<std::string>& characters,
                                                  const std::set<QuestionKind>& sections, const Notice& notice) const {
    std::vector<TestQuestion> questions;
    const auto& info = sources_.lists.CharInfoLines;
    auto full = [&] { return static_cast<int>(questions.size()) >= kMaxTestQuestions; };
    auto progress = [&](int seconds) {
        if (notice) notice(3, Format("正在生成第%d道试题", static_cast<int>(questions.size())), seconds);
    };
    auto add = [&](TestQuestion q, std::vector<std::string> candidates) {
        if (full()) return;
        if (MakeQuestion(q, std::move(candidates), static_cast<int>(questions.size()))) {
            questions.push_back(std::move(q));
        } else if (notice) {
            notice(1, Format("第%d题找不到四个不同的选项，已跳过。", static_cast<int>(questions.size()) + 1), 3);
        }
    };
    auto keyed = [&](QuestionKind kind, const std::string& c, const std::string& r, const std::string& answer) {
        TestQuestion q;
        q.kind = kind;
        q.character = c;
        q.reading = r;
        q.answer = answer;
        q.keyWord = sources_.words.ChooseExampleWord(c, r, {});
        if (q.keyWord.size() >= 4) SplitKeyWord(q);
        return q;
    };

    for (QuestionKind kind : kAllQuestionKinds) {
        if (!sections.count(kind)) continue;
        for (const auto& c : characters) {
            if (full()) break;
            switch (kind) {
            case QuestionKind::Pinyin:
                for (const auto& r : Readings(CharacterRecordLine(info, c, RecordLine::Readings))) {
                    TestQuestion q = keyed(kind, c, r, r);
                    const bool shown = !sources_.pinyinShown || sources_.pinyinShown(r);
                    if (q.keyWord.size() >= 4 && ReadsAs(q, c, r) && shown) {
                        auto candidates = SplitParts(ConfusablePinyinsOf(sources_.lists.ConfusablePinyins, r), "*");
                        if (candidates.size() < 3) AppendFirst(candidates, PinyinFillers(), 3);
                        add(std::move(q), std::move(candidates));
                    }
                    progress(3);
                }
                break;
            case QuestionKind::SimilarCharacter: {
                const std::string line = FindSimilarLine(sources_.similarWordLines, c);
                if (!line.empty()) {
                    TestQuestion q = keyed(kind, c, "", c);
                    if (q.keyWord.size() >= 4) {
                        // A character that sounds alike fits the blank as well as one that
                        // looks alike; the fixed fillers are a last resort.
                        auto candidates = Others(line, c);
                        if (candidates.size() < 4) AppendSameSound(candidates, c);
                        AppendFirst(candidates, CharacterFillers(), 4);
                        add(std::move(q), std::move(candidates));
                    }
                }
                progress(1);
                break;
            }
            case QuestionKind::SameSound:
                for (const auto& r : SplitParts(CharacterRecordLine(info, c, RecordLine::Readings), " ")) {
                    const std::string line = FindSamePronunciationLine(sources_.samePronunciationLines, c, r);
                    if (line.empty()) continue;
                    TestQuestion q = keyed(kind, c, r, c);
                    if (q.keyWord.size() >= 4) {
                        auto candidates = Others(line, c);
                        if (candidates.size() < 4) AppendFirst(candidates, CharacterFillers(), 4);
                        add(std::move(q), std::move(candidates));
                    }
                    progress(1);
                }
                break;
            case QuestionKind::Synonym:
            case QuestionKind::Antonym: {
                const std::string line = CharacterRecordLine(info, c, kind == QuestionKind::Synonym ? RecordLine::Synonyms : RecordLine::Antonyms);
                for (const auto& w : SplitParts(line, " ")) {
                    TestQuestion q;
                    q.kind = kind;
                    q.character = c;
                    q.answer = w;
                    auto candidates = Others(FindSimilarLine(sources_.similarWordLines, w), w);
                    if (candidates.size() < 4) AppendSameSound(candidates, w);
                    if (candidates.size() < 4) AppendFirst(candidates, CharacterFillers(), 4);
                    add(std::move(q), std::move(candidates));
                    progress(1);
                }
                break;
            }
            }
        }
    }
    return questions;
}

}  // namespace szt
