#include "Conversion.h"

#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "ChildProcess.h"
#include "ChromiumPrint.h"
#include "PagePreparation.h"
#include "native/NativePrint.h"
#include "warm/BrokerProtocol.h"

namespace szt {
namespace fs = std::filesystem;
namespace {

// Temporary files this conversion made; they go when it ends, successful or not.
struct TemporaryFiles {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    ~TemporaryFiles() {
        std::error_code ignored;
        for (const fs::path& f : files) fs::remove(f, ignored);
        for (const fs::path& d : folders) fs::remove_all(d, ignored);
    }
};

// A new, empty file "<folder>/.<stem>.htmltopdf-XXXXXX<extension>".
std::optional<fs::path> MakeHiddenFile(const fs::path& beside, const std::string& extension) {
    fs::path folder = beside.parent_path().empty() ? fs::path(".") : beside.parent_path();
    std::string pattern = (folder / ("." + beside.stem().string() + ".htmltopdf-XXXXXX" + extension)).string();
    int fd = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0) return std::nullopt;
    close(fd);
    return fs::path(pattern);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// A PDF that begins as one and ends with its end-of-file marker; a full disk leaves the
// browser's output cut short without the marker, even when the browser reports success.
bool IsCompletePdf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size < 10) return false;
    char head[5] = {};
    in.seekg(0);
    in.read(head, sizeof head);
    const std::streamoff tailSize = std::min<std::streamoff>(size, 1024);
    std::string tail(static_cast<size_t>(tailSize), '\0');
    in.seekg(size - tailSize);
    in.read(tail.data(), tailSize);
    if (!in || std::memcmp(head, "%PDF-", 5) != 0) return false;
    while (!tail.empty() && std::strchr("\r\n \t", tail.back()) != nullptr && tail.back() != '\0') tail.pop_back();
    return tail.size() >= 5 && tail.compare(tail.size() - 5, 5, "%%EOF") == 0;
}

std::chrono::seconds TimeLimit(const std::string& page, const ConversionSettings& settings) {
    if (settings.timeout.count() > 0) return settings.timeout;
    size_t images = 0;
    for (size_t at = page.find("<img"); at != std::string::npos; at = page.find("<img", at + 4)) ++images;
    const size_t pages = 1 + std::max(images / 100, page.size() / 50000);
    return std::chrono::seconds(120 + 5 * static_cast<long>(pages));
}

// The finished stand-in becomes the document: checked for completeness, given the mode of
// any newly written file (it was created private) and renamed.
std::string PutInPlace(const fs::path& partPath, const fs::path& output, const std::string& writer) {
    if (!IsCompletePdf(partPath)) return writer + " wrote an incomplete PDF (is the disk full?)";
    mode_t mask = umask(0);
    umask(mask);
    chmod(partPath.c_str(), 0666 & ~mask);
    std::error_code ec;
    fs::rename(partPath, output, ec);
    if (ec) return "cannot write " + output.string() + ": " + ec.message();
    return "";
}

std::string Describe(const ChildRun& run, std::chrono::seconds limit) {
    switch (run.outcome) {
    case ChildRun::Outcome::Exited:
        return "Chromium exited with status " + std::to_string(run.status) + " without writing a PDF";
    case ChildRun::Outcome::Signalled:
        return "Chromium was killed by signal " + std::to_string(run.status);
    case ChildRun::Outcome::TimedOut:
        return "Chromium did not finish within " + std::to_string(limit.count()) + " s and was stopped";
    case ChildRun::Outcome::Stopped:
        return "conversion interrupted; Chromium was stopped";
    case ChildRun::Outcome::StartFailed:
        break;
    }
    return run.error;
}

// The program's warm browser prints the copy into partPath. False when it could not: the
// caller then prints with a browser of its own. A broker that is missing is asked for (the
// program starts one for the rest of its run); one that failed is reported.
bool PrintWithBroker(const std::string& socketPath, const std::string& url, bool outline, std::chrono::seconds limit,
                     const fs::path& partPath, const volatile std::sig_atomic_t* stop) {
    PrintRequest request{url, outline, limit};
    BrokerOutcome got = PrintThroughBroker(socketPath, request, std::chrono::steady_clock::now() + limit, stop);
    if (got.kind == BrokerOutcome::Kind::Absent) {
        const fs::path wanted = fs::path(socketPath).parent_path() / kBrokerWantedName;
        int fd = open(wanted.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) close(fd);
        return false;
    }
    if (got.kind == BrokerOutcome::Kind::Printed && WriteFile(partPath, got.bytes) && IsCompletePdf(partPath)) return true;
    if (stop && *stop) return false;
    if (got.error.empty()) got.error = "its PDF was incomplete";
    std::cerr << "htmltopdf: " << got.error << "; printing with a browser of its own\n";
    return false;
}

}  // namespace

