/*
 * Assembles one review image by reading PNG, GIF and stroke-movie blobs back out of the SQLite
 * stores of a program folder. Sheet keeps an (x_, y_) cursor over one tall RGB32 canvas. Label
 * draws a row title and moves x to 300, Put and Advance move right, NextRow moves down, and Finish
 * crops the canvas to the rows used. Each row therefore takes Label, then its items, then NextRow.
 * Missing images show as magenta blocks instead of stopping the sheet; a missing stroke movie or a
 * failed save throws.
 */
#include "ContactSheet.h"

#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QImage>
#include <QPainter>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/ImageStyles.h"
#include "MoviePainter.h"
#include "StrokeMovie.h"

namespace szt::datagen {
namespace {

// Returns column 1 of the matching row. The result is an empty string if the store cannot be
// opened, the query fails or no row matches; if several rows match, the last one wins.
std::string ReadBlob(const QString& store, const std::string& key) {
    sqlite3* db = nullptr;
    std::string blob;
    if (sqlite3_open_v2(store.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "select * from tablename where strkeyword = ?1;", -1, &st, nullptr) == SQLITE_OK) {
            // SQLITE_TRANSIENT makes SQLite copy the key, so the string need not outlive the bind.
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                blob.assign(static_cast<const char*>(sqlite3_column_blob(st, 1)), sqlite3_column_bytes(st, 1));
        }
        // sqlite3_finalize and sqlite3_close accept null, so cleanup runs on every path, including
        // failed opens and prepares.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return blob;
}

// An empty or non-PNG blob yields a null QImage, which Put draws as magenta.
QImage Decode(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
}

class Sheet {
public:
    // The canvas is a fixed 4000 pixels tall; Finish crops it to the rows drawn.
    explicit Sheet(int width) : image_(width, 4000, QImage::Format_RGB32), painter_(&image_) {
        image_.fill(QColor(235, 235, 235));
        // Smooth scaling matters because most images are drawn at twice their size.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font("LXGW WenKai");
        font.setPixelSize(18);
        painter_.setFont(font);
    }
    void Label(const QString& text) {
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(8, y_, 290, rowHeight_), Qt::AlignVCenter | Qt::TextWordWrap, text);
        // Items start at x = 300, just right of the 290-pixel label column.
        x_ = 300;
    }
    // Draws at the size the sheets show it times two (a 56-pixel cell as 112 pixels).
    void Put(const QImage& image, int width, int height) {
        if (image.isNull()) {
            painter_.fillRect(QRectF(x_, y_, width, height), QColor(255, 0, 255));  // missing: loud magenta
        } else {
            painter_.drawImage(QRectF(x_, y_, width, height), image);
        }
        x_ += width + 6;
    }
    QPainter& Painter() { return painter_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    void Advance(int width) { x_ += width; }
    void NextRow(int height) {
        y_ += height + 10;
        // The row height returns to 112 for the next label after any SetRowHeight.
        rowHeight_ = 112;
    }
    void SetRowHeight(int h) { rowHeight_ = h; }
    QImage Finish() {
        painter_.end();
        // The painter must end before the image is copied; the copy keeps the rows drawn plus a
        // 10-pixel bottom margin.
        return image_.copy(0, 0, image_.width(), y_ + 10);
    }

private:
    QImage image_;
    QPainter painter_;
    int x_ = 0, y_ = 10, rowHeight_ = 112;
};

}  // namespace

void WriteContactSheet(const QString& programFolder, const QString& outputPng) {
    const QString common = programFolder + "/AppData/Common/";
    const std::vector<std::string> characters = {"永", "爱", "国", "一", "鸟", "，", "。", "“", "氵"};
    const std::vector<std::string> syllables = {"yǒng", "ài", "lǜ", "zhuàng", "nǚ", "de", "ér", "guó"};
    Sheet sheet(1900);

    for (const ImageStyle& style : ImageStyles()) {
        const QString store = common + QString::fromStdString(style.file);
        sheet.Label(QStringLiteral("%1  %2").arg(style.kind).arg(QString::fromStdString(style.file)));
        if (style.subject == Subject::Character) {
            for (const std::string& key : characters) sheet.Put(Decode(ReadBlob(store, key)), 112, 112);
            // Only these two kinds also get component keys, which are a character plus a component
            // number.
            if (style.kind == 11 || style.kind == 13)
                for (const char* key : {"的1", "的2", "想1", "想2"}) sheet.Put(Decode(ReadBlob(store, key)), 112, 112);
            sheet.NextRow(112);
        } else {
            // Pinyin images are 2:1, so they are drawn at 112×56.
            for (const std::string& key : syllables) sheet.Put(Decode(ReadBlob(store, key)), 112, 56);
            sheet.NextRow(56);
        }
    }
    for (const std::string ch : {"永", "爱"}) {
        sheet.Label(QStringLiteral("HanZiBiHuaPng %1 1…n").arg(QString::fromStdString(ch)));
        // Step images are keyed by character plus a 1-based step number. The first missing step
        // ends the row, and at most 30 steps are tried.
        for (int j = 1; j <= 30; ++j) {
            const std::string png = ReadBlob(common + "HanZiBiHuaPng.data", ch + std::to_string(j));
            if (png.empty()) break;
            sheet.Put(Decode(png), 56, 56);
        }
        sheet.NextRow(56);
    }
    sheet.Label("HanZiGif 永 frames");
    {
        QByteArray bytes = QByteArray::fromStdString(ReadBlob(common + "HanZiGif.data", "永"));
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        // The reader returns a null image once frames run out, so an empty blob adds no frames.
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) sheet.Put(frame, 56, 56);
    }
    sheet.NextRow(56);
    // A sheet row as the pages place it: pinyin 56×28 over character 56×56, beside an empty grid.
    sheet.Label("page row: PinYin over HanZi, grid");
    for (const auto& [py, ch] : std::vector<std::pair<std::string, std::string>>{{"yǒng", "永"}, {"ài", "爱"}}) {
        const int x = sheet.X(), y = sheet.Y();
        sheet.Painter().drawImage(QRectF(x, y, 112, 56), Decode(ReadBlob(common + "PinYinPng.data", py)));
        // The pinyin image is 56 pixels tall at double size, so the character below it starts at y
        // + 56.
        sheet.Painter().drawImage(QRectF(x, y + 56, 112, 112), Decode(ReadBlob(common + "HanZiWeakGrayPng.data", ch)));
        sheet.Advance(118);
    }
    sheet.Put(QImage(common + "png/HanZiGrid.png"), 112, 112);
    sheet.NextRow(168);

