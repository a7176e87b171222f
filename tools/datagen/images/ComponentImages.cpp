/*
 * Reads the component table and draws one component of a character from its stroke outlines.
 * ReadComponentForms loads the GBK file, converts each trimmed line to UTF-8 and passes the lines
 * to ParseComponentForms, which validates each triple. The picture functions build coverage masks
 * for the strokes inside and outside a 1-based range and stack them as colour layers.
 */
#include "ComponentImages.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <regex>

#include "CellPainter.h"
#include "imaging/ImageStyles.h"
#include "StrokePictures.h"
#include "text/Encoding.h"

namespace szt::datagen {
namespace {

// Stroke k (1-based) is taken when its membership in [first, last] equals `inside`, so one helper
// yields either the component or the rest. Winding fill keeps overlapping strokes filled where
// they cross.
QImage Mask(const std::vector<QPainterPath>& strokes, int first, int last, bool inside, int size) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int k = 1; k <= static_cast<int>(strokes.size()); ++k)
        if ((k >= first && k <= last) == inside) path.addPath(strokes[k - 1]);
    return FillMask(path, size);
}

}  // namespace

std::vector<ComponentForm> ParseComponentForms(const std::vector<std::string>& lines) {
    // Matches "[n]" or "[n-m]"; a single number is a one-stroke group, e.g. "[3]" becomes (3, 3).
    static const std::regex group(R"(\[(\d+)(?:-(\d+))?\])");
    std::vector<ComponentForm> forms;
    // Parsing steps by whole triples, so one or two trailing lines without a full triple are
    // ignored.
    for (size_t i = 0; i + 2 < lines.size(); i += 3) {
        ComponentForm form{lines[i], {}};
        const std::string& keys = lines[i + 1];
        const std::string& groups = lines[i + 2];
        // The key count is the number of commas plus one; an empty key line counts as zero, which
        // is always rejected.
        const size_t count = keys.empty() ? 0 : 1 + std::count(keys.begin(), keys.end(), ',');
        std::string rest;
        bool ok = true;
        for (auto it = std::sregex_iterator(groups.begin(), groups.end(), group); it != std::sregex_iterator(); ++it) {
            const int first = std::stoi((*it)[1]);
            const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
            // A range must start at 1 or above and must not run backwards, so "[3-1]" fails.
            ok = ok && first >= 1 && last >= first;
            form.ranges.emplace_back(first, last);
            // The matched groups are concatenated and later compared with the whole line, which
            // rejects any text between or around groups, such as "[1-3]x[4-6]".
            rest += it->str();
        }
        if (ok && rest == groups && form.ranges.size() == count && count > 0 && !form.character.empty())
            forms.push_back(std::move(form));
    }
    return forms;
}

std::vector<ComponentForm> ReadComponentForms(const QString& programFolder) {
    QFile file(programFolder + "/AppData/Common/HanZiForm.data");
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> lines;
    for (const QByteArray& line : file.readAll().split('\n')) lines.push_back(GbkToUtf8(line.trimmed().toStdString()));
    // A trailing newline leaves an empty last element, which is dropped so it is not read as a
    // line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return ParseComponentForms(lines);
}

PaletteImage HighlightedComponent(const std::vector<QPainterPath>& strokes, std::pair<int, int> range, int size) {
    const QImage others = Mask(strokes, range.first, range.second, false, size);
    const QImage part = Mask(strokes, range.first, range.second, true, size);
    // The green component is composed after the gray rest, so it shows wherever strokes overlap.
    return ComposeLayers({{&others, kTraceGray}, {&part, {0, 140, 60}}}, GridMask(Grid::Tian, size, size), size, size,
                         kPaper, kGridRed, 3);
}

PaletteImage ComponentAlone(const std::vector<QPainterPath>& strokes, std::pair<int, int> range, int size) {
    const QImage part = Mask(strokes, range.first, range.second, true, size);
    // There is no grid and paper serves as the grid colour, so only the black strokes appear, on
    // paper.
    return ComposeLayers({{&part, {0, 0, 0}}}, GridMask(Grid::None, size, size), size, size, kPaper, kPaper);
}

}  // namespace szt::datagen
