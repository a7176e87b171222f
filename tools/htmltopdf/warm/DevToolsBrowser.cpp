/*
 * Runs one headless browser as a child process and drives it over two pipes, each message JSON
 * followed by a NUL byte. Launch forks and execs it with the command pipe on descriptor 3 and the
 * answer pipe on 4. Call sends a command with a fresh id and reads through Receive until the
 * answer with that id comes, keeping events that arrive meanwhile for AwaitEvent. Print chains
 * these calls under one deadline to open a tab, load the page, print it and close the tab. A
 * failed read or a missed deadline sets broken_, after which Alive is false and every later Call
 * fails without writing; Close and Exited reap the process.
 */
#include "warm/DevToolsBrowser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace szt {
namespace {

using Clock = std::chrono::steady_clock;

// The timeout to pass to poll: 0 once the deadline has passed, otherwise the time left capped at
// 1000, so a far deadline fits in an int and Receive re-checks the clock at least once a second;
// 2.5 s left gives 1000, 0.3 s gives 300.
int MillisecondsUntil(DevToolsBrowser::Deadline deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
}

// Between fork and exec only async-signal-safe calls.
[[noreturn]] void ExecBrowser(char* const* argv, int commands, int answers, int log, pid_t parent) {
    // The child gets SIGKILL when its parent dies; if the parent died before this took effect,
    // getppid no longer matches and the child quits instead of running unwatched.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    // A signal mask survives both fork and exec, so it is emptied for the browser.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, STDIN_FILENO);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // The pipe ends must land on 3 and 4 even when one of them already sits on the other's
    // number: move both out of the way first.
    int c = fcntl(commands, F_DUPFD, 10);
    int a = fcntl(answers, F_DUPFD, 10);
    // dup2 clears close-on-exec on 3 and 4, so these two survive execv while the pipe ends opened
    // with O_CLOEXEC do not.
    dup2(c, 3);
    dup2(a, 4);
    // Everything above 4 is closed, the copies at 10 and above included, so the browser holds only
    // stdio and its two pipe ends.
    close_range(5, ~0U, 0);
    execv(argv[0], argv);
    _exit(127);
}

}  // namespace

DevToolsBrowser::~DevToolsBrowser() { Close(); }

// Pipes and log are opened close-on-exec so no other exec'd program keeps them. The child takes
// the read end of commands and the write end of answers, the parent the other two. A log that
// cannot be opened skips the fork and reports open's errno.
std::string DevToolsBrowser::Launch(const std::vector<std::string>& argv, const std::string& logPath) {
    if (argv.empty() || access(argv[0].c_str(), X_OK) != 0) return "Chromium not found at " + (argv.empty() ? "" : argv[0]);
    std::vector<char*> cargv;
    // cargv points into argv's strings, which stay alive until the child calls execv.
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0) return std::string("cannot make a pipe: ") + std::strerror(errno);
    if (pipe2(answers, O_CLOEXEC) != 0) {
        close(commands[0]);
        close(commands[1]);
        return std::string("cannot make a pipe: ") + std::strerror(errno);
    }
    int log = open(logPath.empty() ? "/dev/null" : logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = getpid();
    pid_t pid = log < 0 ? -1 : fork();
    if (pid == 0) ExecBrowser(cargv.data(), commands[0], answers[1], log, parent);
    // errno is saved before the closes below can change it; it holds the error of fork or, when no
    // fork was tried, of open.
    const int err = errno;
    // The parent drops the child's ends so that reading answers sees end of file once the browser
    // exits.
    close(commands[0]);
    close(answers[1]);
    if (log >= 0) close(log);
    if (pid < 0) {
        close(commands[1]);
        close(answers[0]);
        return std::string("cannot start Chromium: ") + std::strerror(err);
    }
    pid_ = pid;
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
    broken_ = false;
    return "";
}

