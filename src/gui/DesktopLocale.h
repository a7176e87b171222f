#pragma once
/// Qt's own texts in Chinese: the standard menus and dialogs (the text boxes' right-click
/// menu, the print and colour dialogs) speak the program's language.
#include <QCoreApplication>

namespace szt {

/// Loads Qt's simplified-Chinese translations into `app`; false when they are not
/// installed (Qt's English texts stay then).
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace szt
