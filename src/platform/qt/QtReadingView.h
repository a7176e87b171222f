#pragma once
/// The reading view on the desktop: a rich-text edit that takes the reading format and
/// tells the core after each paste, so pasted text is shown in the reading look at once.
#include <QPair>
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
    void LightRange(size_t start, size_t length) override;
    size_t CaretPosition() const override;
    void OnClicked(std::function<void(size_t)> handler) override { clicked_ = std::move(handler); }
    void SetHiddenLines(const std::vector<size_t>& lines) override;
    void SetMargins(int pixels) override;
    void SetCentered(bool centered) override;

    /// The lit range as a QString position and length (tests, screenshots).
    QPair<int, int> LitRange() const { return lit_; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Three lines a notch, whatever the desktop's setting: down when the wheel turns
    /// towards the user, up otherwise.
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Merges `format` into all text and into the format of new text; caret to the start.
    void MergeIntoAll(const QTextCharFormat& format);
    std::function<void()> pasted_;
    std::function<void()> keypadPlus_;
    std::function<void(size_t)> clicked_;
    QPoint pressedAt_;
    QPair<int, int> lit_{0, 0};
    int margins_ = -1;  ///< -1 until set: the window's own
};

}  // namespace szt
