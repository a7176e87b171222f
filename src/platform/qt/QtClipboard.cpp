/*
 * Moves text between the program's GBK strings and the system clipboard; each read resets lost_
 * before looking for text, so LostInLastRead covers only the latest read.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/QtText.h"

namespace szt {

bool QtClipboard::SetText(const std::string& gbk) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(FromGbk(gbk));
    return true;
}

std::optional<std::string> QtClipboard::GetText() const {
    QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    lost_ = {};
    if (!data || !data->hasText()) return std::nullopt;
    return Utf8ToGbk(data->text().toStdString(), &lost_);
}

}  // namespace szt
