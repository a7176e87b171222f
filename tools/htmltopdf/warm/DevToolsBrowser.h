#pragma once
/// One headless Chromium kept running to print page after page, driven over the DevTools
/// protocol on a pipe (the browser reads commands on its descriptor 3 and answers on 4, each
/// message JSON ended by a NUL byte). Every page gets a new tab that is closed after
/// printing, so no page leaves anything behind for the next.
///
///   DevToolsBrowser browser;
///   if (std::string error = browser.Launch(arguments, logPath); !error.empty()) …
///   PrintedPdf pdf = browser.Print(FileUrl(page), true, deadline);
///   if (pdf.error.empty()) …pdf.bytes is the document…
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "warm/Json.h"

namespace szt {

struct PrintedPdf {
    std::string bytes;  ///< the PDF, when error is empty
    std::string error;  ///< one line saying what failed
};

class DevToolsBrowser {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    DevToolsBrowser() = default;
    DevToolsBrowser(const DevToolsBrowser&) = delete;
    DevToolsBrowser& operator=(const DevToolsBrowser&) = delete;
    /// Ends the browser (see Close).
    ~DevToolsBrowser();

    /// Starts the browser from `argv` (which must ask for --remote-debugging-pipe), its output
    /// going to `logPath`. It stays in this process's group and dies with this process.
    /// Returns "" or what failed.
    std::string Launch(const std::vector<std::string>& argv, const std::string& logPath);

    /// Prints the page at `url` as the command-line print does (the page's own @page size
    /// and margins, backgrounds, no browser header or footer, an outline when asked).
    /// A browser that stops answering by `deadline` is ended; the next Print then fails at once.
    PrintedPdf Print(const std::string& url, bool outline, Deadline deadline);

    /// True while the browser runs and answers.
    bool Alive() const { return pid_ > 0 && !broken_; }
    /// True once the browser process has ended (it is reaped then).
    bool Exited();
    pid_t Pid() const { return pid_; }
    /// Closes the pipe (the browser then quits), waits a moment, then kills what is left.
    void Close();

private:
    /// Sends one command and returns its answer; events that arrive meanwhile go to `events`.
    std::optional<JsonValue> Call(const std::string& method, const std::string& params,
                                  const std::string& sessionId, Deadline deadline, std::string& error);
    bool Send(const std::string& message);
    /// The next message from the browser, or empty at the deadline or when the pipe broke.
    std::optional<JsonValue> Receive(Deadline deadline, std::string& error);
    /// Waits until an event of `method` for `sessionId` came (or has come already).
    bool AwaitEvent(const std::string& method, const std::string& sessionId, Deadline deadline, std::string& error);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    bool broken_ = false;
    long nextId_ = 1;
    std::string pending_;  ///< bytes read past the last complete message
    std::vector<JsonValue> events_;
};

/// The bytes that `base64` encodes; empty when it is not base64.
std::optional<std::string> DecodeBase64(std::string_view base64);

}  // namespace szt
