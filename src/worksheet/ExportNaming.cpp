/*
 * Builds file names and paths for exported PDFs. A title becomes a safe file name, or a time stamp
 * when it is empty. The export folder is searched for a free name for the sheet and, when asked,
 * its answer sheet. Helpers give the section name, the progress text and a file's size.
 */
#include "worksheet/ExportNaming.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "text/Encoding.h"
#include "text/GbkChars.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

std::string Timestamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%4d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string SanitizeFileName(std::string_view title, const std::vector<std::string>& punctuationMarks) {
    std::string name(title);
    for (const auto& mark : punctuationMarks)
        if (!mark.empty()) ReplaceAll(name, mark, "_");
    // Byte by character, so that a GBK trail byte 0x5C ("\") is never taken for a separator.
    std::string safe;
    for (size_t pos = 0; pos < name.size();) {
        size_t len = GbkCharLength(name, pos);
        auto byte = static_cast<unsigned char>(name[pos]);
        // Only single-byte characters are tested, so bytes inside a two-byte character pass
        // through unchanged.
        bool unsafe = len == 1 && (byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\');
        safe += unsafe ? std::string("_") : name.substr(pos, len);
        pos += len;
    }
    ReplaceAll(safe, "\xA1\xA1", "_");
    ReplaceAll(safe, " ", "_");
    // Replacing "__" twice shrinks four underscores to one and five to two, as the tests show.
    ReplaceAll(safe, "__", "_");
    ReplaceAll(safe, "__", "_");
    return safe;
}

std::string BuildExportName(std::string_view title, std::string_view suffix,
                            const std::vector<std::string>& punctuationMarks, std::time_t now) {
    std::string trimmed = Trim(title);
    // A title of blanks only trims to empty and so also gets the time stamp.
    std::string name = trimmed.empty() ? Timestamp(now) : SanitizeFileName(trimmed, punctuationMarks);
    return name + std::string(suffix);
}

std::string ExportPdfPath(const PathTable& paths, std::string_view gbkName, std::time_t now, bool withAnswer) {
    const std::string folder = paths.Get(PathId::ExportFolder);
    const std::string name = GbkToUtf8(gbkName);
    auto taken = [&](const std::string& path) {
        std::error_code ec;
        // With withAnswer a free sheet name is not enough: the answer sheet's name must be free
        // too, so the pair always shares one base name.
        return std::filesystem::exists(path, ec) || (withAnswer && std::filesystem::exists(AnswerPdfPath(path), ec));
    };
    // Only the file name takes the time stamp: a ".pdf" in the folder's own name stays.
    std::string path = folder + name + ".pdf";
    if (!taken(path)) return path;
    const std::string stamped = folder + name + Timestamp(now);
    path = stamped + ".pdf";
    // Numbering starts at 2, counting the unnumbered stamped name as the first.
    for (int n = 2; taken(path); ++n) path = stamped + "_" + std::to_string(n) + ".pdf";
    return path;
}

std::string AnswerPdfPath(std::string_view pdfPath) {
    size_t dot = pdfPath.rfind('.');
    // Without any "." the whole path is kept and "_参考答案.pdf" is appended.
    return std::string(pdfPath.substr(0, dot)) + "_参考答案.pdf";
}

std::string SectionName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

std::string ExportProgressText(uint64_t size) {
    char buffer[64];
    // Exactly 1048576 bytes still reads "1024 KB"; one byte more reads "1.00M".
    if (size >= (uint64_t{1} << 32) || size > 1048576)
        std::snprintf(buffer, sizeof buffer, "%.2fM", static_cast<double>(static_cast<float>(size / 1048576.0)));
    else
        std::snprintf(buffer, sizeof buffer, "%d KB", static_cast<int>(size / 1024));
    return Utf8ToGbk("正在输出文档：") + buffer;
}

uint64_t GetFileSize64(const std::string& path) {
    struct stat st {};
    // Any stat failure, not only a missing file, gives 0.
    if (stat(path.c_str(), &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

}  // namespace szt
