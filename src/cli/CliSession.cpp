#include "cli/CliSession.h"

#include "compose/RegisterCommands.h"
#include "store/WorkFolders.h"

#include <ostream>

namespace szt {

CliSession::CliSession(const std::string& programFolder, std::ostream& noticeStream)
    : platform_(&noticeStream), app_(programFolder), frame_(app_, Services()) {
    for (const auto& folder : EnsureWorkFolders(app_.Paths()))
        noticeStream << "shizitie-cli: cannot create the folder " << folder << "\n";
    RegisterCommands(frame_);
    frame_.Start();
}

// A CLI run is a whole program session: its temporary images go when it ends, as they do
// when the desktop program closes, so the next run never picks up stale ones — unless
// another run's export holds the temporary area and is using them.
CliSession::~CliSession() {
    app_.WaitForJob();
    platform_.processes.TerminateAll();
    DeleteTemporaryImages(app_.Paths(), app_.TempLock());
}

PlatformServices CliSession::Services() {
    // The palette's stroke pictures are painted without a window, as the stroke strips are.
    PlatformServices s = platform_.Services();
    s.exercise.pictures = &strokePictures_;
    return s;
}

void CliSession::FlushNotices() { platform_.timers.Advance(100); }

}  // namespace szt
