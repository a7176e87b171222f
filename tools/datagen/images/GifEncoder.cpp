/*
 * Writes an animated GIF89a stream from palette images. EncodeGif emits the screen descriptor and
 * a looping extension. Each frame then gets a graphic control block, an image descriptor with a
 * local colour table padded to a power of two, and LZW data from Compress. Compress feeds
 * variable-width codes to CodeWriter, which packs them into bytes and splits the bytes into
 * length-prefixed sub-blocks.
 */
#include "GifEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace szt::datagen {
namespace {

// GIF stores every size and delay as a little-endian 16-bit value.
void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Variable-width LZW codes packed least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(std::string& out) : out_(out) {}
    void Write(int code, int width) {
        // New code bits go above the pending ones, and whole bytes leave from the bottom. With
        // widths up to 12 and fewer than 8 bits pending, at most 19 bits are held.
        bits_ |= static_cast<uint32_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            Byte(static_cast<char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits, flushes the final short sub-block and writes the
    // zero-length terminator.
    void Finish() {
        if (count_ > 0) Byte(static_cast<char>(bits_ & 0xFF));
        if (!block_.empty()) Flush();
        out_ += '\0';
    }

private:
    void Byte(char b) {
        block_ += b;
        // A GIF sub-block holds at most 255 bytes, each preceded by its length.
        if (block_.size() == 255) Flush();
    }
    void Flush() {
        out_ += static_cast<char>(block_.size());
        out_ += block_;
        block_.clear();
    }
    std::string& out_;
    std::string block_;
    uint32_t bits_ = 0;
    int count_ = 0;
};

void Compress(std::string& out, const std::vector<uint8_t>& indices, int minCodeSize) {
    out += static_cast<char>(minCodeSize);
    CodeWriter writer(out);
    // Codes below clear stand for single pixel values; clear and end follow, and new strings are
    // numbered from end + 1. For bits 2: clear = 4, end = 5, first new code 6, width 3.
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::unordered_map<uint32_t, int> table;
    int next = end + 1, width = minCodeSize + 1;
    writer.Write(clear, width);
    int prefix = -1;
    for (uint8_t pixel : indices) {
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        // A string is keyed by its prefix code (up to 12 bits) shifted above the 8-bit next pixel.
        const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | pixel;
        auto it = table.find(key);
        if (it != table.end()) {
            prefix = it->second;
            continue;
        }
        writer.Write(prefix, width);
        // At 4096 codes the table is full, so a clear code at the current width restarts the table
        // instead of adding an entry.
        if (next == 4096) {
            writer.Write(clear, width);
            table.clear();
            next = end + 1;
            width = minCodeSize + 1;
        } else {
            table.emplace(key, next);
            // Width grows when the code just added equals 2^width. For example, adding code 8 at
            // width 3 switches to width 4.
            if (next == (1 << width) && width < 12) ++width;
            ++next;
        }
        prefix = pixel;
    }
    // Emits the pending string; an image with no pixels writes none.
    if (prefix >= 0) writer.Write(prefix, width);
    writer.Write(end, width);
    writer.Finish();
}

}  // namespace

std::string EncodeGif(const std::vector<GifFrame>& frames) {
    if (frames.empty()) throw std::runtime_error("a GIF needs a frame");
    const int width = frames[0].image.width, height = frames[0].image.height;
    std::string out = "GIF89a";
    Put16(out, width);
    Put16(out, height);
    out += '\0';  // no global colour table
    out += '\0';  // background colour
    out += '\0';  // square pixels
    // Loop for ever.
    out += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
    Put16(out, 0);
    out += '\0';
    for (const GifFrame& frame : frames) {
        const PaletteImage& image = frame.image;
        // Every frame must match the first frame's size, have 1 to 256 colours and one index per
        // pixel.
        if (image.width != width || image.height != height || image.palette.empty() || image.palette.size() > 256 ||
            image.indices.size() != static_cast<size_t>(width) * height)
            throw std::runtime_error("inconsistent GIF frame");
        // Picks the smallest table size that covers the palette: 5 colours give bits 3, an 8-entry
        // table whose unused entries are black.
        int bits = 1;
        while ((1 << bits) < static_cast<int>(image.palette.size())) ++bits;
        out += "\x21\xF9\x04";
        out += '\x04';  // leave the frame in place; no transparency
        Put16(out, frame.delayCentiseconds);
        out += '\0';
        out += '\0';
        out += '\x2C';
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, width);
        Put16(out, height);
        out += static_cast<char>(0x80 | (bits - 1));  // local colour table of 2^bits entries
        for (int i = 0; i < (1 << bits); ++i) {
            const Rgb c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : Rgb{};
            out += static_cast<char>(c.r);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.b);
        }
        // LZW data needs a minimum code size of at least 2, so a 2-colour table (bits 1) still
        // compresses with 2.
        Compress(out, image.indices, std::max(2, bits));
    }
    // The trailer byte ends the stream.
    out += '\x3B';
    return out;
}

}  // namespace szt::datagen
