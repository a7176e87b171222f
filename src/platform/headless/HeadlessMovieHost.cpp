/*
 * Records every load and request with the clock's time, or 0 without a clock, and keeps the loaded
 * movie and clip colours in step with them.
 */
#include "platform/headless/HeadlessMovieHost.h"

namespace szt {

void HeadlessMovieHost::LoadMovie(int, const std::string& path) {
    calls.push_back({clock_ ? clock_() : 0, path, {}, std::nullopt});
    movie_ = LoadStrokeMovie(path);
    colors_.Reset();
}

std::string HeadlessMovieHost::CallFunction(const std::string& text) {
    auto request = DecodeMovieRequest(text);
    calls.push_back({clock_ ? clock_() : 0, {}, text, request});
    // An unknown request, or one made while no movie is loaded, is still recorded but leaves the
    // colours alone.
    if (request && movie_) colors_.Apply(*request);
    return {};
}

std::vector<MovieRequest> HeadlessMovieHost::Requests() const {
    std::vector<MovieRequest> requests;
    for (const MovieHostCall& call : calls)
        if (call.request) requests.push_back(*call.request);
    return requests;
}

}  // namespace szt
