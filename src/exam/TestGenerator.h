#pragma once
/// Generates the questions of a test over a list of characters, section by section in the
/// order of kAllQuestionKinds, each section walking the characters in order.
///
/// The wrong options of a question come from its candidate source with the right item and
/// repeats removed, topped up from a small fixed set of common fillers, so every question has
/// four distinct options and exactly one right one. A question that still cannot have four
/// gets a notice and is left out.
///
///   TestGenerator gen(sources, [](int n) { return SlotFromClock(n); });
///   auto questions = gen.Generate(chars, {QuestionKind::Pinyin}, notices);
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exam/TestQuestion.h"

namespace szt {

class ExampleWords;
struct ReferenceLists;

/// Everything the generator reads; all of it must outlive the generator.
struct TestSources {
    const ReferenceLists& lists;
    const ExampleWords& words;
    const std::vector<std::string>& similarWordLines;
    const std::vector<std::string>& samePronunciationLines;
    /// Whether a pinyin can be shown (has a picture); none: every pinyin can. A wrong option
    /// without a picture would be a blank the pupil could not read.
    std::function<bool(const std::string& pinyin)> pinyinShown = {};
};

/// At most this many questions make one test.
inline constexpr int kMaxTestQuestions = 1000;

class TestGenerator {
public:
    /// `drawSlot(count)` gives the right option's slot 1 … 4 of the question made after
    /// `count` questions.
    TestGenerator(const TestSources& sources, std::function<int(int count)> drawSlot);

    using Notice = std::function<void(int kind, const std::string& gbkText, int seconds)>;
    /// The questions over `characters` (each one GBK character) for the given sections.
    /// `notice` gets the progress notices and the notices of questions left out.
    std::vector<TestQuestion> Generate(const std::vector<std::string>& characters,
                                       const std::set<QuestionKind>& sections, const Notice& notice) const;

    /// One question on the given key word and wrong-option candidates; none when four
    /// distinct options cannot be made. Exposed for tests.
    bool MakeQuestion(TestQuestion& q, std::vector<std::string> candidates, int count) const;

private:
    void SplitKeyWord(TestQuestion& q) const;
    /// Appends the characters that sound like `c` (any of its readings) and are not listed yet.
    void AppendSameSound(std::vector<std::string>& candidates, const std::string& c) const;

    const TestSources& sources_;
    std::function<int(int)> drawSlot_;
};

/// The slot of the program's tests: drawn from the clock plus the square of the count.
int SlotFromClock(int count);

}  // namespace szt
