/*
 * Builds multiple-choice questions on a lesson's characters: pinyin, look-alike, same-sound,
 * synonym and antonym questions. Generate walks the requested kinds and the lesson's distinct
 * characters and calls Ask for each pair. Ask chooses the answer, finds a key word through KeyWord
 * and gathers wrong candidates from CharacterFacts and the reference lists. MakeQuestion then
 * filters those candidates, adds fillers where allowed and places the answer in the slot drawSlot_
 * returns. A Context shared across these calls carries the level ceiling, the running question
 * count and the key words already used, while wordsWith_, built once by the constructor, indexes
 * two-character words by character.
 */
#include "exam/TestGenerator.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>

#include "exam/CharacterFacts.h"
#include "exam/TestCandidates.h"
#include "store/ReferenceLists.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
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
                                                     Utf8ToGbk("日"), Utf8ToGbk("月"), Utf8ToGbk("大"),
                                                     Utf8ToGbk("小"), Utf8ToGbk("上"), Utf8ToGbk("下")};
    return fillers;
}

// The pattern is formatted as UTF-8 and converted afterwards; snprintf cuts any output longer than
// 127 bytes.
std::string Format(const char* utf8Pattern, int n) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, utf8Pattern, n);
    return Utf8ToGbk(buffer);
}


// Exactly two double-byte GBK characters, four bytes in all. Words with single-byte characters, or
// of any other length, are not indexed.
bool IsTwoCharacterWord(const std::string& word) {
    return word.size() == 4 && IsDoubleByteChar(std::string_view(word).substr(0, 2)) &&
           IsDoubleByteChar(std::string_view(word).substr(2, 2));
}

void AddNew(std::vector<std::string>& list, const std::vector<std::string>& more) {
    for (const auto& m : more)
        if (std::find(list.begin(), list.end(), m) == list.end()) list.push_back(m);
}

/// Wrong options that must be of their section's kind: no filler may stand in for them.
bool Strict(QuestionKind kind) { return kind == QuestionKind::SimilarCharacter || kind == QuestionKind::SameSound; }

}  // namespace

// The look-alike and same-sound kinds share one prompt. A value outside the switch gives an empty
// string.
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
    // The seed is the current time plus the square of the question count (count 3 adds 9), so
    // questions made at the same clock reading still get different seeds when their counts differ.
    // Only the first draw is used, mapped to 1 to 4.
    std::minstd_rand draw(static_cast<unsigned>(std::time(nullptr)) + static_cast<unsigned>(count) * static_cast<unsigned>(count));
    return static_cast<int>(draw() % 4) + 1;
}

// Carried through one Generate call. ceiling is INT_MAX until Generate sets the lesson's highest
// level, count is the number of questions made so far and is passed to drawSlot_, and usedKeyWords
// keeps a key word from serving two questions.
struct TestGenerator::Context {
    const TestLesson& lesson;
    int ceiling = INT_MAX;
    int count = 0;
    std::unordered_set<std::string> usedKeyWords;
};

// Indexes every two-character word under each of its characters, WordSource words before
// PhraseWords, so KeyWord tries practice words first.
TestGenerator::TestGenerator(const TestSources& sources, std::function<int(int)> drawSlot)
    : sources_(sources), drawSlot_(std::move(drawSlot)) {
    // The practice words (best for children first), then the dictionary's.
    for (const auto* list : {&sources.lists.WordSource, &sources.lists.PhraseWords})
        for (const auto& word : *list) {
            if (!IsTwoCharacterWord(word)) continue;
            // A practice word listed again among the dictionary's is only tried again.
            wordsWith_[word.substr(0, 2)].push_back(word);
            // A doubled word such as 姥姥 is indexed once under its character, not twice.
            if (word.compare(0, 2, word, 2, 2) != 0) wordsWith_[word.substr(2, 2)].push_back(word);
        }
}

// Pairs characters with the syllables of the word's pinyin; a count mismatch, including a word
// with no pinyin, gives false. Only the first occurrence of c decides: 姥姥 read lǎo lǎo matches the
// reading lǎo.
bool TestGenerator::WordReadsAs(const std::string& word, const std::string& c, const std::string& reading) const {
    const auto chars = SplitCharacters(word);
    const auto syllables = SplitAtBlanks(sources_.words.GetWordPinyin(word));
    if (chars.size() != syllables.size()) return false;
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i] == c) return syllables[i] == reading;
    return false;
}

