// szt-datagen-images --sources DIR --out PROGRAM_FOLDER [--full]
//     Builds the image stores, stroke pictures, stroke movies and static files of AppData/.
//     Skips the work when nothing it reads has changed since the last run.
// szt-datagen-images --out PROGRAM_FOLDER --contact-sheet OUT.png
//     Draws samples of everything built into one PNG.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "ContactSheet.h"
#include "ImageStoreBuilder.h"

namespace {

// Prints the message to stderr behind the tool's name and returns exit status 1, so callers can
// write return Fail(...).
int Fail(const QString& message) {
    std::fprintf(stderr, "szt-datagen-images: %s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Rendering needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString sources, out, sheet;
    bool full = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but comes last falls through to the error branch instead of
        // reading past the end of the list.
        const bool hasValue = i + 1 < args.size();
        if (a == "--sources" && hasValue) sources = args[++i];
        else if (a == "--out" && hasValue) out = args[++i];
        else if (a == "--contact-sheet" && hasValue) sheet = args[++i];
        else if (a == "--full") full = true;
        else return Fail("unknown or incomplete argument: " + a + " (usage: --sources DIR --out PROGRAM_FOLDER [--full])");
    }
    if (out.isEmpty()) return Fail("--out PROGRAM_FOLDER is required");
    // Made absolute so that the stamp path, the fingerprint and the builder all get the same path
    // string, whatever the working directory.
    out = QDir(out).absolutePath();

    try {
        // With --contact-sheet only the drawing of already built data runs: --sources is not
        // needed and the stamp is not touched.
        if (!sheet.isEmpty()) {
            szt::datagen::WriteContactSheet(out, sheet);
            std::printf("contact sheet: %s\n", sheet.toUtf8().constData());
            return 0;
        }
        if (sources.isEmpty()) return Fail("--sources DIR is required");
        // The font and Unihan folders come from environment variables with system defaults. Both
        // font weights must sit in the same folder.
        const QString fontDir = qEnvironmentVariable("SZT_FONT_DIR", "/usr/share/fonts/truetype/lxgw-wenkai");
        szt::datagen::ImageSources in{
            QDir(sources).absoluteFilePath("node_modules/hanzi-writer-data"),
            qEnvironmentVariable("SZT_UNIHAN_DIR", "/usr/share/unicode"),
            fontDir + "/LXGWWenKai-Regular.ttf",
            fontDir + "/LXGWWenKai-Bold.ttf",
        };
        for (const QString& needed : {in.strokeData + "/package.json", in.fontRegular, in.fontBold})
            if (!QFile::exists(needed)) return Fail("missing source: " + needed);

        const QString stampPath = out + "/AppData/Common/.images-stamp";
        const QString fingerprint = szt::datagen::SourceFingerprint(in, out, full);
        QFile stamp(stampPath);
        // The output counts as up to date only when the stamp reads back equal to the fingerprint
        // and SWF.data still exists. Deleting that file therefore forces a rebuild even with a
        // matching stamp. The --full flag is also an input to the fingerprint.
        if (stamp.open(QIODevice::ReadOnly) && QString::fromUtf8(stamp.readAll()) == fingerprint &&
            QFile::exists(out + "/AppData/Common/SWF.data")) {
            std::printf("images: up to date\n");
            return 0;
        }
        stamp.close();
        // The stamp is removed before building, so a build that throws or is killed midway leaves
        // no stamp and the next run rebuilds.
        QFile::remove(stampPath);

        QElapsedTimer clock;
        clock.start();
        const auto report = szt::datagen::BuildImageStores(in, out, full);
        std::printf("images: %zu characters, %zu punctuation marks, %zu components, %zu syllables, "
                    "%zu component pictures, %zu stroke pictures, %zu stroke movies in %.1f s\n",
                    report.characters, report.punctuation, report.components, report.pinyin,
                    report.componentPictures, report.strokePictures,
                    report.movies, clock.elapsed() / 1000.0);
        if (!report.withoutStrokes.empty()) {
            std::printf("images: no stroke data for %zu characters:", report.withoutStrokes.size());
            // At most 40 characters are listed; the count printed before them gives the full
            // number.
            for (size_t i = 0; i < report.withoutStrokes.size() && i < 40; ++i)
                std::printf(" %s", report.withoutStrokes[i].c_str());
            std::printf("\n");
        }
        // The stamp is written only after a successful build. Failing to write it is reported as
        // an error, because without it every later run would rebuild.
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) || stamp.write(fingerprint.toUtf8()) < 0)
            return Fail("cannot write " + stampPath);
        return 0;
    } catch (const std::exception& e) {
        // Any std::exception from building or drawing becomes a status-1 failure carrying its
        // message.
        return Fail(QString::fromUtf8(e.what()));
    }
}
