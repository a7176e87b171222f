#pragma once
/// A movie host that keeps every call as text: "load PATH" for a load, the request text for
/// a request. Tests read the call sequence back. Given another host, it passes every call on
/// to it as well, so a window's real host can be watched.
#include <string>
#include <vector>

#include "platform/MovieHost.h"

namespace szt {

class RecordingMovieHost : public MovieHost {
public:
    explicit RecordingMovieHost(MovieHost* passOnTo = nullptr) : next_(passOnTo) {}

    void LoadMovie(int layer, const std::string& path) override {
        calls.push_back("load " + path);
        if (next_) next_->LoadMovie(layer, path);
    }
    std::string CallFunction(const std::string& request) override {
        calls.push_back(request);
        return next_ ? next_->CallFunction(request) : std::string();
    }
    void PassOnTo(MovieHost* next) { next_ = next; }

    std::vector<std::string> calls;

private:
    MovieHost* next_ = nullptr;
};

}  // namespace szt
