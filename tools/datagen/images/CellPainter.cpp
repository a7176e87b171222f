/*
 * Turns text into Grayscale8 coverage masks with Qt and passes masks to the composition routines
 * that build palette images. CharacterRasterizer measures the ink box of a reference character at
 * 1000 pixels and sizes its font once from that box. It also records the baseline origin that
 * centres the character, so every Mask call reuses one size and one origin. PinyinRasterizer sizes
 * its font from the x-height, shrinks it if the widest given syllable would not fit, and fixes one
 * baseline for all syllables. The free functions only wrap QImage masks as MaskView values before
 * calling the szt composition.
 */
#include "CellPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "imaging/GlyphPlacement.h"

namespace szt::datagen {
namespace {

// Every mask starts at zero coverage, so pixels the painter never touches read as empty.
QImage EmptyMask(int width, int height) {
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

}  // namespace

CharacterRasterizer::CharacterRasterizer(const QString& family, QFont::Weight weight, int cellSize)
    : cellSize_(cellSize) {
    font_.setFamily(family);
    font_.setWeight(weight);
    // NoFontMerging stops Qt from borrowing glyphs from other fonts, so the measurements and
    // Covers reflect this family alone.
    font_.setStyleStrategy(QFont::NoFontMerging);
    font_.setHintingPreference(QFont::PreferNoHinting);
    const QString reference = QString::fromUcs4(&kReferenceCharacter, 1);
    auto inkOf = [&] {
        const QRectF ink = QFontMetricsF(font_).tightBoundingRect(reference);
        return InkBox{ink.left(), ink.top(), ink.width(), ink.height()};
    };
    // ReferencePixelSize derives the cell's pixel size from this 1000-pixel measurement, which
    // keeps rounding in the ink box small.
    font_.setPixelSize(1000);
    const InkBox ink1000 = inkOf();
    // A zero-height ink box means the reference character draws nothing in this font, so
    // construction fails instead of producing blank masks.
    if (ink1000.height <= 0) throw std::runtime_error("font has no glyph for 国: " + family.toStdString());
    font_.setPixelSize(ReferencePixelSize(ink1000, cellSize));
    // The ink box is measured again at the chosen integer size, so the origin centres the ink that
    // is actually drawn at that size.
    const CellOrigin origin = CentreInCell(inkOf(), cellSize);
    dx_ = origin.x;
    dy_ = origin.y;
}

// Returns false for an empty string; otherwise each QChar is checked against the raw font at the
// configured size.
bool CharacterRasterizer::Covers(const QString& text) const {
    const QRawFont raw = QRawFont::fromFont(font_);
    for (QChar ch : text)
        if (!raw.supportsCharacter(ch)) return false;
    return !text.isEmpty();
}

QImage CharacterRasterizer::Mask(const QString& text) const {
    QImage mask = EmptyMask(cellSize_, cellSize_);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font_);
    p.setPen(Qt::white);
    // Text is positioned against the advance of 国 rather than its own. A string as wide as 国
    // starts at dx_, and a narrower one is shifted right by half the difference: with em 80 and
    // advance 40, x = dx_ + 20.
    const double advance = QFontMetricsF(font_).horizontalAdvance(text);
    const double em = QFontMetricsF(font_).horizontalAdvance(QStringLiteral("国"));
    // When HorizontalSqueeze returns less than 1, the origin moves to the centre column and the
    // text starts half its advance to the left. After scaling, it spans squeeze × advance centred
    // on cellSize_/2.
    if (const double squeeze = HorizontalSqueeze(advance, em); squeeze < 1) {
        p.translate(cellSize_ / 2.0, 0);
        p.scale(squeeze, 1);
        p.drawText(QPointF(-advance / 2.0, dy_), text);
    } else {
        p.drawText(QPointF(dx_ + (em - advance) / 2.0, dy_), text);
    }
    return mask;
}

PinyinRasterizer::PinyinRasterizer(const QString& family, QFont::Weight weight, int width, int height,
                                   const QStringList& all)
    : width_(width), height_(height) {
    font_.setFamily(family);
    font_.setWeight(weight);
    font_.setStyleStrategy(QFont::NoFontMerging);
    font_.setHintingPreference(QFont::PreferNoHinting);
    // The x-height fills the middle band of the four-line grid (a quarter of the height).
    font_.setPixelSize(1000);
    const double xHeight1000 = QFontMetricsF(font_).xHeight();
    if (xHeight1000 <= 0) throw std::runtime_error("font has no x-height: " + family.toStdString());
    // This pixel size makes the x-height a quarter of the height. For example, with height 28 and
    // an x-height of 500 at 1000 px, size = 1000 × 7 / 500 = 14.
    double size = 1000.0 * (height / 4.0) / xHeight1000;
    font_.setPixelSize(static_cast<int>(std::lround(size)));
    double wide = 0;
    // The widest advance among all syllables decides the shrink, so one size serves every
    // syllable. The size is cut in proportion only when that advance exceeds 94% of the width.
    for (const QString& syllable : all) wide = std::max(wide, QFontMetricsF(font_).horizontalAdvance(syllable));
    if (wide > width * 0.94) {
        size *= width * 0.94 / wide;
        font_.setPixelSize(static_cast<int>(std::lround(size)));
    }
    // The top margin is height/8, and the remaining three quarters form three equal bands; the
    // baseline is two bands down. For height 56: 7 + 2 × 42 / 3 = 35.
    baseline_ = height / 8.0 + 2 * (height * 3.0 / 4.0) / 3.0;
}

QImage PinyinRasterizer::Mask(const QString& syllable) const {
    QImage mask = EmptyMask(width_, height_);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font_);
    p.setPen(Qt::white);
    const double advance = QFontMetricsF(font_).horizontalAdvance(syllable);
    // Each syllable is centred by its advance on the shared baseline, so all syllables line up
    // vertically.
    p.drawText(QPointF((width_ - advance) / 2.0, baseline_), syllable);
    return mask;
}

PaletteImage ComposeCell(const QImage* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours) {
    // A null mask is passed on as null, which the composition treats as an empty cell.
    if (!mask) return szt::ComposeCell(nullptr, grid, width, height, colours);
    const MaskView view = ViewOf(*mask);
    return szt::ComposeCell(&view, grid, width, height, colours);
}

PaletteImage ComposeLayers(const std::vector<Layer>& layers, const std::vector<uint8_t>& grid, int width, int height,
                           Rgb background, Rgb gridColour, int steps) {
    std::vector<InkLayer> views;
    // Unlike ComposeCell, every layer needs a mask because it is dereferenced here. The views
    // point into the QImages' pixels, and layer order is kept, so later layers are composed after
    // earlier ones.
    for (const Layer& layer : layers) views.push_back({ViewOf(*layer.mask), layer.ink});
    return szt::ComposeLayers(views, grid, width, height, background, gridColour, steps);
}

}  // namespace szt::datagen
