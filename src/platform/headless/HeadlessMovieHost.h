#pragma once
/// A movie host without a window: it records every call with the time it came, keeps the
/// movie it loaded and the clip colours, so tests check call sequences and what a player
/// would show.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MovieClips.h"
#include "platform/MovieHost.h"
#include "platform/StrokeMovie.h"

namespace szt {

struct MovieHostCall {
    int64_t at = 0;        ///< the clock's time of the call
    std::string loadPath;  ///< LoadMovie: the file; empty for a request
    std::string text;      ///< CallFunction: the request text
    std::optional<MovieRequest> request;  ///< the request decoded; none for a load or an unknown request
};

class HeadlessMovieHost : public MovieHost {
public:
    /// `clock` stamps each call (a fake timer host's Now); without it every call is at 0.
    explicit HeadlessMovieHost(std::function<int64_t()> clock = {}) : clock_(std::move(clock)) {}

    void LoadMovie(int layer, const std::string& path) override;
    std::string CallFunction(const std::string& request) override;

    /// The movie on show; none when the host is empty (nothing loaded, or a damaged file).
    const std::optional<StrokeMovie>& Movie() const { return movie_; }
    const MovieClipColors& Colors() const { return colors_; }
    /// Only the decoded requests, in order (loads and unknown requests left out).
    std::vector<MovieRequest> Requests() const;

    std::vector<MovieHostCall> calls;

private:
    std::function<int64_t()> clock_;
    std::optional<StrokeMovie> movie_;
    MovieClipColors colors_;
};

}  // namespace szt
