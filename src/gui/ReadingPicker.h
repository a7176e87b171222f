#pragma once
/// The small picker that settles one reading: the item's sentence with the item
/// highlighted, its readings as buttons with the suggestion first and marked, and
/// "下一个" and "全部采用建议". It floats over the worksheet workspace; what a button does is
/// the settler's business.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "worksheet/ReadingSettling.h"

namespace szt {

class ReadingPicker : public QFrame {
public:
    explicit ReadingPicker(QWidget* parent);

    /// Fills the picker for one choice; the first reading is the suggestion.
    void Show(const ReadingChoice& choice);

    void OnPicked(std::function<void(size_t entry, const std::string& reading)> f) { picked_ = std::move(f); }
    void OnNext(std::function<void(size_t entry)> f) { next_ = std::move(f); }
    void OnAcceptAll(std::function<void()> f) { acceptAll_ = std::move(f); }
    void OnClosed(std::function<void()> f) { closed_ = std::move(f); }

    size_t Entry() const { return entry_; }
    /// The reading buttons, the suggestion first.
    const std::vector<QPushButton*>& ReadingButtons() const { return readingButtons_; }
    QPushButton* NextButton() const { return next_button_; }
    QPushButton* AcceptAllButton() const { return acceptAll_button_; }
    QLabel* Sentence() const { return sentence_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* sentence_;
    QWidget* readingRow_;
    QPushButton* next_button_;
    QPushButton* acceptAll_button_;
    std::vector<QPushButton*> readingButtons_;
    std::vector<std::string> readings_;
    size_t entry_ = 0;
    std::function<void(size_t, const std::string&)> picked_;
    std::function<void(size_t)> next_;
    std::function<void()> acceptAll_;
    std::function<void()> closed_;
};

}  // namespace szt
