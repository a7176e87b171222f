#pragma once
/// How the annotated list reads on screen: every item as its character with the reading
/// above it, line breaks as breaks, blanks as gaps, and the items whose reading is still to
/// be settled tinted, showing their suggestion. The list text itself stays in its box; this
/// view only draws the settler's entries and reports which one was clicked.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "worksheet/ReadingSettling.h"

namespace szt {

class AnnotatedListView : public QWidget {
public:
    AnnotatedListView(ReadingSettler& settler, QWidget* parent = nullptr);

    /// Reads the entries again and redraws; call after the list text changed.
    void Reload();
    /// Clicks on an entry (unsettled or not) go here.
    void OnEntryClicked(std::function<void(size_t entry)> handler) { clicked_ = std::move(handler); }
    /// The entry drawn as the current one (the picker's), or none.
    void SetCurrent(std::optional<size_t> entry);
    /// Where an entry is drawn, in this widget's coordinates; empty when it is not drawn.
    QRect EntryRect(size_t entry) const;
    std::optional<size_t> EntryAt(const QPoint& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Cell {
        size_t entry;
        QRect rect;
        QString character, reading;
        bool unsettled;
    };
    void Layout();

    ReadingSettler& settler_;
    std::vector<Cell> cells_;
    std::optional<size_t> current_;
    std::function<void(size_t)> clicked_;
    int contentHeight_ = 0;
};

}  // namespace szt
