#include "text/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace szt {
namespace {

// One iconv descriptor per call keeps the functions thread-safe; jobs convert on workers too.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts `in`; on an invalid or unconvertible sequence appends `replacement` and skips
    /// `skip(in)` bytes of input, telling `onReplaced` (may be empty) the bytes skipped.
    /// Returns the number of replacements made.
    template <class Skip>
    int Run(std::string_view in, std::string& out, std::string_view replacement, Skip skip,
            const std::function<void(std::string_view)>& onReplaced = {}) {
        int replaced = 0;
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace and move on.
            size_t n = std::min(skip(std::string_view(src, srcLeft)), srcLeft);
            if (onReplaced) onReplaced(std::string_view(src, n));
            src += n;
            srcLeft -= n;
            out.append(replacement);
            ++replaced;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return replaced;
    }

private:
    iconv_t cd_;
};

size_t Utf8SequenceLength(std::string_view s) {
    auto b = static_cast<unsigned char>(s[0]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    for (size_t i = 1; i < n; ++i)
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
    return n;
}

size_t GbkSequenceLength(std::string_view s) {
    auto b = static_cast<unsigned char>(s[0]);
    if (b >= 0x81 && b <= 0xFE && s.size() > 1) {
        auto t = static_cast<unsigned char>(s[1]);
        if (t >= 0x40 && t <= 0xFE && t != 0x7F) return 2;
    }
    return 1;
}

std::string HexBytes(std::string_view bytes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) out += std::string("\\x") + hex[b >> 4] + hex[b & 15];
    return out;
}

/// True when `piece` is one whole UTF-8 character (a character GBK lacks, not broken UTF-8).
bool IsUtf8Character(std::string_view piece) {
    return piece.size() > 1 && Utf8SequenceLength(piece) == piece.size();
}

}  // namespace

std::string ReplacementNames(const Replacements& replaced) {
    std::string out;
    for (const auto& piece : replaced.first) {
        if (!out.empty()) out += ' ';
        if (!IsUtf8Character(piece)) {
            out += piece;
            continue;
        }
        const auto* b = reinterpret_cast<const unsigned char*>(piece.data());
        char32_t cp = b[0] & (0x7F >> piece.size());
        for (size_t i = 1; i < piece.size(); ++i) cp = (cp << 6) | (b[i] & 0x3F);
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
        out += name;
    }
    if (replaced.count > replaced.first.size()) out += " \xA1\xAD";  // …
    return out;
}

std::string Utf8ToGbk(std::string_view utf8, Replacements* replaced) {
    std::string out;
    out.reserve(utf8.size());
    std::function<void(std::string_view)> note;
    if (replaced)
        note = [replaced](std::string_view piece) {
            ++replaced->count;
            if (replaced->first.size() < Replacements::kShown)
                replaced->first.push_back(IsUtf8Character(piece) ? std::string(piece) : HexBytes(piece));
        };
    Converter("GBK", "UTF-8").Run(utf8, out, ReplacementChar, Utf8SequenceLength, note);
    return out;
}

std::string CleanGbk(std::string_view raw, Replacements* replaced) {
    // The conversion to UTF-8 finds every invalid sequence; the stretches between them are
    // copied as they were, so the result differs from the input only where it was not GBK.
    std::string out;
    out.reserve(raw.size());
    size_t copied = 0;
    std::string scratch;
    Converter("UTF-8", "GBK").Run(raw, scratch, "", GbkSequenceLength, [&](std::string_view piece) {
        const size_t at = static_cast<size_t>(piece.data() - raw.data());
        out.append(raw, copied, at - copied);
        out.append(ReplacementChar);
        copied = at + piece.size();
        if (!replaced) return;
        ++replaced->count;
        if (replaced->first.size() < Replacements::kShown) replaced->first.push_back(HexBytes(piece));
    });
    out.append(raw, copied, std::string_view::npos);
    return out;
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    Converter("UTF-8", "GBK").Run(gbk, out, "\xEF\xBF\xBD", GbkSequenceLength);
    return out;
}

bool AnsiToUtf8(std::string_view gbk, char* buffer, size_t capacity) {
    std::string utf8 = GbkToUtf8(gbk);
    if (utf8.size() + 1 > capacity) return false;
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return true;
}

bool FitsGbk(std::string_view utf8) {
    std::string out;
    return Converter("GBK", "UTF-8").Run(utf8, out, "?", Utf8SequenceLength) == 0;
}

}  // namespace szt