    sheet.Label("static: blank HanZiGrid PinYinGrid GrayBlank GrayBlankMiZiGe HZQuestion SoftPYGreenQst temp/BlankDarkBlue");
    for (const char* f : {"png/blank.png", "png/HanZiGrid.png", "png/PinYinGrid.png", "png/GrayBlank.png",
                             "png/GrayBlankMiZiGe.png", "png/HZQuestion.png", "png/SoftPYGreenQst.png"}) {
        QImage img(common + f);
        // Static images are drawn at half their pixel size; a missing one takes a 112-pixel
        // magenta square.
        sheet.Put(img, img.isNull() ? 112 : img.width() / 2, img.isNull() ? 112 : img.height() / 2);
    }
    sheet.Put(QImage(programFolder + "/AppData/temp/BlankDarkBlue.png"), 8, 112);
    sheet.NextRow(112);

    // Stroke movie of 永: as loaded; reset grey with the shadow; strokes 0-1 drawn and half of
    // stroke 2; every stroke drawn in palette colours.
    const auto movie = ParseStrokeMovie(ReadBlob(common + "SWF.data", "永"));
    sheet.Label("SWF 永: loaded, reset grey, 2.5 strokes, all");
    // Unlike missing images, a missing or unparsable movie stops the whole sheet.
    if (!movie) throw std::runtime_error("the stroke movie of 永 is missing or damaged");
    // A segment address is the stroke index in two digits followed by the segment digit: stroke 3,
    // segment 7 gives "037".
    auto address = [](int k, int s) { return QString::asprintf("%02d%d", k, s).toStdString(); };
    // State 0 stays as loaded, while states 1 to 3 begin from the grey reset.
    std::vector<MovieState> states(4);
    for (int f = 1; f < 4; ++f) {
        for (int k = 0; k <= 20; ++k)
            for (int s = 0; s <= 9; ++s) {
                states[f].ColorStrokeSegment(address(k, s), QColor(160, 160, 160));
                states[f].ColorGapSegment(address(k, s), QColor(160, 160, 160));
            }
        states[f].ColorStrokeSegment("1001", QColor(204, 204, 204, 0));
        states[f].ColorStrokeSegment("1003", QColor(207, 207, 207));
    }
    const QColor palette[] = {{47, 79, 150}, {0, 139, 139}, {193, 133, 63}, {128, 0, 0}, {139, 0, 139}};
    for (int f = 2; f < 4; ++f) {
        // State 2 colours strokes 0 to 2 but only segments 0 to 4 of stroke 2, the half stroke.
        // State 3 colours every stroke.
        const int strokes = f == 2 ? 3 : static_cast<int>(movie->strokes.size());
        for (int k = 0; k < strokes; ++k)
            for (int s = 0; s <= (f == 2 && k == 2 ? 4 : 10); ++s) {
                // Colours cycle through the five palette entries by stroke index.
                states[f].ColorStrokeSegment(address(k, s), palette[k % 5]);
                states[f].ColorGapSegment(address(k, s), palette[k % 5]);
            }
    }
    for (const MovieState& state : states) {
        const int x = sheet.X(), y = sheet.Y();
        // Each 224-pixel movie frame is drawn on a white square.
        sheet.Painter().fillRect(QRectF(x, y, 224, 224), Qt::white);
        PaintMovie(sheet.Painter(), *movie, state, QRectF(x, y, 224, 224));
        sheet.Advance(230);
    }
    sheet.NextRow(224);

    if (!sheet.Finish().save(outputPng, "PNG")) throw std::runtime_error("cannot write " + outputPng.toStdString());
}

}  // namespace szt::datagen
