/*
 * Builds a PDF file in memory. Reserve hands out one-based object numbers, and Object and Stream
 * append bodies in any order while noting where each one starts. Finish then writes the
 * cross-reference table and trailer from those offsets. Every reserved object must be written
 * before Finish, which moves the bytes out. Free helpers format text strings and numbers and
 * deflate stream data.
 */
#include "PdfFile.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace szt::native {

PdfFile::PdfFile() {
    // The second line's high bytes tell transfer programs that the file is binary.
    bytes_ = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
}

int PdfFile::Reserve() {
    // A zero offset marks an object not yet written. The new number is the vector's size, so the
    // first object is 1.
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size());
}

void PdfFile::Object(int id, std::string_view body) {
    // at() throws for a number that was never reserved. The recorded offset is where "id 0 obj"
    // begins, which is what the xref entry points to.
    offsets_.at(static_cast<size_t>(id - 1)) = bytes_.size();
    bytes_ += std::to_string(id) + " 0 obj\n";
    bytes_ += body;
    bytes_ += "\nendobj\n";
}

void PdfFile::Stream(int id, std::string_view dictionary, std::string_view data, bool deflated) {
    offsets_.at(static_cast<size_t>(id - 1)) = bytes_.size();
    bytes_ += std::to_string(id) + " 0 obj\n<< ";
    bytes_ += dictionary;
    if (deflated) bytes_ += " /Filter /FlateDecode";
    bytes_ += " /Length " + std::to_string(data.size()) + " >>\nstream\n";
    bytes_ += data;
    bytes_ += "\nendstream\nendobj\n";
}

std::string PdfFile::Finish(int catalog, int info) {
    const size_t xref = bytes_.size();
    bytes_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[48];
    for (size_t offset : offsets_) {
        // Every reserved number must have a body, or its table entry would point at byte 0.
        if (offset == 0) throw std::logic_error("a reserved PDF object was never written");
        // Each entry has the fixed 20-byte form: a ten-digit offset, the generation, "n" and a
        // two-character line end.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        bytes_ += entry;
    }
    bytes_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) +
              " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(bytes_);
}

std::string PdfTextString(std::string_view utf8) {
    std::string out = "<FEFF";
    char hex[8];
    auto unit = [&](unsigned u) {
        std::snprintf(hex, sizeof hex, "%04X", u);
        out += hex;
    };
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The sequence length comes from the lead byte, and a truncated final sequence ends the
        // string.
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (i + n > utf8.size()) break;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        // A code point above U+FFFF becomes a surrogate pair: U+1F600 gives D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out + ">";
}

std::string PdfNumber(double value) {
    // Tiny values print as 0 rather than -0.0000; 12.34567 gives 12.3457, and 2.5000 gives 2.5.
    if (std::fabs(value) < 0.00005) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Deflate(std::string_view data) {
    // The buffer is sized for the worst case and compressed at level 6, then shrunk to the bytes
    // zlib actually wrote.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), 6) != Z_OK)
        throw std::runtime_error("zlib could not compress a PDF stream");
    out.resize(size);
    return out;
}

}  // namespace szt::native
