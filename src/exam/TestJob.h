#pragma once
/// A whole test made in one go, as the 综合 job and the CLI make it: the questions over the
/// characters, then every page and picture of them.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exam/TestCandidates.h"
#include "exam/TestQuestion.h"

namespace szt {

class CKadoHanZiApp;

struct TestRequest {
    std::vector<std::string> characters;
    /// The lesson the characters come from (GBK), whose own words are the key words first;
    /// may be empty.
    std::string lessonText;
    std::set<QuestionKind> sections{kAllQuestionKinds.begin(), kAllQuestionKinds.end()};
    int browserWidth = 0;      ///< the test browser's width; 0 when unknown
    bool writePages = true;    ///< the pane's pages and pictures (the printed sheet needs none)
    /// The right option's slot of the question made after `count` questions; the clock's by
    /// default.
    std::function<int(int count)> drawSlot;
};

/// Generates the test; notices go to the application's notice slot. The characters the
/// outline marks (the application's outline list) are asked first.
std::vector<TestQuestion> MakeTest(CKadoHanZiApp& app, CandidateLines& candidates, const TestRequest& request);

}  // namespace szt
