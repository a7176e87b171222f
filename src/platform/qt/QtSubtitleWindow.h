#pragma once
/// The desktop subtitle window (CLyricsWindow): a frameless, always-on-top strip above the
/// bottom of the desktop that draws one line of large outlined text, gradient-filled, with a
/// shadow. Where a compositor runs, everything but the text is transparent. Pressing the
/// left button anywhere drags the window.
#include <QFont>
#include <QWidget>

#include "platform/NoticeViews.h"

namespace szt {

/// How the subtitle text is drawn; colours are 0xAARRGGBB.
struct SubtitleLook {
    enum Fill { Solid = 0, Vertical = 1, Mirrored = 2 };
    QString family = QStringLiteral("汉语拼音");
    int pixelSize = 50;
    bool bold = true;
    int fill = Mirrored;
    quint32 fill1 = 0xFFFF0000, fill2 = 0xFFFFAC00;
    quint32 outline = 0xFF000000;
    qreal outlineWidth = 1.0;
    quint32 shadow = 0x96000000;
    int highlightFill = Mirrored;
    quint32 highlight1 = 0xFFFF641A, highlight2 = 0xFFFFFF00;
    quint32 highlightOutline = 0xFF000000;
    qreal highlightOutlineWidth = 1.0;
};

class QtSubtitleWindow : public QWidget, public SubtitleWindow {
public:
    QtSubtitleWindow();

    // SubtitleWindow
    void Show() override { show(); }
    void SetTextColor(Rgb color) override;
    void ShowText(const std::string& gbk, int size) override;
    void SetSubtitlesShown(bool shown) override { setVisible(shown); }
    void SetSubtitleColor(Rgb color) override;
    void SetSubtitleFont(const std::string& familyGbk, int pixelSize, bool bold) override;
    void ShowPrompt(const SubtitlePrompt& prompt) override;
    void ShowSubtitle(const std::string& gbk, int highlightPercent) override;

    /// Replaces the text; the highlight percent is clamped to 0–100.
    void SetText(const QString& text, int highlightPercent);
    SubtitleLook& Look() { return look_; }
    const QString& Text() const { return text_; }
    /// The text's box inside a client area of the given size.
    QRectF TextBox(const QSize& client) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QFont Font() const;
    QPoint dragOffset_;
    SubtitleLook look_;
    QString text_;
    int highlightPercent_ = 0;
};

}  // namespace szt
