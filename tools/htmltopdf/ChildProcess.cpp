/*
 * Runs an external program by fork and execv with its standard streams redirected, then polls it
 * until it exits, a deadline passes or a stop flag is raised. A close-on-exec pipe tells the
 * parent whether execv succeeded: a successful exec closes the write end, so the read returns
 * zero, while a failed one writes errno into it. Both sides make the child lead its own process
 * group, so a kill can reach the program and its helpers together.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace szt {
namespace {

// Builds a result with the default StartFailed outcome and an error made of the description plus
// the strerror text.
ChildRun StartFailure(const std::string& what, int err) {
    ChildRun run;
    run.error = what + ": " + std::strerror(err);
    return run;
}

// Only async-signal-safe calls between fork and exec; a failure is reported through the pipe.
[[noreturn]] void ExecChild(char* const* argv, int input, int output, int report) {
    // Its own group lets the parent's kill(-pid) reach this program and its children and nothing
    // else.
    setpgid(0, 0);
    // The child is sent SIGKILL when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t none;
    sigemptyset(&none);
    // The signal mask survives fork and exec, so it is cleared to let the program receive signals
    // normally.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    // Stdout and stderr share one descriptor, so both land in the same file.
    dup2(output, STDERR_FILENO);
    execv(argv[0], argv);
    int err = errno;
    // This is reached only when execv failed: errno goes to the parent through the pipe, and the
    // exit status is 127.
    ssize_t ignored = write(report, &err, sizeof err);
    (void)ignored;
    _exit(127);
}

}  // namespace

ChildRun RunChildProcess(const std::vector<std::string>& argv, const std::string& outputPath,
                         std::chrono::milliseconds timeout, const volatile std::sig_atomic_t* stop) {
    if (argv.empty()) return StartFailure("no program", EINVAL);
    std::vector<char*> cargv;
    // execv takes non-const char*; the pointed-to strings stay alive in argv for the whole call.
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);

    int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int output = open(outputPath.empty() ? "/dev/null" : outputPath.c_str(),
                      O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int report[2] = {-1, -1};
    if (input < 0 || output < 0 || pipe2(report, O_CLOEXEC) != 0) {
        int err = errno;
        for (int fd : {input, output, report[0], report[1]}) {
            if (fd >= 0) close(fd);
        }
        return StartFailure("cannot prepare " + argv[0], err);
    }
    pid_t pid = fork();
    if (pid == 0) ExecChild(cargv.data(), input, output, report[1]);
    // errno is saved at once because the close calls below may change it.
    int forkErr = errno;
    close(input);
    close(output);
    // The parent closes its write end so that the read below sees end of file once the child's
    // copy goes away at exec.
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        return StartFailure("cannot start " + argv[0], forkErr);
    }
    setpgid(pid, pid);  // also here, so the group exists before any kill below

    int execErr = 0;
    ssize_t got;
    do {
        // Zero bytes means the exec succeeded. A full int means it failed, and the child, which is
        // already exiting, is reaped.
        got = read(report[0], &execErr, sizeof execErr);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof execErr)) {
        waitpid(pid, nullptr, 0);
        return StartFailure("cannot start " + argv[0], execErr);
    }

    ChildRun run;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return StartFailure("cannot wait for " + argv[0], errno);
        // Checked every 20 ms after a non-blocking wait. The flag can be set from a signal
        // handler, hence the volatile sig_atomic_t.
        bool stopped = stop != nullptr && *stop != 0;
        if (stopped || std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            // Killing the pid as well reaches the child even if the group kill did not. waitpid
            // then reaps it, retrying on EINTR.
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            run.outcome = stopped ? ChildRun::Outcome::Stopped : ChildRun::Outcome::TimedOut;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The status holds the exit code for a normal exit, otherwise the number of the terminating
    // signal.
    if (WIFEXITED(status)) {
        run.outcome = ChildRun::Outcome::Exited;
        run.status = WEXITSTATUS(status);
    } else {
        run.outcome = ChildRun::Outcome::Signalled;
        run.status = WTERMSIG(status);
    }
    return run;
}

}  // namespace szt
