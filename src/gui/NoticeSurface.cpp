#include "gui/NoticeSurface.h"

#include "platform/qt/QtText.h"

namespace szt {

void NoticeSurface::Show() {
    if (composited_) subtitle_.Show();
}

void NoticeSurface::SetTextColor(Rgb color) {
    subtitle_.SetTextColor(color);
    toast_.SetTextColor(color);
    QPalette p = status_.palette();
    // The kinds' green is too light for text on a light bar; a darker tone keeps its hue.
    const QColor c(color.r, color.g, color.b);
    p.setColor(QPalette::WindowText, c.lightness() > 90 ? c.darker(140) : c);
    status_.setPalette(p);
}

void NoticeSurface::ShowText(const std::string& gbk, int size) {
    if (composited_) subtitle_.ShowText(gbk, size);
    else toast_.ShowText(gbk, size);
    // The status bar keeps the text after the notice has gone.
    if (!gbk.empty()) status_.setText(FromGbk(gbk));
}

}  // namespace szt
