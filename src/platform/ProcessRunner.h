#pragma once
/// Starting external programs (the PDF converter, the audio converter, the recogniser).
/// A program is always started from an argument vector, never through a shell, so no text
/// that reaches an argument can change what runs. The runner keeps the processes it started
/// by id; only those can be asked about or ended.
#include <optional>
#include <string>
#include <vector>

namespace szt {

class ProcessRunner {
public:
    using ProcessId = long;

    virtual ~ProcessRunner() = default;
    /// Starts `argv[0]` with the arguments `argv[1…]`, without waiting. Empty when the program
    /// could not be started (missing, not executable).
    virtual std::optional<ProcessId> Start(const std::vector<std::string>& argv) = 0;
    /// Starts like Start, with `environment` ("NAME=value" entries) added to the program's
    /// environment (an entry replaces a variable of the same name). A runner that cannot set
    /// an environment starts the program with its own.
    virtual std::optional<ProcessId> StartWithEnvironment(const std::vector<std::string>& argv,
                                                          const std::vector<std::string>& /*environment*/) {
        return Start(argv);
    }
    /// Starts like Start, with the program's standard output and error going into a pipe; its
    /// read end is handed back in `output` (the caller reads it until it ends and closes it).
    /// Empty, with no pipe, when the program could not be started or the runner cannot.
    virtual std::optional<ProcessId> StartCapturingOutput(const std::vector<std::string>& /*argv*/, int& output) {
        output = -1;
        return std::nullopt;
    }
    /// True while a started process has not ended.
    virtual bool IsRunning(ProcessId id) = 0;
    /// The exit status of an ended process (128 + signal number when a signal ended it);
    /// empty while it runs or for an id this runner did not start.
    virtual std::optional<int> ExitStatus(ProcessId id) = 0;
    /// Blocks until the process has ended or `timeoutMs` has passed; true when it ended.
    virtual bool Wait(ProcessId id, int timeoutMs) = 0;
    /// Ends a started process that still runs, together with every process it started: asked
    /// to end first, killed a few seconds later if it has not. Returns once it has ended.
    virtual void Terminate(ProcessId id) = 0;
    /// Ends every started process that still runs (shutdown).
    virtual void TerminateAll() = 0;
};

}  // namespace szt
