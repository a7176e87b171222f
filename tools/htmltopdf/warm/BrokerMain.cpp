// szt-browser-broker: one headless Chromium for every document a program run prints with the
// browser. The program starts it (once a conversion of the run needed Chromium) with the path
// of a socket in a folder private to the user; its converters send their pages there instead
// of starting a browser each. It ends with the program, when the program ends it, after a
// long idle spell, or when its browser fails; converters then print with a browser of their own.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "ChromiumPrint.h"
#include "ProgramFonts.h"
#include "warm/BrokerProtocol.h"
#include "warm/DevToolsBrowser.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t g_stop = 0;

void RequestStop(int) { g_stop = 1; }

int Fail(const std::string& message) {
    std::cerr << "szt-browser-broker: " << message << "\n";
    return 1;
}

// The socket's folder must be this user's alone: anyone who could write there could put a
// socket of their own in its place.
bool PrivateFolder(const fs::path& folder) {
    struct stat info{};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// One connection: the peer's user is checked, its request read and printed, the answer sent.
void Serve(int connection, szt::DevToolsBrowser& browser) {
    std::optional<uid_t> peer = szt::PeerUid(connection);
    if (!peer || !szt::PeerAllowed(*peer, getuid())) {
        szt::WritePrintAnswer(connection, "", "refused: another user");
        return;
    }
    std::optional<szt::PrintRequest> request = szt::ReadPrintRequest(connection, Clock::now() + std::chrono::seconds(5));
    if (!request) {
        szt::WritePrintAnswer(connection, "", "malformed request");
        return;
    }
    szt::PrintedPdf pdf = browser.Print(request->url, request->outline, Clock::now() + request->limit);
    // A converter that gave up meanwhile prints on its own; nothing is lost by a failed write.
    szt::WritePrintAnswer(connection, pdf.bytes, pdf.error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4 || (argc == 4 && std::strcmp(argv[2], "--idle") != 0)) {
        std::cerr << "usage: szt-browser-broker SOCKET [--idle SECONDS]\n";
        return 2;
    }
    const fs::path socketPath = argv[1];
    long idleSeconds = 600;
    if (argc == 4) {
        char* end = nullptr;
        idleSeconds = std::strtol(argv[3], &end, 10);
        if (*end != '\0' || idleSeconds <= 0) return Fail("--idle takes a number of seconds");
    }

    // Ends with its starter: a broker nobody will ask again only holds memory.
    const pid_t starter = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != starter) return 1;
    struct sigaction action = {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    const fs::path folder = socketPath.parent_path();
    if (!PrivateFolder(folder)) return Fail(folder.string() + " is not a folder of this user's alone (mode 0700)");
    szt::UseProgramFonts();
    // What the browser leaves in its temporary folder when it is ended (its singleton socket)
    // goes with the broker's folder, which the program removes.
    const fs::path browserTemp = folder / "tmp";
    std::error_code made;
    fs::create_directory(browserTemp, made);
    if (!made) setenv("TMPDIR", browserTemp.c_str(), 1);

    std::string error;
    const int listening = szt::ListenAt(socketPath.string(), error);
    if (listening < 0) return Fail(error);

    std::string chromium = "/usr/bin/chromium";
    if (const char* own = std::getenv("SZT_CHROMIUM"); own && *own) chromium = own;
    szt::DevToolsBrowser browser;
    error = browser.Launch(szt::ChromiumPipeArguments(chromium, (folder / "profile").string()),
                           (folder / "chromium.log").string());
    int status = 0;
    if (!error.empty()) {
        std::cerr << "szt-browser-broker: " << error << "\n";
        status = 1;
    }

    auto idleUntil = Clock::now() + std::chrono::seconds(idleSeconds);
    while (status == 0 && !g_stop && getppid() == starter && Clock::now() < idleUntil) {
        if (browser.Exited() || !browser.Alive()) {
            std::cerr << "szt-browser-broker: Chromium has ended (see " << (folder / "chromium.log").string() << ")\n";
            status = 1;
            break;
        }
        pollfd p{listening, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Serve(connection, browser);
        close(connection);
        idleUntil = Clock::now() + std::chrono::seconds(idleSeconds);
    }

    // Converters that find no socket print on their own from now on.
    unlink(socketPath.c_str());
    close(listening);
    browser.Close();
    std::error_code ignored;
    fs::remove_all(folder / "profile", ignored);
    fs::remove_all(browserTemp, ignored);
    return status;
}
