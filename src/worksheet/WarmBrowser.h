#pragma once
/// The program's warm browser: when the converters of a run print with Chromium, one browser,
/// held by the broker program beside the converter (AppData/Tools/szt-browser-broker), prints
/// them all instead of a new browser per document. The broker belongs to the program, not to
/// a converter: a converter's whole process group ends with it.
///
/// Nothing starts while the converter prints the pages itself. A converter that prints with
/// Chromium and finds no broker leaves a note in the broker's folder; the next conversion of
/// the run then starts the broker first. With SZT_HTMLTOPDF_ENGINE=chromium every page goes to
/// the browser, so the broker starts before the first conversion. SZT_WARM_BROWSER=0 turns
/// the warm browser off (each conversion then starts a browser of its own, as before).
///
///   WarmBrowser warm;
///   auto environment = warm.PrepareConversion(processes, brokerProgram);  // before each converter
///   processes.StartWithEnvironment(converterArguments, environment);
///   …
///   warm.End();  // at the end of the run (also done by the destructor)
#include <optional>
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace szt {

struct WarmBrowserSettings {
    bool enabled = true;
    bool chromiumForced = false;  ///< every page goes to the browser: start with the first
    std::string tempRoot = "/tmp";
    int maxFailures = 3;  ///< a broker that keeps failing is not started again
    /// From SZT_WARM_BROWSER, SZT_HTMLTOPDF_ENGINE and TMPDIR.
    static WarmBrowserSettings FromEnvironment();
};

class WarmBrowser {
public:
    explicit WarmBrowser(WarmBrowserSettings settings = WarmBrowserSettings::FromEnvironment());
    ~WarmBrowser();
    WarmBrowser(const WarmBrowser&) = delete;
    WarmBrowser& operator=(const WarmBrowser&) = delete;

    /// Called before a converter starts: starts the broker when the run's conversions go to
    /// Chromium and none runs, and returns the environment entries for the converter (the
    /// broker's socket), or none when the warm browser is off or its folder cannot be made.
    std::vector<std::string> PrepareConversion(ProcessRunner& processes, const std::string& brokerProgram);

    /// Ends the broker (and its browser) by its id and removes its folder.
    void End();

    /// The broker's id while one was started and not ended.
    std::optional<ProcessRunner::ProcessId> Broker() const { return broker_; }
    /// The broker's private folder ("" before the first conversion).
    const std::string& Folder() const { return folder_; }

private:
    bool MakeFolder();

    WarmBrowserSettings settings_;
    std::string folder_;
    ProcessRunner* processes_ = nullptr;
    std::optional<ProcessRunner::ProcessId> broker_;
    int failures_ = 0;
};

}  // namespace szt
