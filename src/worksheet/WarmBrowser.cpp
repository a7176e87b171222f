#include "worksheet/WarmBrowser.h"

#include <stdlib.h>
#include <strings.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace szt {
namespace fs = std::filesystem;
namespace {

// The names the converter and the broker agree on.
constexpr const char* kSocketName = "browser.sock";
constexpr const char* kWantedName = "chromium-wanted";
constexpr const char* kSocketVariable = "SZT_BROWSER_BROKER=";

// A Unix socket path holds at most 107 bytes; a deep TMPDIR falls back to /tmp.
constexpr size_t kMaxFolderLength = 80;

}  // namespace

WarmBrowserSettings WarmBrowserSettings::FromEnvironment() {
    WarmBrowserSettings settings;
    if (const char* off = std::getenv("SZT_WARM_BROWSER"); off && (std::string(off) == "0" || strcasecmp(off, "off") == 0))
        settings.enabled = false;
    if (const char* engine = std::getenv("SZT_HTMLTOPDF_ENGINE"); engine && strcasecmp(engine, "chromium") == 0)
        settings.chromiumForced = true;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) settings.tempRoot = tmp;
    return settings;
}

WarmBrowser::WarmBrowser(WarmBrowserSettings settings) : settings_(std::move(settings)) {}

WarmBrowser::~WarmBrowser() { End(); }

bool WarmBrowser::MakeFolder() {
    if (!folder_.empty()) return true;
    std::string root = settings_.tempRoot.size() <= kMaxFolderLength ? settings_.tempRoot : "/tmp";
    // mkdtemp makes the folder this user's alone (0700): nobody else can put a socket there.
    std::string pattern = (fs::path(root) / "szt-browser-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    folder_ = pattern;
    return true;
}

std::vector<std::string> WarmBrowser::PrepareConversion(ProcessRunner& processes, const std::string& brokerProgram) {
    if (!settings_.enabled || !MakeFolder()) return {};
    const fs::path socket = fs::path(folder_) / kSocketName;
    std::error_code ec;
    if (broker_ && !processes.IsRunning(*broker_)) {
        // It ends by itself after a long idle spell (status 0), or when its browser failed.
        if (processes.ExitStatus(*broker_).value_or(1) != 0) ++failures_;
        broker_.reset();
    }
    const bool wanted = settings_.chromiumForced || fs::exists(fs::path(folder_) / kWantedName, ec);
    if (!broker_ && wanted && failures_ < settings_.maxFailures) {
        fs::remove(socket, ec);
        broker_ = processes.Start({brokerProgram, socket.string()});
        processes_ = &processes;
        // The socket appears once the broker listens; the converter should find it ready.
        for (int i = 0; broker_ && i < 400 && !fs::exists(socket, ec); ++i) {
            if (!processes.IsRunning(*broker_)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return {kSocketVariable + socket.string()};
}

void WarmBrowser::End() {
    if (broker_ && processes_) processes_->Terminate(*broker_);
    broker_.reset();
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        folder_.clear();
    }
}

}  // namespace szt
