/*
 * Drives the exam pane end to end over a headless platform. Each test gets a fixture folder, an
 * app loaded with the reference lists, and a started frame carrying the shell and exam handlers.
 * Input goes in through simulated browser link clicks, item picks, frame commands and advances of
 * the fake clock. Results are read back from the pane's items, the shown page address, the
 * injected scripts, and the status and subtitle texts.
 */
#include "exam/CTestDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exam/ExamModule.h"
#include "exam/TestPages.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

class TestPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        // The pane belongs to the frame's registration, and the fixture keeps only a pointer to
        // it.
        test = &RegisterExamModule(frame);
        // Start comes after every handler is registered.
        frame.Start();
    }
    /// Questions whose right options are `correct`, in order.
    void PresentAnswers(std::vector<int> correct) {
        std::vector<TestQuestion> questions;
        for (int k : correct) {
            // Only the right option is set, because grading reads nothing else of a question.
            TestQuestion q;
            q.correct = k;
            questions.push_back(q);
        }
        test->Present(questions);
    }
    std::vector<int> Images() const {
        std::vector<int> images;
        for (const auto& item : test->Items()) images.push_back(item.image);
        return images;
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const auto& item : test->Items()) numbers.push_back(item.number);
        return numbers;
    }
    std::string Shown() const { return platform.testBrowser.Current(); }
    std::string NoticeShown() {
        // Notices appear through the frame timers, so the clock moves 100 ms before the subtitle
        // is read.
        platform.timers.Advance(100);
        return platform.subtitle.Text();
    }

    // The members are built in declaration order: app needs f's path, and frame needs app and the
    // platform's services, so these four must stay in this order.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    CTestDlg* test = nullptr;
};

// Right options are 1 to 4. The answers are right for 1, right for 4 (picked out of order), wrong
// for 2 with option 3, and right for 3, so the score is 3 and the images are {2, 3, 2, 2}.
TEST_F(TestPaneTest, AScriptedRunIsAnsweredInOrderSubmittedAtTheLastAnswerAndScored) {
    PresentAnswers({1, 2, 3, 4});
    ASSERT_EQ(test->Items().size(), 4u);
    EXPECT_EQ(test->Items()[2].Label(), gbk("第3题"));
    EXPECT_EQ(Shown(), TestQuestionPath(app.Paths(), 1));

    platform.testBrowser.Click("clickanswer:1");  // right
    EXPECT_EQ(Shown(), TestQuestionPath(app.Paths(), 2)) << "the link is cancelled, the next question shown";
    EXPECT_EQ(test->CurrentQuestion(), 2);
    EXPECT_EQ(Images(), (std::vector<int>{1, 0, 0, 0}));
    // Picking question 4 first: answering it jumps back to the lowest unanswered one.
    test->ClickItem(3);
    platform.timers.Advance(200);
    EXPECT_EQ(test->CurrentQuestion(), 4);
    // The blanks around 4 are trimmed away before the option is checked.
    platform.testBrowser.Click("clickanswer: 4 ");  // right
    EXPECT_EQ(test->CurrentQuestion(), 2);
    platform.testBrowser.Click("clickanswer:3");  // wrong
    EXPECT_FALSE(test->Submitted());
    platform.testBrowser.Click("clickanswer:3");  // right, and the last open question
    EXPECT_TRUE(test->Submitted());
    EXPECT_EQ(NoticeShown(), gbk("测试已经完成。"));
    EXPECT_EQ(test->Score(), 3);
    EXPECT_EQ(Images(), (std::vector<int>{2, 3, 2, 2}));
    EXPECT_EQ(platform.status.Text(), gbk("得分：3/4"));

    // The answer page of the shown question gets the pupil's button coloured.
    EXPECT_EQ(Shown(), TestAnswerPath(app.Paths(), 3));
    // Question 3 is current after grading, and its option "3" is right, so green.
    EXPECT_EQ(platform.testBrowser.scripts.back(),
              "javascript:document.getElementById('3').src = './/green//3.png'; void(0);");
    test->ClickItem(1);
    platform.timers.Advance(200);
    EXPECT_EQ(Shown(), TestAnswerPath(app.Paths(), 2));
    // Question 2's stored option "3" is wrong against 2, so the same button turns red.
    EXPECT_EQ(platform.testBrowser.scripts.back(),
              "javascript:document.getElementById('3').src = './/red//3.png'; void(0);");
}