// One NUL byte frames each message; a partial write continues where it stopped and an interrupted
// one is retried.
bool DevToolsBrowser::Send(const std::string& message) {
    std::string framed = message;
    framed += '\0';
    size_t done = 0;
    while (done < framed.size()) {
        ssize_t n = write(toBrowser_, framed.data() + done, framed.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Messages are cut at the first NUL in pending_. A complete buffered message is returned even
// after the deadline, since the deadline is checked only when pending_ holds none. A poll timeout
// loops back to that check; a read of 0 bytes or an error marks broken_.
std::optional<JsonValue> DevToolsBrowser::Receive(Deadline deadline, std::string& error) {
    for (;;) {
        const size_t end = pending_.find('\0');
        if (end != std::string::npos) {
            std::optional<JsonValue> message = ParseJson(std::string_view(pending_).substr(0, end));
            pending_.erase(0, end + 1);
            if (message) return message;
            continue;  // not one of ours to understand; the protocol never sends such
        }
        if (Clock::now() >= deadline) {
            error = "Chromium did not answer in time";
            return std::nullopt;
        }
        pollfd p{fromBrowser_, POLLIN, 0};
        int ready = poll(&p, 1, MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[65536];
        ssize_t n = read(fromBrowser_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "Chromium closed its end of the pipe";
            broken_ = true;
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<JsonValue> DevToolsBrowser::Call(const std::string& method, const std::string& params,
                                               const std::string& sessionId, Deadline deadline, std::string& error) {
    if (!Alive()) {
        error = "Chromium is not running";
        return std::nullopt;
    }
    const long id = nextId_++;
    // With nextId_ at 3, Call("Page.enable", "", "S") sends
    // {"id":3,"method":"Page.enable","params":{},"sessionId":"S"} and a NUL.
    std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":" + JsonQuote(method) +
                          ",\"params\":" + (params.empty() ? "{}" : params);
    if (!sessionId.empty()) message += ",\"sessionId\":" + JsonQuote(sessionId);
    message += "}";
    if (!Send(message)) {
        broken_ = true;
        error = "cannot write to Chromium";
        return std::nullopt;
    }
    for (;;) {
        std::optional<JsonValue> answer = Receive(deadline, error);
        if (!answer) {
            // A browser that did not answer in time is in an unknown state: it goes.
            broken_ = true;
            return std::nullopt;
        }
        const JsonValue* got = answer->Find("id");
        // An answer carrying "error" fails only this call and leaves the browser usable.
        if (got && got->kind == JsonValue::Kind::Number && static_cast<long>(got->number) == id) {
            if (const JsonValue* failure = answer->Find("error")) {
                error = method + " failed: " + failure->Text("message");
                return std::nullopt;
            }
            return answer;
        }
        // Messages with a method are events kept for AwaitEvent; answers with another id are
        // dropped.
        if (answer->Find("method")) events_.push_back(std::move(*answer));
    }
}

// Stored events are scanned first because the awaited one may have come during an earlier Call,
// such as the load event during Page.navigate; a match is removed so it counts once.
bool DevToolsBrowser::AwaitEvent(const std::string& method, const std::string& sessionId, Deadline deadline,
                                 std::string& error) {
    for (;;) {
        for (auto it = events_.begin(); it != events_.end(); ++it) {
            if (it->Text("method") == method && it->Text("sessionId") == sessionId) {
                events_.erase(it);
                return true;
            }
        }
        events_.clear();  // nothing else is waited for
        std::optional<JsonValue> message = Receive(deadline, error);
        if (!message) {
            broken_ = true;
            return false;
        }
        if (message->Find("method")) events_.push_back(std::move(*message));
    }
}

PrintedPdf DevToolsBrowser::Print(const std::string& url, bool outline, Deadline deadline) {
    PrintedPdf result;
    std::string& error = result.error;
    // Events left from an earlier page are dropped so they cannot satisfy this page's wait.
    events_.clear();
    std::optional<JsonValue> created =
        Call("Target.createTarget", "{\"url\":\"about:blank\"}", "", deadline, error);
    if (!created) return result;
    // Each step needs the one before: the tab's id to attach, the flattened session to address
    // Page commands to that tab, Page.enable so page events are sent, then navigate.
    const std::string targetId = created->Text("result.targetId");
    std::optional<JsonValue> attached =
        Call("Target.attachToTarget", "{\"targetId\":" + JsonQuote(targetId) + ",\"flatten\":true}", "", deadline, error);
    // A failed attach leaves session empty with Call's error already set; the branch below fills
    // in an error only when none was set.
    const std::string session = attached ? attached->Text("result.sessionId") : "";
    if (!session.empty() && Call("Page.enable", "", session, deadline, error)) {
        std::optional<JsonValue> navigated =
            Call("Page.navigate", "{\"url\":" + JsonQuote(url) + "}", session, deadline, error);
        // Navigation can succeed as a command yet report errorText; that counts as a failure.
        if (navigated && !navigated->Text("result.errorText").empty()) {
            error = "Chromium cannot open the page: " + navigated->Text("result.errorText");
        } else if (navigated && AwaitEvent("Page.loadEventFired", session, deadline, error)) {
            // The command-line print's own settings: the page's @page rules decide size and
            // margins, backgrounds print, the browser adds no header or footer.
            std::string params = "{\"printBackground\":true,\"preferCSSPageSize\":true,\"displayHeaderFooter\":false";
            if (outline) params += ",\"generateDocumentOutline\":true";
            params += "}";
            if (std::optional<JsonValue> printed = Call("Page.printToPDF", params, session, deadline, error)) {
                std::optional<std::string> bytes = DecodeBase64(printed->Text("result.data"));
                if (bytes && !bytes->empty()) result.bytes = std::move(*bytes);
                else error = "Chromium's answer held no PDF";
            }
        }
    } else if (error.empty()) {
        error = "Chromium gave no session for the page";
    }
    // Once a tab exists it is closed on every path, with at most five more seconds and never past
    // the deadline; its error goes to `ignored` so it cannot replace the page's own.
    if (!targetId.empty() && Alive()) {
        std::string ignored;
        // A tab that cannot be closed only costs memory until the browser ends.
        Call("Target.closeTarget", "{\"targetId\":" + JsonQuote(targetId) + "}", "",
             std::min(deadline, Clock::now() + std::chrono::seconds(5)), ignored);
    }
    if (!error.empty()) result.bytes.clear();
    return result;
}

// WNOHANG returns 0 while the browser runs; ECHILD means it was already reaped and also counts as
// ended.
bool DevToolsBrowser::Exited() {
    if (pid_ <= 0) return true;
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done != pid_ && !(done < 0 && errno == ECHILD)) return false;
    pid_ = -1;
    broken_ = true;
    return true;
}

// The pipes close first so the browser reads end of file and quits; it is polled every 20 ms for
// up to 3 seconds, then killed and waited for. A waitpid error other than EINTR ends the wait.
void DevToolsBrowser::Close() {
    if (toBrowser_ >= 0) close(toBrowser_);
    if (fromBrowser_ >= 0) close(fromBrowser_);
    toBrowser_ = fromBrowser_ = -1;
    if (pid_ <= 0) return;
    // Without its pipe the browser quits by itself; it gets a little time for that.
    const auto until = Clock::now() + std::chrono::seconds(3);
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_ || (done < 0 && errno != EINTR)) break;
        if (Clock::now() >= until) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    broken_ = true;
}

// Each character adds 6 bits; once 8 or more are held, the top 8 become a byte. "AP8A" gives
// values 0, 15, 60, 0, that is 000000 001111 111100 000000, read out as 0x00, 0xFF, 0x00. Unsigned
// shifts wrap and only the lowest count+8 bits are read. Fewer than 8 bits left at the end are
// dropped.
std::optional<std::string> DecodeBase64(std::string_view base64) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(base64.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    size_t padding = 0;
    for (char c : base64) {
        // Padding is counted rather than decoded; any data character after it rejects the input.
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after the padding
        const int v = value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    // At most two '=' and a length that is a multiple of four: "JVBER" fails on length, and ""
    // passes as zero bytes.
    if (padding > 2 || (base64.size() % 4) != 0) return std::nullopt;
    return out;
}

}  // namespace szt
