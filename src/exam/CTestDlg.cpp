/*
 * Runs the test pane. questions_ and pupilOptions_ are both indexed by question number minus one,
 * while items_ lists the question numbers the tree currently shows, which Redo narrows to the
 * wrong ones. Answers arrive as page links through page_, and tree picks arrive through a 200 ms
 * frame timer stage. The submitted flag lives on the app, not on the pane, so Clear, Grade and
 * Redo write it there and Submitted reads it back. After grading, each load of an answer page ends
 * in OnPageComplete, which colours the pupil's button.
 */
#include "exam/CTestDlg.h"

#include <cstdio>

#include "exam/TestPages.h"
#include "shell/CMainFrame.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

std::string CTestDlg::Item::Label() const {
    char label[32];
    // The label is formatted in UTF-8 and then converted, so number 3 gives "第3题" in GBK.
    std::snprintf(label, sizeof label, "第%d题", number);
    return Utf8ToGbk(label);
}

CTestDlg::CTestDlg(CMainFrame& frame, BrowserHost& browser)
    : frame_(frame),
      page_(browser, {LinkPrefixes::kAnswer}, [this](const std::string& address) { OnAnswerLink(address); }) {
    page_.OnPageComplete([this](const std::string& address) { OnPageComplete(address); });
    // The timer stage is registered once here; ClickItem only arms kPickTimer.
    frame_.SetTimerStage(kPickTimer, [this] { OnPickTimer(); });
}

void CTestDlg::Clear() {
    questions_.clear();
    pupilOptions_.clear();
    items_.clear();
    selected_.reset();
    picked_.reset();
    current_ = 0;
    // The new test starts open, because the flag on the app would otherwise keep the previous
    // test's submitted state.
    frame_.App().TestSubmitted = false;
    Changed();
}

void CTestDlg::Present(std::vector<TestQuestion> questions) {
    Clear();
    questions_ = std::move(questions);
    // An empty string marks an unanswered question, so every question starts unanswered.
    pupilOptions_.assign(questions_.size(), std::string());
    for (size_t i = 0; i < questions_.size(); ++i) items_.push_back({static_cast<int>(i) + 1, Unanswered});
    // An empty test never reaches SelectQuestion, so the blank page and the change notice are
    // issued here.
    if (questions_.empty()) {
        page_.ShowPage(frame_.App().Paths().Get(PathId::GrayBlankHtml));
        Changed();
        return;
    }
    SelectQuestion(1);
}

std::string CTestDlg::PupilOption(int number) const {
    // Numbers below 1 or past the last question give "" rather than indexing out of range.
    return number >= 1 && static_cast<size_t>(number) <= pupilOptions_.size() ? pupilOptions_[number - 1] : std::string();
}

bool CTestDlg::Submitted() const { return frame_.App().TestSubmitted; }

int CTestDlg::Score() const {
    int right = 0;
    for (size_t i = 0; i < questions_.size(); ++i)
        if (pupilOptions_[i] == std::to_string(questions_[i].correct)) ++right;
    return right;
}

CTestDlg::Item* CTestDlg::ItemOf(int number) {
    for (auto& item : items_)
        if (item.number == number) return &item;
    return nullptr;
}

void CTestDlg::SelectQuestion(int number) {
    current_ = number;
    selected_.reset();
    // selected_ is an index into items_, which after Redo differs from number - 1; it stays empty
    // if the number is not listed.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].number == number) selected_ = i;
    ShowCurrentPage();
    Changed();
}

void CTestDlg::ShowCurrentPage() {
    // Before any question is selected there is no page to show.
    if (current_ < 1) return;
    const PathTable& paths = frame_.App().Paths();
    // After submission the same question number maps to its answer page instead of its question
    // page.
    page_.ShowPage(Submitted() ? TestAnswerPath(paths, current_) : TestQuestionPath(paths, current_));
}

void CTestDlg::ClickItem(size_t index) {
    if (index >= items_.size()) return;
    picked_ = index;
    // The pick is deferred to the timer, and picked_ keeps only the latest click.
    frame_.SetTimer(kPickTimer, 200);
}

