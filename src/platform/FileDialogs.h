#pragma once
/// The standard file dialogs.
#include <optional>
#include <string>

namespace szt {

struct SaveFileRequest {
    std::string filter;       ///< GBK, "Name (*.ext)|*.ext||" as the ribbon's commands give it
    std::string defaultExtension;
    std::string initialName;  ///< GBK
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// Asks where to save (asking again before an existing file is replaced); empty when the
    /// user cancels.
    virtual std::optional<std::string> AskSavePath(const SaveFileRequest& request) = 0;
};

}  // namespace szt
