#pragma once
/// File dialogs without a window: each answers what the test set, and remembers the request.
#include "platform/FileDialogs.h"

namespace szt {

class HeadlessFileDialogs : public FileDialogs {
public:
    std::optional<std::string> AskSavePath(const SaveFileRequest& request) override {
        lastRequest = request;
        ++asked;
        return saveAnswer;
    }
    std::optional<std::string> saveAnswer;  ///< empty: the user cancels
    SaveFileRequest lastRequest;
    int asked = 0;
};

}  // namespace szt