std::string ConvertPage(const ConverterOptions& options, const ConversionSettings& settings,
                        const volatile std::sig_atomic_t* stop) {
    const fs::path input = options.input;
    const fs::path output = options.output;
    std::optional<std::string> page = ReadFile(input);
    if (!page || fs::is_directory(input)) return "cannot read the page " + options.input;
    const Engine engine = options.engine.value_or(settings.engine);
    TemporaryFiles temporary;

    if (engine != Engine::Chromium) {
        // Without a title of its own the document is titled after the PDF, as the browser's is.
        native::NativeOutcome written = native::PrintSheet(options, *page, input.parent_path().string(),
                                                           output.stem().string());
        if (written.kind == native::NativeOutcome::Kind::Failed) return written.message;
        if (written.kind == native::NativeOutcome::Kind::Declined && engine == Engine::Native)
            return "the page is not one the built-in writer prints (" + written.message + ")";
        if (written.kind == native::NativeOutcome::Kind::Written) {
            std::optional<fs::path> partPath = MakeHiddenFile(output, ".pdf");
            if (!partPath) return "cannot write into the folder of " + options.output + ": " + std::strerror(errno);
            temporary.files.push_back(*partPath);
            if (!WriteFile(*partPath, written.bytes)) return "cannot write " + options.output + " (is the disk full?)";
            // A starter that ended the conversion meanwhile gets no document.
            if (stop && *stop) return "conversion interrupted";
            return PutInPlace(*partPath, output, "the built-in writer");
        }
    }

    if (access(settings.chromium.c_str(), X_OK) != 0) {
        return "Chromium not found at " + settings.chromium + " (install the chromium package)";
    }
    // Without a title of its own the PDF would be titled after the temporary copy's name.
    std::string head = BuildPageStyle(options);
    if (!HasPageTitle(*page)) head += PageTitleElement(output.stem().string());
    std::optional<std::string> copy = InjectPageStyle(*page, head);
    if (!copy) return "the page " + options.input + " is UTF-16; only ASCII-based encodings are supported";

    // The copy sits beside the page so that the page's relative image paths still resolve.
    std::optional<fs::path> copyPath = MakeHiddenFile(input, ".html");
    if (!copyPath) return "cannot write beside the page " + options.input + ": " + std::strerror(errno);
    temporary.files.push_back(*copyPath);
    if (!WriteFile(*copyPath, *copy)) return "cannot write " + copyPath->string();

    std::optional<fs::path> partPath = MakeHiddenFile(output, ".pdf");
    if (!partPath) return "cannot write into the folder of " + options.output + ": " + std::strerror(errno);
    temporary.files.push_back(*partPath);

    std::string work = (fs::path(settings.tempFolder) / "szt-htmltopdf-XXXXXX").string();
    if (mkdtemp(work.data()) == nullptr) return "cannot create a folder in " + settings.tempFolder;
    temporary.folders.push_back(work);

    std::error_code ec;
    fs::path absoluteCopy = fs::absolute(*copyPath, ec);
    std::chrono::seconds limit = TimeLimit(*page, settings);
    if (!settings.brokerSocket.empty()) {
        // Half the time for the warm browser leaves a browser of its own more than it needs.
        const std::chrono::seconds warmLimit = std::max(limit / 2, std::chrono::seconds(1));
        const auto started = std::chrono::steady_clock::now();
        if (PrintWithBroker(settings.brokerSocket, FileUrl(absoluteCopy.string()), options.outline, warmLimit,
                            *partPath, stop))
            return PutInPlace(*partPath, output, "Chromium");
        if (stop && *stop) return "conversion interrupted";
        limit -= std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        limit = std::max(limit, warmLimit);
    }
    std::vector<std::string> argv = ChromiumPrintArguments(settings.chromium, (fs::path(work) / "profile").string(),
                                                           FileUrl(absoluteCopy.string()), partPath->string(),
                                                           options.outline);
    ChildRun run = RunChildProcess(argv, (fs::path(work) / "chromium.log").string(), limit, stop);
    const bool empty = fs::file_size(*partPath, ec) == 0 || ec;
    if (run.outcome != ChildRun::Outcome::Exited || run.status != 0 || empty) return Describe(run, limit);
    return PutInPlace(*partPath, output, "Chromium");
}

}  // namespace szt
