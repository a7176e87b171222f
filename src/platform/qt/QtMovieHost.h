#pragma once
/// The movie host as a widget: shows one stroke movie, scaled to the widget's largest centred
/// square, and repaints when a request recolours a clip. Many requests in a row (a colour
/// reset sends 420) cost one repaint.
#include <QWidget>

#include <memory>
#include <optional>

#include "platform/MovieClips.h"
#include "platform/MovieHost.h"
#include "platform/qt/MoviePainter.h"

namespace szt {

class QtMovieHost : public QWidget, public MovieHost {
    Q_OBJECT
public:
    explicit QtMovieHost(QWidget* parent = nullptr);

    void LoadMovie(int layer, const std::string& path) override;
    std::string CallFunction(const std::string& request) override;

    bool HasMovie() const { return picture_ != nullptr; }
    const MovieClipColors& Colors() const { return colors_; }
    QSize sizeHint() const override { return {400, 400}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MoviePicture> picture_;
    MovieClipColors colors_;
};

}  // namespace szt
