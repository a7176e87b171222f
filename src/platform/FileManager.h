#pragma once
/// The desktop's file manager: shows a new file selected in its folder. The result of the
/// request is not the program's concern, so nothing is returned.
#include <string>

namespace szt {

class FileManager {
public:
    virtual ~FileManager() = default;
    /// `path` is a file-system path (UTF-8).
    virtual void ShowItem(const std::string& path) = 0;
};

}  // namespace szt
