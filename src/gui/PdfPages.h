#pragma once
/// The pages of a PDF, one under the other, fitted to the width of the view. The first page
/// is drawn at once when a document is shown, on the user-interface thread, so a sheet
/// appears as soon as it is written even while the converter keeps the processors busy;
/// the other pages follow one per turn of the event loop.
#include <QLabel>
#include <QPdfDocument>
#include <QScrollArea>
#include <QTimer>
#include <vector>

namespace szt {

class PdfPages : public QScrollArea {
public:
    explicit PdfPages(QPdfDocument& document, QWidget* parent = nullptr);

    /// Draws the pages of the document as it is now; call after it was loaded.
    void Reload();
    /// How many pages have been drawn so far.
    int DrawnPages() const { return drawn_; }
    /// The label that shows a page; null when there is no such page.
    QLabel* Page(int page) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void DrawPage(int page);
    void DrawNext();
    int PageWidth() const;

    QPdfDocument& document_;
    QWidget* column_;
    std::vector<QLabel*> pages_;
    int drawn_ = 0;
    int drawnWidth_ = 0;
    QTimer next_;
    QTimer resized_;
};

}  // namespace szt
