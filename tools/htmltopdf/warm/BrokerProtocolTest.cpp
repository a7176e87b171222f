// The pieces of the warm browser that need no browser: the DevTools messages, the PDF's
// base64, the converter's request and the peer check.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "warm/BrokerProtocol.h"
#include "warm/DevToolsBrowser.h"
#include "warm/Json.h"

namespace szt {
namespace {
namespace fs = std::filesystem;

TEST(DevToolsMessages, ReadsTheFieldsOfAnswersAndEvents) {
    std::optional<JsonValue> m = ParseJson(
        R"( {"id": 7, "result": {"targetId": "A1", "nested": [1, 2.5e1, true, false, null]},)"
        R"( "sessionId": "S\u00e9\ud83d\ude00\n\"q\""} )");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Find("id")->number, 7);
    EXPECT_EQ(m->Text("result.targetId"), "A1");
    EXPECT_EQ(m->Text("sessionId"), "S\xC3\xA9\xF0\x9F\x98\x80\n\"q\"");
    const JsonValue* nested = m->Find("result.nested");
    ASSERT_TRUE(nested && nested->items.size() == 5);
    EXPECT_EQ(nested->items[1].number, 25);
    EXPECT_TRUE(nested->items[2].flag);
    EXPECT_FALSE(nested->items[3].flag);
    EXPECT_EQ(nested->items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(m->Find("result.missing"), nullptr);
    EXPECT_EQ(m->Text("id"), "");  // not a string

    // Rejected in turn: empty input, an unclosed object, a member without a value, a trailing
    // comma, text after the value, an unknown escape, a cut literal and a missing colon.
    for (const char* broken : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "\"\\x\"", "tru", "{\"a\" 1}"})
        EXPECT_FALSE(ParseJson(broken)) << broken;
    // The depth cap stops the recursion long before 1000 levels, so the whole document fails.
    EXPECT_FALSE(ParseJson(std::string(1000, '[') + std::string(1000, ']'))) << "nesting is bounded";

    // JsonQuote must escape the quote, backslash, newline and control byte while the multibyte
    // letter passes raw; parsing must give back the same bytes.
    const std::string odd = "a\"b\\c\n\x01Ω";
    std::optional<JsonValue> back = ParseJson(JsonQuote(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, odd);
}

TEST(DevToolsMessages, DecodesBase64AndRejectsWhatIsNot) {
    EXPECT_EQ(DecodeBase64("JVBERi0xLjQ="), "%PDF-1.4");
    EXPECT_EQ(DecodeBase64("JVBERg=="), "%PDF");
    EXPECT_EQ(DecodeBase64("AP8A"), std::string("\x00\xFF\x00", 3));
    EXPECT_EQ(DecodeBase64(""), "");
    // Rejected: a length not a multiple of four, a character outside the alphabet, data after
    // padding, and three padding characters.
    for (const char* bad : {"JVBER", "JVB*Ri0=", "JV==Ri0=", "JVBERi0==="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(BrokerRequest, RoundTripsAndRejectsMalformedRequests) {
    PrintRequest request{"file:///tmp/a%20b/.HanZiTie.htmltopdf-x.html", true, std::chrono::seconds(62)};
    std::optional<PrintRequest> back = DecodePrintRequest(EncodePrintRequest(request));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->url, request.url);
    EXPECT_TRUE(back->outline);
    EXPECT_EQ(back->limit.count(), 62);

    for (const char* bad : {"", "print\n\n", "print\nurl file:///a\noutline 1\n\n",
                            "print\nurl http://host/\noutline 0\nseconds 5\n\n",
                            "print\nurl file:///a\noutline 2\nseconds 5\n\n",
                            "print\nurl file:///a\noutline 0\nseconds 0\n\n",
                            "print\nurl file:///a\noutline 0\nseconds 5x\n\n",
                            "print\nurl file:///a\noutline 0\nseconds 5\nshell rm\n\n",
                            "print\nurl file:///a\noutline 0\nseconds 5\n"})
        EXPECT_FALSE(DecodePrintRequest(bad)) << bad;
}

TEST(BrokerPeer, OnlyTheSameUserIsServed) {
    // The same uid on both sides is served; root as either peer or server is not.
    EXPECT_TRUE(PeerAllowed(1000, 1000));
    EXPECT_FALSE(PeerAllowed(0, 1000));
    EXPECT_FALSE(PeerAllowed(1000, 0));

    std::string pattern = (fs::temp_directory_path() / "szt-peer-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const std::string path = (folder / "s.sock").string();
    std::string error;
    const int listening = ListenAt(path, error);
    ASSERT_GE(listening, 0) << error;
    // ListenAt must leave nothing under the ".new" name beside the socket.
    EXPECT_FALSE(fs::exists(path + ".new"));

    // A client of this user, then (as root, which can become another user) one of "nobody".
    std::vector<uid_t> users = {getuid()};
    // Only root can switch users, so the client running as 65534 is added only then.
    if (getuid() == 0) users.push_back(65534);
    // Folder and socket are opened to all so a client of another user can connect.
    chmod(folder.c_str(), 0755);
    chmod(path.c_str(), 0777);
    for (uid_t user : users) {
        pid_t client = fork();
        if (client == 0) {
            // Exit codes 2 and 3 tell a failed setuid from a failed connect in the status check
            // below.
            if (user != getuid() && setuid(user) != 0) _exit(2);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
            int s = socket(AF_UNIX, SOCK_STREAM, 0);
            if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(3);
            char byte;
            (void)!read(s, &byte, 1);  // until the test closes its end
            _exit(0);
        }
        const int connection = accept(listening, nullptr, nullptr);
        ASSERT_GE(connection, 0);
        // The client stays connected, blocked in read, until close below, so its credentials are
        // there to read.
        std::optional<uid_t> peer = PeerUid(connection);
        ASSERT_TRUE(peer);
        EXPECT_EQ(*peer, user);
        // Only the client of the test's own user passes PeerAllowed.
        EXPECT_EQ(PeerAllowed(*peer, getuid()), user == getuid());
        close(connection);
        int status = 0;
        waitpid(client, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    close(listening);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace szt
