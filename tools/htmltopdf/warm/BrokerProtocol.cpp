/*
 * Both ends of the broker exchange. The converter calls PrintThroughBroker: it connects, checks
 * that the listener runs as its own user, writes one encoded request, reads the answer's head line
 * and then as many bytes as that head counts. The broker binds with ListenAt and, for each
 * accepted connection, reads up to the blank line with ReadPrintRequest, which hands the text to
 * DecodePrintRequest, and replies through WritePrintAnswer. Waits are cut into short polls by
 * PollMs so that deadlines and the stop flag are rechecked between them.
 */
#include "warm/BrokerProtocol.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace szt {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds to the deadline, capped at 100: 250 ms left gives 100, 40 gives 40, a past deadline
// gives 0; so a poll never outlasts the deadline and callers recheck their conditions at least
// every 100 ms.
int PollMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 100));
}

// Refuses a path that leaves no room for the terminating zero, which the zeroing of address
// supplies.
bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// MSG_NOSIGNAL makes a closed peer an error instead of SIGPIPE; partial sends are continued, EINTR
// is retried, and zero bytes sent counts as failure.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Closes the socket on every return from PrintThroughBroker.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::string EncodePrintRequest(const PrintRequest& request) {
    return "print\nurl " + request.url + "\noutline " + (request.outline ? "1" : "0") + "\nseconds " +
           std::to_string(request.limit.count()) + "\n\n";
}

std::optional<PrintRequest> DecodePrintRequest(std::string_view text) {
    if (text.substr(0, 6) != "print\n" || text.size() < 2 || text.substr(text.size() - 2) != "\n\n") return std::nullopt;
    text.remove_prefix(6);
    PrintRequest request;
    bool haveUrl = false, haveOutline = false, haveLimit = false;
    // Each pass takes one "key value" line; because the text ends in "\n\n", find always succeeds
    // and the last "\n" is what remains when the loop stops. An empty line earlier has no blank
    // and fails.
    while (text.size() > 1) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, blank), value = line.substr(blank + 1);
        // Only file URLs are accepted.
        if (key == "url" && value.substr(0, 7) == "file://") {
            request.url = std::string(value);
            haveUrl = true;
        } else if (key == "outline" && (value == "0" || value == "1")) {
            request.outline = value == "1";
            haveOutline = true;
        } else if (key == "seconds") {
            std::string digits(value);
            char* stop = nullptr;
            long seconds = std::strtol(digits.c_str(), &stop, 10);
            // From 1 to 86400 seconds, with nothing after the digits; an empty value fails too.
            if (digits.empty() || *stop != '\0' || seconds <= 0 || seconds > 86400) return std::nullopt;
            request.limit = std::chrono::seconds(seconds);
            haveLimit = true;
        } else {
            return std::nullopt;
        }
    }
    // Every key must appear; a key given twice keeps its last value.
    if (!haveUrl || !haveOutline || !haveLimit) return std::nullopt;
    return request;
}

bool PeerAllowed(uid_t peerUid, uid_t ownUid) { return peerUid == ownUid; }

