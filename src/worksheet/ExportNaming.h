#pragma once
/// Names of exported documents. Titles are GBK (what the user typed into the title pane);
/// paths are file-system paths (UTF-8).
///
///   BuildExportName(gbk("春天 来了！"), gbk("_看拼音写汉字"), marks, now)
///   // "春天_来了__看拼音写汉字" → after SanitizeFileName: "春天_来了_" + suffix
///   ExportPdfPath(paths, name, now)   // ".../ExportFileFolder/<name>.pdf", or with the
///                                     // time stamp before ".pdf" when that file exists
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "store/PathTable.h"

namespace szt {

/// Local time as fourteen digits: year, month, day, hour, minute, second.
std::string Timestamp(std::time_t now);

/// Every punctuation mark, full-width blank and blank becomes "_", and runs of up to four
/// underscores shrink to one. So that a title can never name a file outside the export
/// folder, path separators and control characters also become "_".
std::string SanitizeFileName(std::string_view title, const std::vector<std::string>& punctuationMarks);

/// The document name without folder and extension: the trimmed title made safe, or the
/// time stamp when the title is empty, followed by the document's suffix. GBK.
std::string BuildExportName(std::string_view title, std::string_view suffix,
                            const std::vector<std::string>& punctuationMarks, std::time_t now);

/// The PDF path of a document name in the export folder; when a file of that name exists
/// the time stamp goes before ".pdf", so nothing is overwritten. A document with an answer
/// sheet (`withAnswer`) is named as a pair: when the sheet's or the answer sheet's file
/// exists, both take the time stamp. Should the stamped names be taken too (two exports in
/// one second), "_2", "_3", … follow the stamp.
std::string ExportPdfPath(const PathTable& paths, std::string_view gbkName, std::time_t now, bool withAnswer);

/// The answer sheet's path: the PDF path up to its last "." followed by "_参考答案.pdf".
std::string AnswerPdfPath(std::string_view pdfPath);

/// The part of a path after its last separator and before the last "." of that part.
std::string SectionName(std::string_view path);

/// The converter's progress: "正在输出文档：N KB", above one MiB "正在输出文档：N.NNM". GBK.
std::string ExportProgressText(uint64_t size);

/// Size of a file in bytes; 0 when it does not exist.
uint64_t GetFileSize64(const std::string& path);

}  // namespace szt
