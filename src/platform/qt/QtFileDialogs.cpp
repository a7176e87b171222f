/*
 * Turns a pipe-separated GBK filter into Qt's filter list and runs a modal save dialog, giving
 * back the first chosen path, or nothing when the dialog is cancelled.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "platform/qt/QtText.h"

namespace szt {

QString QtFilterOf(const std::string& gbkFilter) {
    const QStringList parts = FromGbk(gbkFilter).split(QLatin1Char('|'));
    QStringList names;
    // Parts come as name then pattern; only the names, which carry their patterns in brackets, are
    // kept, so "A|a|B|b||" yields A and B and drops the empty part after the final pair.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty()) names << parts[i];
    return names.join(QStringLiteral(";;"));
}

std::optional<std::string> QtFileDialogs::AskSavePath(const SaveFileRequest& request) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QtFilterOf(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.selectFile(FromGbk(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // A path is a file-system name: it stays UTF-8, as the file system has it.
    return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
}

}  // namespace szt
