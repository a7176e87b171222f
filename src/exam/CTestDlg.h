#pragma once
/// The test pane: the question tree ("第%d题" items) beside the page of the current question.
/// The pupil answers on the question page ("clickanswer:K"); the pane moves on to the first
/// unanswered question and, after the last one, submits. After 交卷 every item shows right
/// or wrong, the pages turn into answer pages with the pupil's button coloured, and 重做
/// keeps only the wrong questions.
///
/// The desktop tree and the tests are views: they read Items() and Selected(), forward a
/// click on an item with ClickItem and repaint on onChanged.
///
///   CTestDlg test(frame, browser);
///   test.Present(questions);            // items 第1题 … 第N题, question 1 shown
///   browser.Click("clickanswer:2");     // answer 2 stored, the next question shown
///   test.Submit();                      // graded
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exam/TestQuestion.h"
#include "shell/PageHost.h"

namespace szt {

class CMainFrame;

class CTestDlg {
public:
    /// The tree's item images.
    enum ItemImage { Unanswered = 0, Answered = 1, Right = 2, Wrong = 3 };
    struct Item {
        int number;  ///< the question number, from 1
        int image;
        std::string Label() const;  ///< "第%d题" (GBK)
    };
    /// The frame timer of an item pick (200 ms after the click).
    static constexpr int kPickTimer = 3251;

    CTestDlg(CMainFrame& frame, BrowserHost& browser);
    CTestDlg(const CTestDlg&) = delete;
    CTestDlg& operator=(const CTestDlg&) = delete;

    /// Forgets the previous test (a new 综合 starts).
    void Clear();
    /// Shows a generated test: one item per question, question 1 current.
    void Present(std::vector<TestQuestion> questions);

    const std::vector<Item>& Items() const { return items_; }
    std::optional<size_t> Selected() const { return selected_; }
    int CurrentQuestion() const { return current_; }
    const std::vector<TestQuestion>& Questions() const { return questions_; }
    /// The pupil's option of question `number` ("" when unanswered).
    std::string PupilOption(int number) const;
    bool Submitted() const;
    /// Questions answered right.
    int Score() const;

    /// A click on item `index`: it becomes current when the pick timer fires.
    void ClickItem(size_t index);
    void OnPickTimer();
    /// "clickanswer:K" on the shown page.
    void OnAnswerLink(const std::string& address);
    void OnPageComplete(const std::string& address);

    /// 交卷; false when the pupil kept the test open.
    bool Submit();
    /// 重做.
    void Redo();

    /// Asks an OK/Cancel question (GBK); without a view the answer is OK.
    std::function<bool(const std::string& gbkQuestion)> confirm;
    /// Called after every change of the items, the selection or the shown page.
    std::function<void()> onChanged;

private:
    void SelectQuestion(int number);
    void ShowCurrentPage();
    Item* ItemOf(int number);
    void Grade();
    void Changed() {
        if (onChanged) onChanged();
    }

    CMainFrame& frame_;
    PageHost page_;
    std::vector<TestQuestion> questions_;
    std::vector<std::string> pupilOptions_;
    std::vector<Item> items_;
    std::optional<size_t> selected_;
    std::optional<size_t> picked_;
    int current_ = 0;
};

}  // namespace szt
