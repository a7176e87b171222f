#pragma once
/// A movie host without a window that keeps every call as text: "load PATH" for a load, the
/// request text for a request. Tests read the call sequence back.
#include <string>
#include <vector>

#include "platform/MovieHost.h"

namespace szt {

class RecordingMovieHost : public MovieHost {
public:
    void LoadMovie(int, const std::string& path) override { calls.push_back("load " + path); }
    std::string CallFunction(const std::string& request) override {
        calls.push_back(request);
        return {};
    }
    std::vector<std::string> calls;
};

}  // namespace szt
