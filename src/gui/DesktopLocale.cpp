/*
 * Installs Qt's translation catalogues for Chinese (China) from Qt's translations folder; any
 * catalogue that fails to load or install is deleted, and the result is true when at least one
 * took.
 */
#include "gui/DesktopLocale.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace szt {

bool InstallQtTranslations(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool any = false;
    for (const char* catalogue : {"qtbase", "qtwebengine"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QString::fromLatin1(catalogue),
                             QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            any = true;
        } else {
            delete translator;
        }
    }
    return any;
}

}  // namespace szt
