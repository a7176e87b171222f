#include "cli/CliContext.h"

#include <algorithm>
#include <iostream>

#include "cli/InputFile.h"

#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

bool CliContext::ReadFile(const std::string& path, std::string& gbk) {
    std::string raw, error;
    if (!ReadInputFile(path, inputLimit, raw, error)) {
        err << "shizitie-cli: " << error << "\n";
        return false;
    }
    gbk = ToGbk(raw, path);
    return true;
}

bool CliContext::ReadStandardInput(std::string& gbk) {
    std::string raw, error;
    if (!ReadInputStream(in, "standard input", inputLimit, raw, error)) {
        err << "shizitie-cli: " << error << "\n";
        return false;
    }
    gbk = ToGbk(raw, "standard input");
    return true;
}

bool CliContext::ReadInput(size_t fileArgument, std::string& gbk) {
    if (options.arguments.size() > fileArgument) return ReadFile(options.arguments[fileArgument], gbk);
    return ReadStandardInput(gbk);
}

std::string CliContext::ToGbk(const std::string& raw, const std::string& name) {
    Replacements replaced;
    std::string gbk = options.gbkInput ? CleanGbk(raw, &replaced) : Utf8ToGbk(raw, &replaced);
    if (replaced.count > 0) {
        // The lost characters stay visible as 〓 in the result; this line says which they were.
        err << "shizitie-cli: " << name << ": " << replaced.count
            << (options.gbkInput ? " byte sequences that are not GBK" : " characters that GBK cannot hold")
            << " replaced by 〓:";
        for (const auto& piece : replaced.first) err << ' ' << piece;
        if (replaced.count > replaced.first.size()) err << " …";
        err << "\n";
    }
    return gbk;
}

int CliContext::PrintResult(const std::string& gbk) {
    session.FlushNotices();
    if (gbk.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return 1;
    // Converted a line-ended piece at a time: a result of many megabytes never stands in
    // memory twice more. GBK has no trail byte below 0x40, so a line break ends a character.
    constexpr size_t kPiece = size_t{1} << 20;
    const std::string_view all(gbk);
    for (size_t from = 0; from < all.size();) {
        size_t end = all.find('\n', std::min(all.size(), from + kPiece));
        end = end == std::string_view::npos ? all.size() : end + 1;
        out << GbkToUtf8(all.substr(from, end - from));
        from = end;
    }
    if (gbk.back() != '\n') out << '\n';
    return 0;
}

int CliContext::UsageError(const std::string& message) {
    err << "shizitie-cli: " << options.command << ": " << message << "\n";
    return 2;
}

}  // namespace szt