bool TestGenerator::KeyWord(TestQuestion& q, bool readingMatters, Context& context) const {
    auto fits = [&](const std::string& word, bool anyReading) {
        const auto chars = SplitCharacters(word);
        // A key word has 2 to 4 characters, contains the asked character, has pinyin and is not
        // used yet. Except in the any-reading pass, a set reading must be the character's reading
        // in that word.
        if (chars.size() < 2 || chars.size() > 4 || context.usedKeyWords.count(word)) return false;
        if (std::find(chars.begin(), chars.end(), q.character) == chars.end()) return false;
        if (sources_.words.GetWordPinyin(word).empty()) return false;
        return anyReading || q.reading.empty() || WordReadsAs(word, q.character, q.reading);
    };
    // A static empty list lets `common` bind a reference when the character has no indexed words.
    static const std::vector<std::string> none;
    auto found = wordsWith_.find(q.character);
    const std::vector<std::string>& common = found == wordsWith_.end() ? none : found->second;
    for (bool anyReading : {false, true}) {
        // The second, any-reading pass runs only when the reading does not matter and one is set.
        // With an empty reading, the first pass has already accepted every reading.
        if (anyReading && (readingMatters || q.reading.empty())) break;
        // Lesson words are tried before the indexed ones, and lessonWord records which list
        // supplied the word.
        for (const auto* source : {&context.lesson.words, &common})
            for (const auto& word : *source)
                if (fits(word, anyReading)) {
                    q.keyWord = word;
                    q.lessonWord = source == &context.lesson.words;
                    q.keyChars = SplitCharacters(word);
                    q.keyPinyins = SplitAtBlanks(sources_.words.GetWordPinyin(word));
                    return true;
                }
    }
    return false;
}

std::vector<std::string> TestGenerator::ReadingsToAsk(const std::string& c, const Context& context) const {
    std::vector<std::string> readings;
    // The reading asked first comes from the first lesson word that contains c and whose syllables
    // line up with its characters. The dictionary's other readings follow, without repeats.
    for (const auto& word : context.lesson.words) {
        const auto chars = SplitCharacters(word);
        const auto syllables = SplitAtBlanks(sources_.words.GetWordPinyin(word));
        if (chars.size() != syllables.size()) continue;
        auto at = std::find(chars.begin(), chars.end(), c);
        if (at == chars.end()) continue;
        readings.push_back(syllables[static_cast<size_t>(at - chars.begin())]);
        break;
    }
    AddNew(readings, sources_.facts.Readings(c));
    return readings;
}

std::vector<std::string> TestGenerator::OutsideKeyWord(const TestQuestion& q, const std::vector<std::string>& candidates) const {
    std::vector<std::string> out;
    for (const auto& d : candidates) {
        std::string other = q.keyWord;
        // Every occurrence of the character is swapped for the candidate. A candidate that turns
        // the key word into another word with pinyin is dropped, since it would make a word too.
        ReplaceAll(other, q.character, d);
        if (d != q.character && sources_.words.GetWordPinyin(other).empty()) out.push_back(d);
    }
    return out;
}

bool TestGenerator::MakeQuestion(TestQuestion& q, std::vector<std::string> candidates, int count) const {
    // The right item and repeats never stand among the wrong options; for word questions
    // neither do the character itself nor its other relation words, which would be right too.
    std::vector<std::string> excluded = {q.answer};
    if (q.IsWordQuestion()) {
        excluded.push_back(q.character);
        AddNew(excluded, q.kind == QuestionKind::Synonym ? sources_.facts.Synonyms(q.character)
                                                          : sources_.facts.Antonyms(q.character));
    }
    auto usable = [&](const std::string& item, const std::vector<std::string>& so_far) {
        // pinyinShown, when set, filters only the options of pinyin questions.
        if (q.OffersPinyin() && sources_.pinyinShown && !sources_.pinyinShown(item)) return false;
        return !item.empty() && std::find(excluded.begin(), excluded.end(), item) == excluded.end() &&
               std::find(so_far.begin(), so_far.end(), item) == so_far.end();
    };
    std::vector<std::string> wrong;
    for (const auto& c : candidates)
        if (usable(c, wrong)) wrong.push_back(c);
    // Non-strict kinds are topped up with fillers to four wrong options. Strict kinds keep only
    // candidates of their own kind.
    if (!Strict(q.kind))
        for (const auto& filler : q.OffersPinyin() ? PinyinFillers() : CharacterFillers()) {
            if (wrong.size() >= 4) break;
            if (usable(filler, wrong)) wrong.push_back(filler);
        }
    // Three wrong options is the least that fills the three slots beside the answer.
    if (wrong.size() < 3) return false;
    int slot = drawSlot_(count);
    if (slot < 1 || slot > 4) slot = 1;
    q.correct = slot;
    if (wrong.size() >= 4) {
        // Slot K shows wrong option K, so the one numbered like the right slot stays unused.
        for (int k = 1; k <= 4; ++k) q.options[k - 1] = k == slot ? q.answer : wrong[k - 1];
    } else {
        // Exactly three wrong options fill the free slots in order: slot 2 with {a, b, c} gives a,
        // answer, b, c.
        for (int k = 1, w = 0; k <= 4; ++k) q.options[k - 1] = k == slot ? q.answer : wrong[w++];
    }
    return true;
}

