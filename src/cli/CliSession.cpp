#include "cli/CliSession.h"

#include "shell/RegisterCommands.h"

namespace szt {

CliSession::CliSession(const std::string& programFolder, std::ostream& noticeStream)
    : platform_(&noticeStream), app_(programFolder), frame_(app_, platform_.Services()) {
    RegisterCommands(frame_);
    frame_.Start();
}

CliSession::~CliSession() { app_.WaitForJob(); }

void CliSession::FlushNotices() { platform_.timers.Advance(100); }

}  // namespace szt
