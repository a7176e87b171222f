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
    lost_ = 0;
    if (!data || !data->hasText()) return std::nullopt;
    Replacements lost;
    std::string gbk = Utf8ToGbk(data->text().toStdString(), &lost);
    lost_ = lost.count;
    return gbk;
}

}  // namespace szt
