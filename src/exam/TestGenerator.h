#pragma once
/// Generates the questions of a test over a lesson's characters, section by section in the
/// order of kAllQuestionKinds, each section walking the characters in lesson order and
/// asking each of them at most once.
///
/// A test never asks the same thing twice: no character twice in a section, no key word
/// twice in the test, the lesson's own words taken as key words first. Wrong options are
/// characters a pupil of the lesson can read (at most the lesson's highest teaching level):
/// look-alikes for the 形近字 section (a shared component or most strokes), characters of
/// the same syllable for the 同音字 section, none that would make the key word another word.
/// A character without such material gets no question in that section.
///
///   TestGenerator gen(sources, [](int n) { return SlotFromClock(n); });
///   auto questions = gen.Generate({chars, lessonWords, {}}, {QuestionKind::Pinyin}, notices);
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exam/TestQuestion.h"

namespace szt {

class CharacterFacts;
class ExampleWords;
struct ReferenceLists;

/// Everything the generator reads; all of it must outlive the generator.
struct TestSources {
    const ReferenceLists& lists;
    const ExampleWords& words;
    const CharacterFacts& facts;
    /// Whether a pinyin can be shown (has a picture); none: every pinyin can. A wrong option
    /// without a picture would be a blank the pupil could not read.
    std::function<bool(const std::string& pinyin)> pinyinShown = {};
};

/// What a test is made on.
struct TestLesson {
    std::vector<std::string> characters;  ///< the characters to ask, in lesson order
    std::vector<std::string> words;       ///< the lesson's own words, in text order
    std::vector<std::string> outline;     ///< the characters the outline marks, asked first
};

/// At most this many questions make one test.
inline constexpr int kMaxTestQuestions = 1000;

class TestGenerator {
public:
    /// `drawSlot(count)` gives the right option's slot 1 … 4 of the question made after
    /// `count` questions.
    TestGenerator(const TestSources& sources, std::function<int(int count)> drawSlot);

    using Notice = std::function<void(int kind, const std::string& gbkText, int seconds)>;
    /// The questions over the lesson for the given sections; `notice` gets the progress
    /// notices.
    std::vector<TestQuestion> Generate(const TestLesson& lesson, const std::set<QuestionKind>& sections,
                                       const Notice& notice) const;

    /// One question on the given key word and wrong-option candidates, taken in order; none
    /// when four distinct options cannot be made. Exposed for tests.
    bool MakeQuestion(TestQuestion& q, std::vector<std::string> candidates, int count) const;

private:
    struct Context;
    std::optional<TestQuestion> Ask(QuestionKind kind, const std::string& c, Context& context) const;
    bool KeyWord(TestQuestion& q, bool readingMatters, Context& context) const;
    bool WordReadsAs(const std::string& word, const std::string& c, const std::string& reading) const;
    /// The reading `c` has in the first lesson word with it, then its other readings.
    std::vector<std::string> ReadingsToAsk(const std::string& c, const Context& context) const;
    /// Wrong characters for a key-word question: those that make the key word no other word.
    std::vector<std::string> OutsideKeyWord(const TestQuestion& q, const std::vector<std::string>& candidates) const;

    const TestSources& sources_;
    std::function<int(int)> drawSlot_;
    std::unordered_map<std::string, std::vector<std::string>> wordsWith_;  ///< character → two-character words
};

/// The slot of the program's tests: drawn from the clock plus the square of the count.
int SlotFromClock(int count);

}  // namespace szt
