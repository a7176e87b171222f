#pragma once
/// One multiple-choice question of a test: what it asks about, the key rows it shows and its
/// four options, exactly one of them right.
#include <array>
#include <string>
#include <vector>

namespace szt {

/// The five sections of a test, in the order they are generated.
enum class QuestionKind { Pinyin, SimilarCharacter, SameSound, Synonym, Antonym };

inline constexpr std::array<QuestionKind, 5> kAllQuestionKinds = {
    QuestionKind::Pinyin, QuestionKind::SimilarCharacter, QuestionKind::SameSound, QuestionKind::Synonym,
    QuestionKind::Antonym};

/// The prompt of a kind (GBK).
std::string QuestionPrompt(QuestionKind kind);
/// The CLI's name of a section: pinyin, similar, same-sound, synonym, antonym.
const char* SectionName(QuestionKind kind);

struct TestQuestion {
    QuestionKind kind = QuestionKind::Pinyin;
    std::string character;  ///< the test character c
    std::string reading;    ///< the reading asked about (pinyin and same-sound questions)
    /// The word the key rows show (pinyin and character questions); empty for word questions.
    std::string keyWord;
    std::vector<std::string> keyChars;    ///< the key word's characters
    std::vector<std::string> keyPinyins;  ///< their syllables, as many as known
    std::string answer;                   ///< the right item: a pinyin, a character or a word
    std::array<std::string, 4> options;   ///< slot 1 … 4
    int correct = 1;                      ///< the slot of the answer, 1 … 4
    int position = 0;        ///< the character's place among the lesson's characters, from 0
    bool outlined = false;   ///< the outline marks the character: it is asked first
    bool lessonWord = false; ///< the key word is one of the lesson's own words

    /// Pinyin questions offer pinyins; the others offer characters or words.
    bool OffersPinyin() const { return kind == QuestionKind::Pinyin; }
    /// Word questions show the test character alone; the others show the key word.
    bool IsWordQuestion() const { return kind == QuestionKind::Synonym || kind == QuestionKind::Antonym; }
};

}  // namespace szt
