/*
 * Makes a whole test for the application. It builds the generator's sources from the application's
 * lists and the candidate facts, and limits pinyin to those with a picture key when any such keys
 * exist. It gathers the lesson's dictionary words as key words and the outline's double-byte
 * characters as the ones to ask first. It then generates the questions, writes their pages when
 * asked, and posts a notice if writing fails.
 */
#include "exam/TestJob.h"

#include <unordered_set>

#include "app/CKadoHanZiApp.h"
#include "exam/CharacterFacts.h"
#include "exam/TestGenerator.h"
#include "exam/TestPages.h"
#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/GbkChars.h"
#include "worksheet/ExampleWords.h"

namespace szt {
namespace {

/// The dictionary words of the lesson in text order: its phrases, then every pair of
/// neighbouring characters that is a word.
std::vector<std::string> LessonWords(const CKadoHanZiApp& app, const ExampleWords& words, const std::string& text) {
    std::vector<std::string> found;
    if (text.empty()) return found;
    std::unordered_set<std::string> seen;
    auto add = [&](const std::string& w) {
        // Single characters and repeats are skipped, so a phrase found by the first pass keeps its
        // place when the two-character pass meets it again.
        if (CountCharacters(w) >= 2 && seen.insert(w).second) found.push_back(w);
    };
    for (const auto& w : ScanPhrases(text, app.Lists.PhraseWords, app.Lists.Phrases).InTextOrder) add(w);
    for (const auto& w : words.TwoCharacterWords(text)) add(w);
    return found;
}

}  // namespace

std::vector<TestQuestion> MakeTest(CKadoHanZiApp& app, CandidateLines& candidates, const TestRequest& request) {
    const ExampleWords words(app.Lists);
    TestSources sources{app.Lists, words, candidates.Facts(app.Lists)};
    const std::vector<std::string> syllables = app.ImageKeys(kPinyinOptionKind);
    const std::unordered_set<std::string> shown(syllables.begin(), syllables.end());
    if (!shown.empty()) sources.pinyinShown = [&shown](const std::string& p) { return shown.count(p) != 0; };
    // A request without a drawSlot falls back to SlotFromClock.
    const TestGenerator generator(sources, request.drawSlot ? request.drawSlot : SlotFromClock);
    TestLesson lesson{request.characters, LessonWords(app, words, request.lessonText), {}};
    for (const auto& c : SplitCharacters(app.OutlineText))
        if (IsDoubleByteChar(c)) lesson.outline.push_back(c);
    std::vector<TestQuestion> questions = generator.Generate(
        lesson, request.sections,
        [&app](int kind, const std::string& text, int seconds) { app.PostNotice(kind, text, seconds); });
    if (request.writePages && !WriteTestPages(app, questions, TestPictureSize(request.browserWidth)))
        app.PostNotice(1, Utf8ToGbk("试题页面无法写入！"), 3);
    return questions;
}

}  // namespace szt
