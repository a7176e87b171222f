/*
 * Writes the fixed files of the program folder: palette PNGs composed from grid masks and optional
 * glyph masks, two empty HTML pages, an empty stroke movie, a copy of the pinyin font and the
 * fontconfig file. Every write goes through WriteFile, which creates missing folders and turns any
 * open or short write into std::runtime_error, so WriteStaticAssets stops at the first file it
 * cannot write.
 */
#include "StaticAssets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "CellPainter.h"
#include "imaging/ImageStyles.h"
#include "StrokeMovie.h"

namespace szt::datagen {
namespace {

// The parent folder is created first so a fresh program folder works. Truncate keeps no tail of an
// older, longer file, and a write of fewer bytes than given counts as failure.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void WritePng(const QString& path, const PaletteImage& image) {
    const std::string png = EncodePng(image);
    WriteFile(path, QByteArray(png.data(), static_cast<qsizetype>(png.size())));
}

// A cell with no glyph and no grid lines, passing `colour` for all three colours ComposeCell
// takes.
PaletteImage Plain(int width, int height, Rgb colour) {
    return ComposeCell(nullptr, GridMask(Grid::None, width, height), width, height, {colour, colour, colour});
}

}  // namespace

// The system configuration is included only if present, and the font folder is the config file's
// own folder (prefix "relative"). The three family names the program uses are aliased to one
// preferred family.
QString FontConfigText() {
    return QStringLiteral(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<!-- Point FONTCONFIG_FILE at this file: the system's fonts stay as they are, the pinyin\n"
        "     font beside it is added, and the faces the program names resolve. -->\n"
        "<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <dir prefix=\"relative\">.</dir>\n"
        "  <alias binding=\"same\"><family>楷体</family><prefer><family>LXGW WenKai</family></prefer></alias>\n"
        "  <alias binding=\"same\"><family>KaiTi</family><prefer><family>LXGW WenKai</family></prefer></alias>\n"
        "  <alias binding=\"same\"><family>汉语拼音</family><prefer><family>LXGW WenKai</family></prefer></alias>\n"
        "</fontconfig>\n");
}

void WriteStaticAssets(const QString& programFolder, const QString& pinyinFontFile, const CharacterRasterizer& characters,
                       const PinyinRasterizer& pinyin) {
    const QString common = programFolder + "/AppData/Common/";
    const QString temp = programFolder + "/AppData/temp/";
    const QString resource = programFolder + "/AppData/Resource/";
    // Hanzi cells are kCellSize squares, while pinyin images use kPinyinWidth × kPinyinHeight.
    const int c = kCellSize;
    const Rgb gray{207, 207, 207};  // the background of the pages that show these fallbacks

    // The Tian grid on paper goes to both Common and temp, so it is composed once.
    const PaletteImage grid = ComposeCell(nullptr, GridMask(Grid::Tian, c, c), c, c, {kPaper, kGridRed, kPaper});
    WritePng(common + "png/blank.png", Plain(kPinyinWidth, kPinyinHeight, kPaper));
    WritePng(common + "png/HanZiGrid.png", grid);
    WritePng(common + "png/PinYinGrid.png", ComposeCell(nullptr, GridMask(Grid::FourLine, kPinyinWidth, kPinyinHeight),
                                                        kPinyinWidth, kPinyinHeight, {kPaper, kGridRed, kPaper}));
    WritePng(common + "png/GrayBlank.png", Plain(c, c, gray));
    WritePng(common + "png/GrayBlankMiZiGe.png",
             ComposeCell(nullptr, GridMask(Grid::Mi, c, c), c, c, {gray, {150, 150, 150}, gray}));
    // The full-width question mark goes into a Hanzi grid, and the ASCII one into a pinyin cell.
    const QImage question = characters.Mask(QStringLiteral("？"));
    WritePng(common + "png/HZQuestion.png",
             ComposeCell(&question, GridMask(Grid::Tian, c, c), c, c, {kPaper, kGridRed, {215, 30, 30}}));
    const QImage softQuestion = pinyin.Mask(QStringLiteral("?"));
    WritePng(common + "png/SoftPYGreenQst.png",
             ComposeCell(&softQuestion, GridMask(Grid::None, kPinyinWidth, kPinyinHeight), kPinyinWidth, kPinyinHeight,
                         {kPaper, kPaper, {110, 180, 110}}));
    WritePng(temp + "Blank.png", Plain(c, c, kPaper));
    WritePng(temp + "HanZiGrid.png", grid);
    WritePng(temp + "BlankDarkBlue.png", Plain(16, c, {25, 45, 110}));

    WriteFile(common + "blank.html",
              "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n</head>\n"
              "<body>\n</body>\n</html>\n");
    // #CFCFCF is the gray 207, 207, 207 used above, so this page matches GrayBlank.png.
    WriteFile(common + "GrayBlank.html",
              "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n</head>\n"
              "<body bgcolor=\"#CFCFCF\">\n</body>\n</html>\n");
    // Only the brush is set: size keeps its default 1024 and there are no strokes, a form
    // ParseStrokeMovie accepts.
    StrokeMovie blank;
    blank.brush = kMovieBrush;
    WriteFile(common + "Blank.swf", QByteArray::fromStdString(WriteStrokeMovie(blank)));

    const QString font = resource + "HYPY.ttf";
    const QFileInfo from(pinyinFontFile), to(font);
    // The font is copied only when the target is missing, differs in size or is older than the
    // source, so repeated runs leave a current copy alone. The old file is removed first because
    // QFile::copy does not overwrite an existing file.
    if (!to.exists() || to.size() != from.size() || to.lastModified() < from.lastModified()) {
        QDir().mkpath(resource);
        QFile::remove(font);
        if (!QFile::copy(pinyinFontFile, font)) throw std::runtime_error("cannot copy the pinyin font to " + font.toStdString());
    }
    // Written as UTF-8 because the aliases contain non-ASCII family names; this file is rewritten
    // on every run.
    WriteFile(resource + "fonts.conf", FontConfigText().toUtf8());
}

}  // namespace szt::datagen
