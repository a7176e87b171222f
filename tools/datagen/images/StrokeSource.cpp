/*
 * Reads per-character stroke JSON and flips outlines and centre-line points into the y-down box
 * with top 900. It also turns y-down path data into QPainterPaths.
 */
#include "StrokeSource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

namespace szt::datagen {

std::optional<std::vector<SourceStroke>> ParseStrokes(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonArray outlines = doc.object().value("strokes").toArray();
    const QJsonArray medians = doc.object().value("medians").toArray();
    // Every outline needs a centre line at the same index, and a file with no strokes is refused.
    if (outlines.isEmpty() || outlines.size() != medians.size()) return std::nullopt;
    std::vector<SourceStroke> strokes;
    for (qsizetype k = 0; k < outlines.size(); ++k) {
        SourceStroke stroke;
        // A non-string outline becomes an empty string, which flips to empty text and is refused.
        const auto flipped = FlipPathData(outlines[k].toString().toStdString(), kStrokeBoxTop);
        if (!flipped || flipped->empty()) return std::nullopt;
        stroke.outline = *flipped;
        for (const QJsonValue& point : medians[k].toArray()) {
            const QJsonArray xy = point.toArray();
            if (xy.size() != 2) return std::nullopt;
            // y flips as 900 − y: source point [512, 900] becomes (512, 0).
            stroke.median.push_back({xy[0].toInt(), kStrokeBoxTop - xy[1].toInt()});
        }
        if (stroke.median.empty()) return std::nullopt;
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

std::optional<std::vector<SourceStroke>> LoadStrokes(const QString& folder, const QString& character) {
    QFile file(folder + "/" + character + ".json");
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParseStrokes(file.readAll());
}

// Unknown commands, missing arguments or numbers without their own command letter return an empty
// path, discarding anything already built.
QPainterPath PathFromData(const std::string& pathData) {
    QPainterPath path;
    std::istringstream in(pathData);
    std::string command;
    auto read = [&](int n, double* v) {
        for (int i = 0; i < n; ++i)
            if (!(in >> v[i])) return false;
        return true;
    };
    double v[6];
    while (in >> command) {
        if (command == "M" && read(2, v)) path.moveTo(v[0], v[1]);
        else if (command == "L" && read(2, v)) path.lineTo(v[0], v[1]);
        else if (command == "Q" && read(4, v)) path.quadTo(v[0], v[1], v[2], v[3]);
        else if (command == "C" && read(6, v)) path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (command == "Z") path.closeSubpath();
        else return QPainterPath();
    }
    return path;
}

}  // namespace szt::datagen
