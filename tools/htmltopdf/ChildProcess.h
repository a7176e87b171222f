#pragma once
/// Starting one external program from an argument vector (never through a shell) and waiting
/// for it with a time limit.
///
///   ChildRun run = RunChildProcess({"/usr/bin/pdfinfo", "out.pdf"}, "info.txt", 10s, nullptr);
///   if (run.outcome == ChildRun::Outcome::Exited && run.status == 0) ...
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace szt {

struct ChildRun {
    enum class Outcome { Exited, Signalled, TimedOut, Stopped, StartFailed };
    Outcome outcome = Outcome::StartFailed;
    int status = 0;     ///< exit status (Exited) or signal number (Signalled)
    std::string error;  ///< why the start failed (StartFailed)
};

/// Runs argv[0], which must be a path (no PATH search), with stdin from /dev/null and stdout
/// and stderr written to `outputPath` ("" discards them). The child leads a process group of
/// its own, so that on timeout, or once `*stop` becomes non-zero, the group this call started
/// is killed (the program plus the helpers it forked) and nothing else. The child also dies
/// when this process dies.
ChildRun RunChildProcess(const std::vector<std::string>& argv, const std::string& outputPath,
                         std::chrono::milliseconds timeout, const volatile std::sig_atomic_t* stop);

}  // namespace szt