void CTestDlg::OnPickTimer() {
    // The timer is killed first so that it fires once per click.
    frame_.KillTimer(kPickTimer);
    // Items may have been replaced between the click and the timer, so the index is checked again.
    if (!picked_ || *picked_ >= items_.size()) return;
    SelectQuestion(items_[*picked_].number);
    picked_.reset();
}

void CTestDlg::OnAnswerLink(const std::string& address) {
    if (current_ < 1 || static_cast<size_t>(current_) > questions_.size()) return;
    // The text after the prefix is trimmed, so "clickanswer: 4 " gives "4".
    const std::string option = Trim(std::string_view(address).substr(LinkPrefixes::kAnswer.size()));
    // Only a single digit from 1 to 4 is stored; "9" or "12" changes nothing.
    if (option.size() != 1 || option[0] < '1' || option[0] > '4') return;
    pupilOptions_[current_ - 1] = option;
    if (Item* item = ItemOf(current_)) item->image = Answered;
    // The scan starts at question 1, so after an answer the pane jumps to the lowest open
    // question, not to the one after the current question.
    for (size_t i = 0; i < pupilOptions_.size(); ++i) {
        if (pupilOptions_[i].empty()) {
            SelectQuestion(static_cast<int>(i) + 1);
            return;
        }
    }
    // Every option is now filled, so Submit will not stop to ask for confirmation.
    frame_.App().PostNotice(3, Utf8ToGbk("测试已经完成。"), 5);
    Submit();
}

void CTestDlg::OnPageComplete(const std::string& address) {
    // Pages loaded before submission keep their buttons as they are.
    if (!Submitted() || current_ < 1) return;
    // Completions of other addresses, such as a page loaded earlier, are ignored.
    if (address != TestAnswerPath(frame_.App().Paths(), current_)) return;
    const std::string option = PupilOption(current_);
    if (option.empty()) return;
    const bool right = option == std::to_string(questions_[current_ - 1].correct);
    // The button's element id is the option text. A right option "3" becomes ".//green//3.png".
    page_.SetPageImage(option, (right ? ".//green//" : ".//red//") + option + ".png");
}

void CTestDlg::Grade() {
    // The flag is set before the page is shown again, so ShowCurrentPage picks the answer page.
    frame_.App().TestSubmitted = true;
    for (auto& item : items_)
        item.image = PupilOption(item.number) == std::to_string(questions_[item.number - 1].correct) ? Right : Wrong;
    char score[96];
    // The score covers all questions; 3 right out of 4 gives "得分：3/4".
    std::snprintf(score, sizeof score, "得分：%d/%d", Score(), static_cast<int>(questions_.size()));
    frame_.App().SetStatusText(Utf8ToGbk(score));
}

bool CTestDlg::Submit() {
    // A second submission returns true and changes nothing.
    if (Submitted()) return true;
    // Only the first open question is selected and asked about; break ends the loop after one
    // question. When confirm is unset, the test is graded.
    for (size_t i = 0; i < pupilOptions_.size(); ++i) {
        if (!pupilOptions_[i].empty()) continue;
        SelectQuestion(static_cast<int>(i) + 1);
        frame_.App().PostNotice(1, Utf8ToGbk("您的考题还没有完成！"), 5);
        if (confirm && !confirm(Utf8ToGbk("您确定要交卷吗！"))) return false;
        break;
    }
    Grade();
    // After grading, the current question is shown as its answer page.
    ShowCurrentPage();
    Changed();
    return true;
}

void CTestDlg::Redo() {
    // Only the item list is rebuilt, so stored options remain. Answering one question can
    // therefore fill every option and grade again at once.
    std::vector<Item> wrong;
    for (const auto& item : items_)
        if (item.image == Wrong) wrong.push_back({item.number, Unanswered});
    // With no wrong item, the test stays submitted and its items stay unchanged.
    if (wrong.empty()) {
        frame_.App().PostNotice(3, Utf8ToGbk("您没有错题！"), 3);
        return;
    }
    items_ = std::move(wrong);
    frame_.App().TestSubmitted = false;
    SelectQuestion(items_.front().number);
}

}  // namespace szt