std::optional<uid_t> PeerUid(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The size check ensures the kernel filled a whole ucred.
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

BrokerOutcome PrintThroughBroker(const std::string& socketPath, const PrintRequest& request,
                                 std::chrono::steady_clock::time_point deadline,
                                 const volatile std::sig_atomic_t* stop) {
    // Kind stays Absent until a connection exists, then Failed, so the caller can tell "no broker"
    // from "broker failed".
    BrokerOutcome outcome;
    sockaddr_un address;
    if (!FillAddress(socketPath, address)) {
        outcome.error = "the broker's socket path is too long";
        return outcome;
    }
    Descriptor s{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (s.fd < 0 || connect(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // errno comes from whichever of socket or connect failed.
        outcome.error = std::string("no browser broker: ") + std::strerror(errno);
        return outcome;
    }
    outcome.kind = BrokerOutcome::Kind::Failed;
    std::optional<uid_t> peer = PeerUid(s.fd);
    if (!peer || !PeerAllowed(*peer, getuid())) {
        outcome.error = "the browser broker's socket belongs to another user";
        return outcome;
    }
    if (!WriteAll(s.fd, EncodePrintRequest(request))) {
        outcome.error = "the browser broker closed the connection";
        return outcome;
    }
    std::string answer;
    size_t expected = std::string::npos;  // bytes of the whole answer, once the head is known
    for (;;) {
        if (stop && *stop) {
            outcome.error = "conversion interrupted";
            return outcome;
        }
        if (Clock::now() >= deadline) {
            outcome.error = "the browser broker did not answer within " + std::to_string(request.limit.count()) + " s";
            return outcome;
        }
        pollfd p{s.fd, POLLIN, 0};
        int ready = poll(&p, 1, PollMs(deadline));
        // A timeout or interruption goes back to the stop and deadline checks.
        if (ready <= 0) continue;
        char buffer[65536];
        ssize_t n = read(s.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 means the broker closed; bytes already held are still checked below before
        // that counts as failure.
        if (n > 0) answer.append(buffer, static_cast<size_t>(n));
        if (expected == std::string::npos) {
            const size_t head = answer.find('\n');
            if (head != std::string::npos) {
                if (answer.compare(0, 6, "error ") == 0) {
                    outcome.error = "the browser broker failed: " + answer.substr(6, head - 6);
                    return outcome;
                }
                char* end = nullptr;
                // The head must be "pdf " and decimal digits up to the newline: for "pdf
                // 5\nABCDE", head is 5 and expected is 5 + 1 + 5 = 11.
                const unsigned long long size = std::strtoull(answer.c_str() + 4, &end, 10);
                if (answer.compare(0, 4, "pdf ") != 0 || end != answer.c_str() + head) {
                    outcome.error = "the browser broker's answer is malformed";
                    return outcome;
                }
                expected = head + 1 + size;
            }
        }
        if (expected != std::string::npos && answer.size() >= expected) {
            outcome.kind = BrokerOutcome::Kind::Printed;
            // Only the counted bytes after the head are kept.
            outcome.bytes = answer.substr(answer.find('\n') + 1, expected - answer.find('\n') - 1);
            return outcome;
        }
        if (n <= 0) {
            outcome.error = "the browser broker ended before answering";
            return outcome;
        }
    }
}

int ListenAt(const std::string& path, std::string& error) {
    const std::string building = path + ".new";
    sockaddr_un address;
    if (!FillAddress(building, address)) {
        error = "socket path too long: " + path;
        return -1;
    }
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Removes a stale file under the building name, since bind fails on an existing path.
    unlink(building.c_str());
    // rename puts the listening socket at path in one step, replacing whatever was there.
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 8) != 0 ||
        rename(building.c_str(), path.c_str()) != 0) {
        error = "cannot listen at " + path + ": " + std::strerror(errno);
        if (s >= 0) close(s);
        unlink(building.c_str());
        return -1;
    }
    return s;
}

std::optional<PrintRequest> ReadPrintRequest(int connection, std::chrono::steady_clock::time_point deadline) {
    std::string text;
    // A request that reaches 64 KB without its blank line is given up on.
    while (text.size() < 65536) {
        // Checked before each read, so a request that arrives in a single read is decoded on the
        // next pass.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n\n") == 0) return DecodePrintRequest(text);
        if (Clock::now() >= deadline) return std::nullopt;
        pollfd p{connection, POLLIN, 0};
        if (poll(&p, 1, PollMs(deadline)) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(connection, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of stream or a read error before the blank line.
        if (n <= 0) return std::nullopt;
        text.append(buffer, static_cast<size_t>(n));
    }
    return std::nullopt;
}

bool WritePrintAnswer(int connection, const std::string& pdf, const std::string& error) {
    if (!error.empty()) {
        std::string line = error;
        // Line breaks in the reason become blanks so the answer stays one line.
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        return WriteAll(connection, "error " + line + "\n");
    }
    // An empty error means success, even for an empty pdf, which is sent as "pdf 0\n".
    return WriteAll(connection, "pdf " + std::to_string(pdf.size()) + "\n") && WriteAll(connection, pdf);
}

}  // namespace szt
