#pragma once
/// One CLI run: the application object, headless panes and the main frame with every
/// command handler, exactly as the desktop program wires them.
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CKadoHanZiApp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtStrokePictureWriter.h"
#include "shell/CMainFrame.h"

namespace szt {

class CliSession {
public:
    CliSession(const std::string& programFolder, std::ostream& noticeStream);
    ~CliSession();

    CKadoHanZiApp& App() { return app_; }
    CMainFrame& Frame() { return frame_; }
    HeadlessPlatform& Platform() { return platform_; }

    /// Lets the display tick show what is waiting in the notice slots.
    void FlushNotices();

private:
    PlatformServices Services();

    QtStrokePictureWriter strokePictures_;
    HeadlessPlatform platform_;
    CKadoHanZiApp app_;
    CMainFrame frame_;
};

}  // namespace szt
