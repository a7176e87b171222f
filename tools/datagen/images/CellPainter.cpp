#include "CellPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace szt::datagen {
namespace {

QImage EmptyMask(int width, int height) {
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

void SetLine(std::vector<uint8_t>& mask, int width, int height, int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) mask[static_cast<size_t>(y) * width + x] = 1;
}

// A horizontal or vertical band of `thickness` pixels starting at `at`; dashed when dash > 0.
void Band(std::vector<uint8_t>& mask, int width, int height, bool horizontal, int at, int thickness, int dash) {
    const int length = horizontal ? width : height;
    for (int i = 0; i < length; ++i) {
        if (dash > 0 && (i / dash) % 2 == 1) continue;
        for (int t = 0; t < thickness; ++t)
            horizontal ? SetLine(mask, width, height, i, at + t) : SetLine(mask, width, height, at + t, i);
    }
}

void Diagonals(std::vector<uint8_t>& mask, int size, int thickness, int dash) {
    for (int i = 0; i < size; ++i) {
        if ((i / dash) % 2 == 1) continue;
        for (int t = -thickness / 2; t < thickness - thickness / 2; ++t) {
            SetLine(mask, size, size, i + t, i);
            SetLine(mask, size, size, size - 1 - i + t, i);
        }
    }
}

}  // namespace

std::vector<uint8_t> GridMask(Grid grid, int width, int height) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    if (grid == Grid::None) return mask;
    const int border = std::max(2, width / 56);
    const int thin = std::max(1, width / 112);
    const int dash = std::max(3, width / 28);
    if (grid == Grid::FourLine) {
        // Four lines splitting the height into a tone-mark band, the x-height band and a
        // descender band; the outer two frame the cell.
        for (int line = 0; line < 4; ++line) {
            const int y = height / 8 + line * (height * 3 / 4) / 3 - (line == 3 ? thin : 0);
            Band(mask, width, height, true, y, line == 0 || line == 3 ? border / 2 + thin : thin, 0);
        }
        Band(mask, width, height, false, 0, thin, 0);
        Band(mask, width, height, false, width - thin, thin, 0);
        return mask;
    }
    Band(mask, width, height, true, 0, border, 0);
    Band(mask, width, height, true, height - border, border, 0);
    Band(mask, width, height, false, 0, border, 0);
    Band(mask, width, height, false, width - border, border, 0);
    Band(mask, width, height, true, height / 2 - thin / 2, thin, dash);
    Band(mask, width, height, false, width / 2 - thin / 2, thin, dash);
    if (grid == Grid::Mi) Diagonals(mask, width, thin, dash);
    return mask;
}

CharacterRasterizer::CharacterRasterizer(const QString& family, QFont::Weight weight, int cellSize)
    : cellSize_(cellSize) {
    font_.setFamily(family);
    font_.setWeight(weight);
    font_.setStyleStrategy(QFont::NoFontMerging);
    font_.setHintingPreference(QFont::PreferNoHinting);
    // Size the font so that the reference character's ink spans 78% of the cell.
    font_.setPixelSize(1000);
    const QRectF ink1000 = QFontMetricsF(font_).tightBoundingRect(QStringLiteral("国"));
    if (ink1000.height() <= 0) throw std::runtime_error("font has no glyph for 国: " + family.toStdString());
    const double scale = 0.78 * cellSize / std::max(ink1000.width(), ink1000.height());
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(1000 * scale))));
    const QRectF ink = QFontMetricsF(font_).tightBoundingRect(QStringLiteral("国"));
    dx_ = (cellSize - ink.width()) / 2.0 - ink.left();
    dy_ = (cellSize - ink.height()) / 2.0 - ink.top();
}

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
    const double advance = QFontMetricsF(font_).horizontalAdvance(text);
    const double em = QFontMetricsF(font_).horizontalAdvance(QStringLiteral("国"));
    if (advance > em * 1.05) {
        // Marks of two characters (……, ——) are squeezed into one cell around its middle.
        const double squeeze = em / advance;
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
    double size = 1000.0 * (height / 4.0) / xHeight1000;
    font_.setPixelSize(static_cast<int>(std::lround(size)));
    double wide = 0;
    for (const QString& syllable : all) wide = std::max(wide, QFontMetricsF(font_).horizontalAdvance(syllable));
    if (wide > width * 0.94) {
        size *= width * 0.94 / wide;
        font_.setPixelSize(static_cast<int>(std::lround(size)));
    }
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
    p.drawText(QPointF((width_ - advance) / 2.0, baseline_), syllable);
    return mask;
}

PaletteImage ComposeCell(const QImage* mask, const std::vector<uint8_t>& grid, int width, int height,
                         const CellColours& colours) {
    std::vector<Layer> layers;
    if (mask) layers.push_back({mask, colours.ink});
    return ComposeLayers(layers, grid, width, height, colours.background, colours.grid);
}

PaletteImage ComposeLayers(const std::vector<Layer>& layers, const std::vector<uint8_t>& grid, int width, int height,
                           Rgb background, Rgb gridColour, int steps) {
    if (layers.size() > 8 || steps < 1 || steps > 15) throw std::runtime_error("unsupported layer composition");
    PaletteImage image;
    image.width = width;
    image.height = height;
    image.indices.resize(static_cast<size_t>(width) * height);
    // Each pixel shows the layer that covers it most (the later one on a tie) at one of
    // `steps` coverage levels over paper or grid. The colour therefore depends only on
    // (grid, layer, level): worked out once per combination, numbered in order of first use.
    // One layer at 7 levels, or two at 3, stay within 16 colours (4-bit PNG).
    std::vector<int> indexOfCombination(2 * (layers.size() * steps + 1), -1);
    std::vector<const uint8_t*> rows(layers.size());
    for (int y = 0; y < height; ++y) {
        for (size_t l = 0; l < layers.size(); ++l) rows[l] = layers[l].mask->constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            int top = -1, coverage = 0;
            for (size_t l = 0; l < layers.size(); ++l)
                if (rows[l][x] > 0 && rows[l][x] >= coverage) {
                    top = static_cast<int>(l);
                    coverage = rows[l][x];
                }
            const int level = top < 0 ? 0 : (coverage * steps + 127) / 255;
            const size_t combination = grid[at] + 2 * (level == 0 ? 0 : top * steps + level);
            int& index = indexOfCombination[combination];
            if (index < 0) {
                Rgb c = grid[at] ? gridColour : background;
                if (level > 0) {
                    const Rgb ink = layers[top].ink;
                    auto blend = [&](uint8_t from, uint8_t to) {
                        return static_cast<uint8_t>((from * (steps - level) + to * level + steps / 2) / steps);
                    };
                    c = Rgb{blend(c.r, ink.r), blend(c.g, ink.g), blend(c.b, ink.b)};
                }
                auto same = std::find(image.palette.begin(), image.palette.end(), c);
                if (same == image.palette.end()) {
                    image.palette.push_back(c);
                    same = image.palette.end() - 1;
                }
                index = static_cast<int>(same - image.palette.begin());
            }
            image.indices[at] = static_cast<uint8_t>(index);
        }
    }
    if (image.palette.empty()) image.palette.push_back(background);
    return image;
}

}  // namespace szt::datagen
