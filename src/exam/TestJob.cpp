#include "exam/TestJob.h"

#include <unordered_set>

#include "app/CKadoHanZiApp.h"
#include "exam/TestGenerator.h"
#include "exam/TestPages.h"
#include "text/Encoding.h"
#include "worksheet/ExampleWords.h"

namespace szt {

std::vector<TestQuestion> MakeTest(CKadoHanZiApp& app, CandidateLines& candidates, const TestRequest& request) {
    const ExampleWords words(app.Lists);
    TestSources sources{app.Lists, words, candidates.SimilarWordLines(), candidates.SamePronunciationLines()};
    const std::vector<std::string> syllables = app.ImageKeys(kPinyinOptionKind);
    const std::unordered_set<std::string> shown(syllables.begin(), syllables.end());
    if (!shown.empty()) sources.pinyinShown = [&shown](const std::string& p) { return shown.count(p) != 0; };
    const TestGenerator generator(sources, request.drawSlot ? request.drawSlot : SlotFromClock);
    std::vector<TestQuestion> questions = generator.Generate(
        request.characters, request.sections,
        [&app](int kind, const std::string& text, int seconds) { app.PostNotice(kind, text, seconds); });
    if (request.writePages && !WriteTestPages(app, questions, TestPictureSize(request.browserWidth)))
        app.PostNotice(1, Utf8ToGbk("试题页面无法写入！"), 3);
    return questions;
}

}  // namespace szt
