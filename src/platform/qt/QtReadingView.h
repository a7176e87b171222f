#pragma once
/// The reading view on the desktop: a rich-text edit that takes the reading format and
/// tells the core after each paste, so pasted text is shown in the reading look at once.
#include <QTextEdit>

#include "platform/ReadingView.h"

namespace szt {

class QtReadingView : public QTextEdit, public ReadingView {
public:
    explicit QtReadingView(QWidget* parent = nullptr);

    void ApplyDefaultFormat(const ReadingFormat& format) override;
    void SetTextSize(int twips) override;
    void SetTextColor(Rgb color) override;
    void SetBackground(Rgb color) override;
    int TextSizeTwips() const override;
    void OnPasted(std::function<void()> handler) override { pasted_ = std::move(handler); }
    void OnKeypadPlus(std::function<void()> handler) override { keypadPlus_ = std::move(handler); }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Three lines a notch, whatever the desktop's setting: down when the wheel turns
    /// towards the user, up otherwise.
    void wheelEvent(QWheelEvent* event) override;

private:
    /// Merges `format` into all text and into the format of new text; caret to the start.
    void MergeIntoAll(const QTextCharFormat& format);
    std::function<void()> pasted_;
    std::function<void()> keypadPlus_;
};

}  // namespace szt
