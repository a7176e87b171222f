/*
 * Parses a stroke movie into a paintable picture and keeps the clip colours that requests set. It
 * paints the picture on white into the widget's largest centred square.
 */
#include "platform/qt/QtMovieHost.h"

#include <QPaintEvent>
#include <QPainter>

namespace szt {

QtMovieHost::QtMovieHost(QWidget* parent) : QWidget(parent) {
    // The widget paints every pixel itself: no background erase between frames, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);
}

void QtMovieHost::LoadMovie(int, const std::string& path) {
    auto movie = LoadStrokeMovie(path);
    // A missing or unparsable file leaves no picture. The colours reset either way, so an earlier
    // movie's colouring never carries over.
    picture_ = movie ? std::make_unique<MoviePicture>(*movie) : nullptr;
    colors_.Reset();
    update();
}

std::string QtMovieHost::CallFunction(const std::string& text) {
    auto request = DecodeMovieRequest(text);
    if (request && picture_) {
        colors_.Apply(*request);
        update();
    }
    return {};
}

void QtMovieHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_) return;
    // For example, a 300 × 200 widget gets a 200 square starting at x 50.
    const double side = std::min(width(), height());
    picture_->Paint(painter, colors_, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}

}  // namespace szt
