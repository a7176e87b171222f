#include "cli/CliContext.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

bool CliContext::ReadFile(const std::string& path, std::string& gbk) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        err << "shizitie-cli: cannot read " << path << "\n";
        return false;
    }
    std::string raw(std::istreambuf_iterator<char>(f), {});
    gbk = options.gbkInput ? raw : Utf8ToGbk(raw);
    return true;
}

bool CliContext::ReadInput(size_t fileArgument, std::string& gbk) {
    if (options.arguments.size() > fileArgument) return ReadFile(options.arguments[fileArgument], gbk);
    std::string raw(std::istreambuf_iterator<char>(in), {});
    gbk = options.gbkInput ? raw : Utf8ToGbk(raw);
    return true;
}

int CliContext::PrintResult(const std::string& gbk) {
    session.FlushNotices();
    if (Trim(gbk).empty()) return 1;
    out << GbkToUtf8(gbk);
    if (gbk.back() != '\n') out << '\n';
    return 0;
}

int CliContext::UsageError(const std::string& message) {
    err << "shizitie-cli: " << options.command << ": " << message << "\n";
    return 2;
}

}  // namespace szt
