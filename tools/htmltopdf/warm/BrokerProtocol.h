#pragma once
/// What the converter and the browser broker say to each other over the broker's Unix-domain
/// socket: one request per connection, one answer, then the connection closes.
///
///   request:  "print\nurl <file URL>\noutline <0|1>\nseconds <limit>\n\n"
///   answer:   "pdf <byte count>\n" followed by the PDF, or "error <one line>\n"
///
/// Both ends only talk to a peer of their own user (SO_PEERCRED); the broker's folder is
/// private to that user as well.
///
///   BrokerOutcome got = PrintThroughBroker(socketPath, {url, true, 120s}, deadline, &stop);
///   if (got.kind == BrokerOutcome::Kind::Printed) …got.bytes…
#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>

namespace szt {

/// The environment variable through which the program tells its converters the broker's socket.
inline constexpr const char* kBrowserBrokerVariable = "SZT_BROWSER_BROKER";
/// The file a converter leaves beside the socket when it printed with Chromium and found no
/// broker: the program then starts one for the rest of its run.
inline constexpr const char* kBrokerWantedName = "chromium-wanted";

struct PrintRequest {
    std::string url;
    bool outline = false;
    std::chrono::seconds limit{120};
};

std::string EncodePrintRequest(const PrintRequest& request);
/// Empty when `text` is not a complete, well-formed request.
std::optional<PrintRequest> DecodePrintRequest(std::string_view text);

/// True when the credentials name `uid`; a peer of another user is refused.
bool PeerAllowed(uid_t peerUid, uid_t ownUid);
/// The connected peer's user id, when the socket can tell.
std::optional<uid_t> PeerUid(int socket);

struct BrokerOutcome {
    /// Absent: nothing listens (no broker, or it has ended); Failed: the broker refused or
    /// failed; Printed: `bytes` is the PDF.
    enum class Kind { Absent, Failed, Printed };
    Kind kind = Kind::Absent;
    std::string bytes;
    std::string error;
};

/// Asks the broker at `socketPath` to print; waits for its answer until `deadline`, or
/// until `*stop` becomes non-zero.
BrokerOutcome PrintThroughBroker(const std::string& socketPath, const PrintRequest& request,
                                 std::chrono::steady_clock::time_point deadline,
                                 const volatile std::sig_atomic_t* stop);

/// A listening socket at `path`, bound under a temporary name and renamed into place once it
/// listens, so that a socket file that exists is always ready. -1 with `error` set otherwise.
int ListenAt(const std::string& path, std::string& error);

/// Reads one request from an accepted connection (up to 64 KB, until `deadline`).
std::optional<PrintRequest> ReadPrintRequest(int connection, std::chrono::steady_clock::time_point deadline);
/// Writes the answer; false when the peer has gone.
bool WritePrintAnswer(int connection, const std::string& pdf, const std::string& error);

}  // namespace szt
