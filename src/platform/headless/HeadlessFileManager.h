#pragma once
/// A file manager without a desktop: keeps every path it was asked to show and, when given a
/// stream, writes the path there as one line (the CLI prints it on standard output).
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileManager.h"

namespace szt {

class HeadlessFileManager : public FileManager {
public:
    void ShowItem(const std::string& path) override {
        shown_.push_back(path);
        if (echo_) *echo_ << path << '\n' << std::flush;
    }
    void SetEcho(std::ostream* echo) { echo_ = echo; }
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    std::ostream* echo_ = nullptr;
    std::vector<std::string> shown_;
};

}  // namespace szt
