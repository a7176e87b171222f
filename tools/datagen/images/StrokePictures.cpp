/*
 * Turns outline path data into painter paths and renders them as antialiased grey masks placed in
 * a cell by StrokeBoxToCell. It then composes the finished strokes and the current stroke over a
 * Tian grid into a palette image.
 */
#include "StrokePictures.h"

#include <QImage>
#include <QPainter>

#include "CellPainter.h"
#include "imaging/ImageStyles.h"
#include "StrokeSource.h"

namespace szt::datagen {

QImage FillMask(const QPainterPath& path, int size) {
    QImage mask(size, size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(StrokeBoxToCell(size));
    p.fillPath(path, Qt::white);
    return mask;
}

std::vector<QPainterPath> StrokePaths(const std::vector<SourceStroke>& strokes) {
    std::vector<QPainterPath> paths;
    for (const SourceStroke& s : strokes) paths.push_back(PathFromData(s.outline));
    return paths;
}

// Qt applies the last call to a point first: the box centre moves to the origin, is scaled, then
// moves to the cell centre. For size 1024, k = 0.84 and box corner (0,0) lands at 512 − 0.84·512 ≈
// 81.9.
QTransform StrokeBoxToCell(int size) {
    // The source glyphs nearly fill their box; 0.84 gives about the ink size of the
    // character cells, and the box centre (512, 512) goes to the cell centre.
    const double k = 0.84 * size / 1024.0;
    QTransform t;
    t.translate(size / 2.0, size / 2.0);
    t.scale(k, k);
    t.translate(-512, -512);
    return t;
}

PaletteImage StrokeStepImage(const std::vector<QPainterPath>& strokes, int step, int size) {
    QPainterPath done;
    // Winding fill keeps areas where strokes overlap filled; odd-even filling would leave holes
    // there.
    done.setFillRule(Qt::WindingFill);
    for (int k = 0; k + 1 < step && k < static_cast<int>(strokes.size()); ++k) done.addPath(strokes[k]);
    const QImage doneMask = FillMask(done, size);
    // step is 1-based, and at() throws std::out_of_range for 0 or a step past the last stroke.
    const QImage newMask = FillMask(strokes.at(step - 1), size);
    return ComposeLayers({{&doneMask, kStrokeDone}, {&newMask, kStrokeNew}}, GridMask(Grid::Tian, size, size), size,
                         size, kPaper, kGridRed, 3);
}

}  // namespace szt::datagen