std::optional<TestQuestion> TestGenerator::Ask(QuestionKind kind, const std::string& c, Context& context) const {
    const CharacterFacts& facts = sources_.facts;
    auto readable = [&](std::vector<std::string> list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::string& o) { return !facts.Readable(o, context.ceiling); }),
                   list.end());
        return list;
    };
    // Wrong options no harder than the characters of the question come first; harder ones,
    // up to the lesson's highest level, only when those run short.
    auto easiestFirst = [&](std::vector<std::string> list, const std::string& answer) {
        // Example: a character at level 2 and an answer at level 3 put options of level 3 or lower
        // first, keeping their order within each group.
        const int own = std::max(facts.Level(c), facts.Level(answer));
        std::stable_partition(list.begin(), list.end(), [&](const std::string& o) { return facts.Level(o) <= own; });
        return list;
    };
    TestQuestion q;
    q.kind = kind;
    q.character = c;
    switch (kind) {
    case QuestionKind::Pinyin:
        // Readings are tried in turn until one has a key word with that reading and enough
        // confusable pinyins, split at '*'.
        for (const auto& r : ReadingsToAsk(c, context)) {
            if (sources_.pinyinShown && !sources_.pinyinShown(r)) continue;
            q.reading = q.answer = r;
            if (!KeyWord(q, true, context)) continue;
            if (MakeQuestion(q, SplitParts(ConfusablePinyinsOf(sources_.lists.ConfusablePinyins, r), "*"), context.count))
                return q;
        }
        return std::nullopt;
    case QuestionKind::SimilarCharacter:
        q.answer = c;
        // readingMatters is false here, so a key word with another reading of c is accepted in the
        // second pass.
        if (KeyWord(q, false, context) &&
            MakeQuestion(q, easiestFirst(OutsideKeyWord(q, facts.LookAlikes(c, context.ceiling)), c), context.count))
            return q;
        return std::nullopt;
    case QuestionKind::SameSound:
        q.answer = c;
        for (const auto& r : ReadingsToAsk(c, context)) {
            q.reading = r;
            // The key word must read c as r, and the candidates come from syllable r.
            if (!KeyWord(q, true, context)) continue;
            if (MakeQuestion(q, easiestFirst(OutsideKeyWord(q, facts.SameSyllable(c, r, context.ceiling)), c),
                             context.count))
                return q;
        }
        return std::nullopt;
    case QuestionKind::Synonym:
    case QuestionKind::Antonym:
        // Each synonym or antonym is tried as the answer in turn. These questions get no key word.
        for (const auto& w : kind == QuestionKind::Synonym ? facts.Synonyms(c) : facts.Antonyms(c)) {
            q.answer = w;
            // Words that look or sound like the right one, then the commonest characters.
            std::vector<std::string> candidates;
            // Look-alike and same-sound candidates are gathered only when the answer is a single
            // double-byte character. Readable fillers go after them.
            if (IsDoubleByteChar(w)) {
                AddNew(candidates, facts.LookAlikes(w, context.ceiling));
                for (const auto& r : facts.Readings(w)) AddNew(candidates, facts.SameSyllable(w, r, context.ceiling));
            }
            candidates = easiestFirst(std::move(candidates), w);
            AddNew(candidates, readable(CharacterFillers()));
            if (MakeQuestion(q, std::move(candidates), context.count)) return q;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<TestQuestion> TestGenerator::Generate(const TestLesson& lesson, const std::set<QuestionKind>& sections,
                                                  const Notice& notice) const {
    Context context{lesson, INT_MAX, 0, {}};
    std::vector<std::string> characters;
    // Repeated lesson characters are asked once each, in first-seen order.
    AddNew(characters, lesson.characters);
    context.ceiling = sources_.facts.HighestLevel(characters);
    const std::unordered_set<std::string> outline(lesson.outline.begin(), lesson.outline.end());

    std::vector<TestQuestion> questions;
    // Kinds form the outer loop, so questions come grouped by kind in kAllQuestionKinds order. A
    // kind missing from `sections` is skipped.
    for (QuestionKind kind : kAllQuestionKinds) {
        if (!sections.count(kind)) continue;
        for (size_t i = 0; i < characters.size(); ++i) {
            // At kMaxTestQuestions the inner loop stops, and every later kind stops at once too.
            if (static_cast<int>(questions.size()) >= kMaxTestQuestions) break;
            context.count = static_cast<int>(questions.size());
            if (std::optional<TestQuestion> q = Ask(kind, characters[i], context)) {
                q->position = static_cast<int>(i);
                q->outlined = outline.count(characters[i]) != 0;
                if (!q->keyWord.empty()) context.usedKeyWords.insert(q->keyWord);
                questions.push_back(std::move(*q));
            }
            // The notice follows every attempt, whether or not it made a question, and carries the
            // count of questions so far.
            if (notice)
                notice(3, Format("正在生成第%d道试题", static_cast<int>(questions.size())),
                       kind == QuestionKind::Pinyin ? 3 : 1);
        }
    }
    return questions;
}

}  // namespace szt
