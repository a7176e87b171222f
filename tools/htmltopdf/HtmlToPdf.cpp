// The HTML-to-PDF converter the export pipeline starts: the classic wkhtmltopdf command line,
// carried out by the built-in writer for the program's worksheet pages and by headless
// Chromium for everything else.
#include <signal.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Conversion.h"
#include "ConverterOptions.h"
#include "ProgramFonts.h"
#include "warm/BrokerProtocol.h"

namespace {

// The program that started the converter may end it at any time (it terminates a running
// converter when it closes); the flag lets the conversion stop its browser and clean up.
// A signal handler can only reach a flag of this kind.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

void InstallStopHandlers() {
    struct sigaction action = {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // A converter whose starter dies stops as well, instead of writing a document nobody
    // waits for. A starter that chose the signal itself (the program's process runner) keeps
    // its choice.
    int chosen = 0;
    if (prctl(PR_GET_PDEATHSIG, &chosen) == 0 && chosen == 0) prctl(PR_SET_PDEATHSIG, SIGTERM);
}

int Fail(const std::string& message, int status) {
    std::cerr << "htmltopdf: " << message << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    szt::ParsedArguments parsed = szt::ParseConverterArguments(args);
    if (!parsed.options) return Fail(parsed.error + " (try --help)", 2);
    if (parsed.options->showHelp) {
        std::cout << szt::ConverterUsage();
        return 0;
    }

    szt::ConversionSettings settings;
    if (const char* chromium = std::getenv("SZT_CHROMIUM"); chromium && *chromium) settings.chromium = chromium;
    if (const char* timeout = std::getenv("SZT_HTMLTOPDF_TIMEOUT"); timeout && *timeout) {
        char* end = nullptr;
        long seconds = std::strtol(timeout, &end, 10);
        if (*end != '\0' || seconds <= 0) return Fail("SZT_HTMLTOPDF_TIMEOUT must be a number of seconds", 2);
        settings.timeout = std::chrono::seconds(seconds);
    }
    if (const char* broker = std::getenv(szt::kBrowserBrokerVariable); broker && *broker) settings.brokerSocket = broker;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) settings.tempFolder = tmp;
    if (const char* engine = std::getenv("SZT_HTMLTOPDF_ENGINE"); engine && *engine) {
        std::optional<szt::Engine> chosen = szt::ParseEngine(engine);
        if (!chosen) return Fail("SZT_HTMLTOPDF_ENGINE must be auto, native or chromium", 2);
        settings.engine = *chosen;
    }

    szt::UseProgramFonts();
    InstallStopHandlers();
    std::string error = szt::ConvertPage(*parsed.options, settings, &g_stopRequested);
    if (!error.empty()) return Fail(error, 1);
    return 0;
}