// Right options are {1, 2, 3, 4, 1} and the answers are 1, 1, 3, 1, 2, so questions 2, 4 and 5 are
// wrong. Each round of redo answers one question right, and that single answer fills every option
// and grades again, until only question 5 is left and then none.
TEST_F(TestPaneTest, RedoKeepsExactlyTheWrongQuestionsUntilNoneIsLeft) {
    PresentAnswers({1, 2, 3, 4, 1});
    for (const char* answer : {"1", "1", "3", "1", "2"}) platform.testBrowser.Click(std::string("clickanswer:") + answer);
    ASSERT_TRUE(test->Submitted());
    EXPECT_EQ(Images(), (std::vector<int>{2, 3, 2, 3, 3}));

    frame.OnCommand(CommandIds::ID_RETEST);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(Images(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(test->Submitted());
    EXPECT_EQ(test->CurrentQuestion(), 2);
    EXPECT_EQ(Shown(), TestQuestionPath(app.Paths(), 2));
    EXPECT_EQ(test->PupilOption(4), "1") << "the stored options remain";

    // Every question has an option, so one new answer grades the test again.
    platform.testBrowser.Click("clickanswer:2");
    EXPECT_TRUE(test->Submitted());
    // Items 2, 4 and 5: question 2 is now right, while question 4 keeps option 1 against 4 and
    // question 5 keeps option 2 against 1.
    EXPECT_EQ(Images(), (std::vector<int>{2, 3, 3}));
    frame.OnCommand(CommandIds::ID_RETEST);
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 5}));

    platform.testBrowser.Click("clickanswer:4");
    frame.OnCommand(CommandIds::ID_RETEST);
    platform.testBrowser.Click("clickanswer:1");
    ASSERT_TRUE(test->Submitted());
    EXPECT_EQ(Images(), (std::vector<int>{2}));
    // Score counts every question, not only the one item left, so it reaches 5.
    EXPECT_EQ(test->Score(), 5);
    frame.OnCommand(CommandIds::ID_RETEST);
    EXPECT_EQ(NoticeShown(), gbk("您没有错题！"));
    EXPECT_TRUE(test->Submitted()) << "a perfect test stays handed in";
}

// With right options all 2, only question 1 gets answered. Declining the confirmation leaves the
// test open with question 2 selected; accepting grades questions 2 and 3 as wrong.
TEST_F(TestPaneTest, SubmittingAnOpenTestAsksAndCountsTheOpenQuestionsWrong) {
    PresentAnswers({2, 2, 2});
    platform.testBrowser.Click("clickanswer:2");
    bool answer = false;
    std::string asked;
    test->confirm = [&](const std::string& q) {
        asked = q;
        return answer;
    };
    frame.OnCommand(CommandIds::ID_TEST_SUBMIT);
    EXPECT_EQ(asked, gbk("您确定要交卷吗！"));
    EXPECT_EQ(NoticeShown(), gbk("您的考题还没有完成！"));
    EXPECT_FALSE(test->Submitted());
    EXPECT_EQ(test->CurrentQuestion(), 2) << "the first open question is selected";
    answer = true;
    frame.OnCommand(CommandIds::ID_TEST_SUBMIT);
    EXPECT_TRUE(test->Submitted());
    EXPECT_EQ(Images(), (std::vector<int>{2, 3, 3}));
    // Links that are no answer, or come with no test, change nothing.
    platform.testBrowser.Click("clickanswer:9");
    EXPECT_EQ(test->Score(), 1);
}

// ID_ALL_TEST builds the test as a background job. After the job ends, the clock moves 500 ms so
// that the frame presents the result and the first question page is shown.
TEST_F(TestPaneTest, GeneratingRunsAsAJobAndShowsTheFirstQuestion) {
    app.CurrentCharList = {gbk("大"), gbk("春天"), gbk("美")};
    frame.OnCommand(CommandIds::ID_ALL_TEST);
    app.WaitForJob();
    platform.timers.Advance(500);
    ASSERT_FALSE(test->Items().empty());
    EXPECT_EQ(Shown(), TestQuestionPath(app.Paths(), 1));
    std::ifstream page(TestQuestionPath(app.Paths(), 1), std::ios::binary);
    std::stringstream text;
    text << page.rdbuf();
    // The generated question page carries a link for option 4, in the form OnAnswerLink parses.
    EXPECT_NE(text.str().find("<a href=\"clickanswer:4\">"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(TestAnswerPath(app.Paths(), 1)));

    // No characters: an empty test, no hang.
    app.CurrentCharList.clear();
    frame.OnCommand(CommandIds::ID_ALL_TEST);
    app.WaitForJob();
    platform.timers.Advance(500);
    EXPECT_TRUE(test->Items().empty());
}

}  // namespace
}  // namespace szt
