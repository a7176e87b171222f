#pragma once
/// A PDF file written object by object: numbers are handed out first, bodies written in any
/// order, and the cross-reference table and trailer close the file.
///
///   PdfFile pdf;
///   int page = pdf.Reserve();
///   pdf.Object(page, "<< /Type /Page ... >>");
///   pdf.Stream(contents, "", zlibBytes, true);
///   std::string bytes = pdf.Finish(catalog, info);
#include <string>
#include <string_view>
#include <vector>

namespace szt::native {

class PdfFile {
public:
    PdfFile();
    /// A new object number.
    int Reserve();
    /// Writes object `id` with the given dictionary or value.
    void Object(int id, std::string_view body);
    /// Writes object `id` as a stream: `dictionary` holds the entries besides /Length
    /// (and /Filter /FlateDecode when `deflated`), without the surrounding << >>.
    void Stream(int id, std::string_view dictionary, std::string_view data, bool deflated);
    /// Cross-reference table, trailer and end-of-file marker; the file's bytes.
    std::string Finish(int catalog, int info);

private:
    std::string bytes_;
    std::vector<size_t> offsets_;  // by object number - 1; 0 while not written
};

/// A PDF text string: UTF-16BE with its byte-order mark, as a hexadecimal string.
std::string PdfTextString(std::string_view utf8);
/// A number with at most four decimals and no trailing zeros.
std::string PdfNumber(double value);
/// zlib-compressed bytes.
std::string Deflate(std::string_view data);

}  // namespace szt::native
