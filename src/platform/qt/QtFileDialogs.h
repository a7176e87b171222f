#pragma once
/// The standard file dialogs on Qt.
#include <QWidget>

#include "platform/FileDialogs.h"

namespace szt {

/// "Name (*.a)|*.a|Other (*.b)|*.b||" as Qt's filter list: "Name (*.a);;Other (*.b)".
QString QtFilterOf(const std::string& gbkFilter);

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> AskSavePath(const SaveFileRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace szt
