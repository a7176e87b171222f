/*
 * Builds the floating reading picker and fills it for one choice at a time. Show stores the entry
 * and its readings, marks the item in its sentence and rebuilds one button per reading, with the
 * first one styled as the suggestion. Reading buttons, keys 1 to 9, "下一个" and "全部采用建议" only call
 * the callbacks the owner has set, and a missing callback makes them do nothing. Every hide,
 * whether from the close button, Esc or the owner, calls the closed callback. The picker starts
 * hidden, and Show must run before any reading can be picked.
 */
#include "gui/ReadingPicker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

namespace szt {

ReadingPicker::ReadingPicker(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ReadingPicker"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 6, 10);

    auto* top = new QHBoxLayout();
    auto* heading = new QLabel(QStringLiteral("选择读音"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    top->addWidget(heading, 1);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("ReadingPickerClose"));
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("关闭 (Esc)"));
    // The close button only hides the picker; hideEvent passes that on to the owner.
    connect(close, &QToolButton::clicked, this, [this] { hide(); });
    top->addWidget(close);
    column->addLayout(top);

    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("ReadingPickerSentence"));
    sentence_->setTextFormat(Qt::RichText);
    sentence_->setWordWrap(true);
    QFont big(QStringLiteral("楷体"));
    big.setPixelSize(24);
    sentence_->setFont(big);
    column->addWidget(sentence_);

    readingRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(readingRow_);
    row->setContentsMargins(0, 4, 0, 4);
    column->addWidget(readingRow_);

    auto* actions = new QHBoxLayout();
    next_button_ = new QPushButton(QStringLiteral("下一个"), this);
    next_button_->setToolTip(QStringLiteral("跳到下一个读音未定的字"));
    acceptAll_button_ = new QPushButton(QStringLiteral("全部采用建议"), this);
    acceptAll_button_->setToolTip(QStringLiteral("所有读音未定的字都采用建议的读音"));
    connect(next_button_, &QPushButton::clicked, this, [this] {
        // Passes the entry on show, so the owner can move on from it.
        if (next_) next_(entry_);
    });
    connect(acceptAll_button_, &QPushButton::clicked, this, [this] {
        if (acceptAll_) acceptAll_();
    });
    actions->addWidget(next_button_);
    actions->addStretch(1);
    actions->addWidget(acceptAll_button_);
    column->addLayout(actions);
    hide();
}

void ReadingPicker::Show(const ReadingChoice& choice) {
    // Copies of the entry and readings stay here, because the callbacks read them later when a
    // button or key is used.
    entry_ = choice.entry;
    readings_ = choice.readings;
    const std::string& s = choice.sentence.text;
    // The sentence is split at byte offsets in the GBK text: text "ABCDE", start 1, length 2 gives
    // "A", "BC" and "DE". Each part is escaped on its own, so only the span added here is markup.
    const QString before = FromGbk(s.substr(0, choice.sentence.highlightStart)).toHtmlEscaped();
    const QString item = FromGbk(s.substr(choice.sentence.highlightStart, choice.sentence.highlightLength)).toHtmlEscaped();
    const QString after =
        FromGbk(s.substr(choice.sentence.highlightStart + choice.sentence.highlightLength)).toHtmlEscaped();
    sentence_->setText(before + QStringLiteral("<span style=\"background:#ffd08a;color:#b34a00;\"><b>") + item +
                       QStringLiteral("</b></span>") + after);

    // The buttons are made again for every item: two to six of them, a handful of
    // microseconds.
    for (QPushButton* b : readingButtons_) delete b;
    readingButtons_.clear();
    QFont pinyin(QStringLiteral("汉语拼音"));
    pinyin.setPixelSize(20);
    for (size_t i = 0; i < readings_.size(); ++i) {
        const QString r = FromGbk(readings_[i]);
        // A star marks the first reading, the suggestion, in the button's text.
        auto* b = new QPushButton(i == 0 ? r + QStringLiteral(" ★") : r, readingRow_);
        b->setFont(pinyin);
        b->setMinimumHeight(40);
        if (i == 0) {
            b->setObjectName(QStringLiteral("SuggestedReading"));
            b->setToolTip(QStringLiteral("建议的读音"));
            b->setDefault(true);
            b->setStyleSheet(QStringLiteral("QPushButton{border:2px solid #e08a1e;border-radius:4px;padding:2px 10px;"
                                            "background:#fff3e0;color:#7a3200;}"));
        }
        // The index is captured rather than the text; buttons are rebuilt on every Show, so i
        // always matches readings_.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (picked_) picked_(entry_, readings_[i]);
        });
        readingRow_->layout()->addWidget(b);
        readingButtons_.push_back(b);
    }
    // Resizes the frame to fit the new sentence and number of buttons before showing it.
    adjustSize();
    show();
    raise();
    // Focus starts on the suggestion, so the keyboard acts on the picker at once.
    if (!readingButtons_.empty()) readingButtons_.front()->setFocus();
}

void ReadingPicker::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    // 1–9 pick the reading of that place, as the buttons are numbered left to right.
    const int n = e->key() - Qt::Key_1;
    // Qt::Key_1 to Key_9 are consecutive, so key 3 gives n = 2, the third button. Key 0 gives −1
    // and falls through, as does a key with no reading at that place or no callback set.
    if (n >= 0 && n < static_cast<int>(readings_.size()) && picked_) {
        picked_(entry_, readings_[n]);
        return;
    }
    QFrame::keyPressEvent(e);
}

void ReadingPicker::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    // Runs on every hide, including the one in Show's caller flow and the Esc key, so the owner
    // learns of each closing.
    if (closed_) closed_();
}

}  // namespace szt
