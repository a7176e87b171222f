/*
 * Lays out header and footer text in points and draws it into a PDF with fonts built from the
 * faces it used. Shape takes, for each character, the sans-serif match or else the first face of
 * fontconfig's Chinese sort that has it, while ShapeInFamily takes one named face or refuses. Draw
 * gives each glyph a one-byte code in a Type 3 font of its face and starts a text run at each font
 * change. The calls must come as Shape, Draw for every line, WriteFonts, then ResourceEntries,
 * since only glyphs drawn before WriteFonts get a font and the object numbers are assigned there.
 */
#include "BandText.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>
#include <map>

#include "PdfFile.h"

namespace szt::native {
namespace {

// Code 0 is left unused, so a font holds 255 glyphs before Code starts another for the same face.
constexpr size_t kCodesPerFont = 255;  // codes 1..255 of a simple font
constexpr double kPointsPerPixel = 0.75;

// The lead byte gives the length and its payload bits are kept under the mask 0x7F >> n;
// continuation bytes are not checked, and a sequence cut off by the end is read as its lead byte
// alone. Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + n > s.size()) n = 1;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

std::string Hex2(unsigned v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
}

// Above the BMP a surrogate pair is written: U+1F600 - 0x10000 = 0xF600, giving D800 + 0x3D and
// DC00 + 0x200, so "D83DDE00".
std::string Utf16Hex(char32_t cp) {
    char text[16];
    if (cp >= 0x10000) {
        cp -= 0x10000;
        std::snprintf(text, sizeof text, "%04X%04X", static_cast<unsigned>(0xD800 + (cp >> 10)),
                      static_cast<unsigned>(0xDC00 + (cp & 0x3FF)));
    } else {
        std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(cp));
    }
    return text;
}

// Turns FreeType's outline callbacks into PDF path operators. lastX and lastY stay in font units
// for the quadratic conversion, while written points are multiplied by scale to reach the
// 1000-unit glyph space.
struct OutlineWriter {
    std::string path;
    double scale = 1;
    double lastX = 0, lastY = 0;

    void Point(double x, double y) { path += PdfNumber(x * scale) + " " + PdfNumber(y * scale) + " "; }

    // A new contour closes the previous one with h; WriteFonts closes the last. Each callback
    // returns 0 so decomposition goes on.
    static int MoveTo(const FT_Vector* to, void* self) {
        auto* w = static_cast<OutlineWriter*>(self);
        if (!w->path.empty()) w->path += "h\n";
        w->Point(to->x, to->y);
        w->path += "m\n";
        w->lastX = to->x, w->lastY = to->y;
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* self) {
        auto* w = static_cast<OutlineWriter*>(self);
        w->Point(to->x, to->y);
        w->path += "l\n";
        w->lastX = to->x, w->lastY = to->y;
        return 0;
    }
    // Example: from (0,0) with control (300,600) to (600,0), the cubic's controls are (200,400)
    // and (400,400).
    static int ConicTo(const FT_Vector* c, const FT_Vector* to, void* self) {
        auto* w = static_cast<OutlineWriter*>(self);
        // The quadratic curve as the cubic that traces it.
        w->Point(w->lastX + 2.0 / 3 * (c->x - w->lastX), w->lastY + 2.0 / 3 * (c->y - w->lastY));
        w->Point(to->x + 2.0 / 3 * (c->x - to->x), to->y + 2.0 / 3 * (c->y - to->y));
        w->Point(to->x, to->y);
        w->path += "c\n";
        w->lastX = to->x, w->lastY = to->y;
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* self) {
        auto* w = static_cast<OutlineWriter*>(self);
        w->Point(c1->x, c1->y);
        w->Point(c2->x, c2->y);
        w->Point(to->x, to->y);
        w->path += "c\n";
        w->lastX = to->x, w->lastY = to->y;
        return 0;
    }
};

}  // namespace

// Faces are only appended, so a face index kept in a TextLine stays valid for the object's
// lifetime.
struct BandText::Impl {
    struct Face {
        FT_Face ft = nullptr;
        double ascender = 0;   // em
        double descender = 0;  // em, positive below the baseline
    };
    struct Type3 {
        size_t face = 0;
        // Code k draws glyphs[k - 1] and maps to characters[k - 1]; a glyph reached by several
        // characters keeps the first.
        std::vector<unsigned> glyphs;  // by code - 1
        std::vector<char32_t> characters;
        std::map<unsigned, unsigned> codeOf;  // glyph index -> code
        // 0 until WriteFonts writes the font.
        int object = 0;
    };

    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    // Start runs once; later calls report whether that attempt left startError empty.
    bool started = false;
    std::string startError;
    std::vector<Face> faces;  // [0] the sans-serif face
    std::vector<std::pair<std::string, int>> fallbackFiles;
    std::vector<FcCharSet*> fallbackCharsets;  // owned by fallbackSet
    FcFontSet* fallbackSet = nullptr;
    // A fallback face that opened is kept here and not opened again.
    std::map<size_t, size_t> faceOfFallback;  // fallback position -> face
    std::vector<Type3> fonts;
    // The font of each face that still takes new codes; full ones are only searched.
    std::map<size_t, size_t> currentFontOfFace;
    // Misses are cached as an empty value, so an absent family is looked up once.
    std::map<std::string, std::optional<size_t>> familyFaces;  // "family:bold" -> face

    ~Impl() {
        for (Face& f : faces) FT_Done_Face(f.ft);
        if (library) FT_Done_FreeType(library);
        if (fallbackSet) FcFontSetDestroy(fallbackSet);
        if (config) FcConfigDestroy(config);
    }

    // Only scalable faces with a units-per-em are kept, since outlines are read and every metric
    // is divided by it. 880 and -120 in a 1000-unit face are stored as 0.88 and 0.12 em.
    std::optional<size_t> OpenFace(const std::string& file, int index) {
        FT_Face ft = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &ft) != 0) return std::nullopt;
        if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
            FT_Done_Face(ft);
            return std::nullopt;
        }
        faces.push_back(Face{ft, double(ft->ascender) / ft->units_per_EM, -double(ft->descender) / ft->units_per_EM});
        return faces.size() - 1;
    }

    static FcPattern* Pattern(FcConfig* config, const char* name) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        if (!pattern) return nullptr;
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        return pattern;
    }

    // Each failure sets startError and returns false through the comma expression. If the Chinese
    // pattern cannot be built, Start still succeeds and only face 0 serves.
    bool Start() {
        if (started) return startError.empty();
        started = true;
        if (FT_Init_FreeType(&library) != 0) return startError = "FreeType could not be started", false;
        config = FcInitLoadConfigAndFonts();
        if (!config) return startError = "fontconfig could not be started", false;
        FcPattern* primary = Pattern(config, "sans-serif");
        FcResult result = FcResultNoMatch;
        FcPattern* match = primary ? FcFontMatch(config, primary, &result) : nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        bool opened = false;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            opened = OpenFace(reinterpret_cast<const char*>(file), index).has_value();
        }
        if (match) FcPatternDestroy(match);
        if (primary) FcPatternDestroy(primary);
        if (!opened) return startError = "no sans-serif font found", false;
        // The browser's fallback for a character the face lacks: the sans-serif faces for
        // Chinese, best first.
        FcPattern* chinese = Pattern(config, "sans-serif:lang=zh-cn");
        if (chinese) {
            // With trim on, fonts adding no characters to those before them are left out.
            fallbackSet = FcFontSort(config, chinese, FcTrue, nullptr, &result);
            FcPatternDestroy(chinese);
        }
        return true;
    }

    // FcFontMatch gives some font for any family, so the match counts only when its first family
    // name equals `family` byte for byte and its weight is bold exactly when `bold` asks. Either
    // outcome is cached under the family with ":bold" or ":regular" appended.
    std::optional<size_t> FamilyFace(const std::string& family, bool bold) {
        const std::string key = family + (bold ? ":bold" : ":regular");
        if (auto known = familyFaces.find(key); known != familyFaces.end()) return known->second;
        std::optional<size_t> face;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        int weight = 0;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            family == reinterpret_cast<const char*>(matchedFamily) &&
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            (weight >= FC_WEIGHT_BOLD) == bold) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            face = OpenFace(reinterpret_cast<const char*>(file), index);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        familyFaces.emplace(key, face);
        return face;
    }

    // Face 0 wins when its map has the character; otherwise the sorted set is walked best first,
    // fontconfig's charset skipping fonts without it and the opened face's own map confirming. A
    // font whose file will not open is passed over.
    std::optional<size_t> FaceFor(char32_t c) {
        if (FT_Get_Char_Index(faces[0].ft, c) != 0) return 0;
        if (!fallbackSet) return std::nullopt;
        for (int k = 0; k < fallbackSet->nfont; ++k) {
            FcPattern* font = fallbackSet->fonts[k];
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, c))
                continue;
            auto known = faceOfFallback.find(static_cast<size_t>(k));
            if (known == faceOfFallback.end()) {
                FcChar8* file = nullptr;
                int index = 0;
                if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                std::optional<size_t> face = OpenFace(reinterpret_cast<const char*>(file), index);
                if (!face) continue;
                known = faceOfFallback.emplace(static_cast<size_t>(k), *face).first;
            }
            if (FT_Get_Char_Index(faces[known->second].ft, c) != 0) return known->second;
        }
        return std::nullopt;
    }

    // The code of a glyph in one of the face's Type 3 fonts, adding it when new.
    std::pair<size_t, unsigned> Code(size_t face, unsigned glyph, char32_t character) {
        // A glyph already coded in any font of the face keeps its code, so repeated characters add
        // nothing.
        for (size_t f = 0; f < fonts.size(); ++f) {
            if (fonts[f].face != face) continue;
            auto it = fonts[f].codeOf.find(glyph);
            if (it != fonts[f].codeOf.end()) return {f, it->second};
        }
        auto current = currentFontOfFace.find(face);
        // The 256th distinct glyph of a face thus gets code 1 in a fresh font.
        if (current == currentFontOfFace.end() || fonts[current->second].glyphs.size() == kCodesPerFont) {
            fonts.push_back(Type3{face, {}, {}, {}, 0});
            current = currentFontOfFace.insert_or_assign(face, fonts.size() - 1).first;
        }
        Type3& font = fonts[current->second];
        font.glyphs.push_back(glyph);
        font.characters.push_back(character);
        const unsigned code = static_cast<unsigned>(font.glyphs.size());
        font.codeOf[glyph] = code;
        return {current->second, code};
    }
};

BandText::BandText() : impl_(std::make_unique<Impl>()) {}
BandText::~BandText() = default;

std::optional<TextLine> BandText::Shape(std::string_view utf8, double size, std::string* why) {
    if (!impl_->Start()) {
        if (why) *why = impl_->startError;
        return std::nullopt;
    }
    TextLine line;
    line.size = size;
    const double pixels = size / kPointsPerPixel;
    for (char32_t c : DecodeUtf8(utf8)) {
        std::optional<size_t> face = impl_->FaceFor(c);
        if (!face) {
            if (why) *why = "no font has the character U+" + Utf16Hex(c);
            return std::nullopt;
        }
        FT_Face ft = impl_->faces[*face].ft;
        const unsigned glyph = FT_Get_Char_Index(ft, c);
        // With FT_LOAD_NO_SCALE the advance is in font units: 1000 of 2048 units at 9 pt gives
        // about 4.39 pt.
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            if (why) *why = "a glyph could not be read";
            return std::nullopt;
        }
        const double advance = double(ft->glyph->advance.x) / ft->units_per_EM * size;
        line.glyphs.push_back(TextLine::Glyph{*face, glyph, c, advance});
        line.width += advance;
        // The line's height comes from every face in it, each rounded to whole pixels.
        line.ascent = std::max(line.ascent, std::round(impl_->faces[*face].ascender * pixels) * kPointsPerPixel);
        line.descent = std::max(line.descent, std::round(impl_->faces[*face].descender * pixels) * kPointsPerPixel);
    }
    return line;
}

// Ascent and descent come from the face before any character is read, so an empty text still has
// its height; glyph 0 means the face lacks the character.
std::optional<TextLine> BandText::ShapeInFamily(std::string_view utf8, double size, const std::string& family, bool bold,
                                                std::string* why) {
    if (!impl_->Start()) {
        if (why) *why = impl_->startError;
        return std::nullopt;
    }
    std::optional<size_t> face = impl_->FamilyFace(family, bold);
    if (!face) {
        if (why) *why = "the font " + family + (bold ? " (bold)" : "") + " is not installed";
        return std::nullopt;
    }
    FT_Face ft = impl_->faces[*face].ft;
    TextLine line;
    line.size = size;
    const double pixels = size / kPointsPerPixel;
    line.ascent = std::round(impl_->faces[*face].ascender * pixels) * kPointsPerPixel;
    line.descent = std::round(impl_->faces[*face].descender * pixels) * kPointsPerPixel;
    for (char32_t c : DecodeUtf8(utf8)) {
        const unsigned glyph = FT_Get_Char_Index(ft, c);
        if (glyph == 0) {
            if (why) *why = family + " has no U+" + Utf16Hex(c);
            return std::nullopt;
        }
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            if (why) *why = "a glyph could not be read";
            return std::nullopt;
        }
        const double advance = double(ft->glyph->advance.x) / ft->units_per_EM * size;
        line.glyphs.push_back(TextLine::Glyph{*face, glyph, c, advance});
        line.width += advance;
    }
    return line;
}

// Inside a run the viewer advances by the font's Widths, which WriteFonts derives from the same
// unscaled advances. Glyphs A and B of font 0 and C of font 1 give two runs, the second at x plus
// both advances. An empty line gives an empty string.
std::string BandText::Draw(const TextLine& line, double x, double y) {
    std::string out;
    // SIZE_MAX matches no font, so the first glyph always starts a run.
    size_t currentFont = SIZE_MAX;
    std::string codes;
    double runX = x;
    auto flush = [&] {
        if (codes.empty()) return;
        out += "/T" + std::to_string(currentFont) + " " + PdfNumber(line.size) + " Tf 1 0 0 1 " + PdfNumber(runX) + " " +
               PdfNumber(y) + " Tm <" + codes + "> Tj\n";
        codes.clear();
    };
    double pen = x;
    for (const TextLine::Glyph& g : line.glyphs) {
        auto [font, code] = impl_->Code(g.face, g.index, g.character);
        if (font != currentFont) {
            flush();
            currentFont = font;
            runX = pen;
        }
        codes += Hex2(code);
        pen += g.advance;
    }
    flush();
    return out.empty() ? out : "BT\n" + out + "ET\n";
}

std::string BandText::ResourceEntries() const {
    std::string out;
    for (size_t f = 0; f < impl_->fonts.size(); ++f)
        out += "/T" + std::to_string(f) + " " + std::to_string(impl_->fonts[f].object) + " 0 R ";
    return out;
}

// FontMatrix 0.001 gives glyph space 1000 units per em, so scale is about 0.488 for a 2048-unit
// face. Each procedure opens with d1, making the glyph a shape painted in the current fill colour,
// then fills the closed outline; a glyph without outline has only d1.
bool BandText::WriteFonts(PdfFile& pdf, std::string* why) {
    for (Impl::Type3& font : impl_->fonts) {
        FT_Face ft = impl_->faces[font.face].ft;
        const double scale = 1000.0 / ft->units_per_EM;
        std::string procs, widths, differences;
        FT_BBox box{0, 0, 0, 0};
        for (size_t k = 0; k < font.glyphs.size(); ++k) {
            if (FT_Load_Glyph(ft, font.glyphs[k], FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
                if (why) *why = "a glyph could not be read";
                return false;
            }
            FT_GlyphSlot slot = ft->glyph;
            const double advance = slot->advance.x * scale;
            OutlineWriter writer;
            writer.scale = scale;
            FT_BBox glyphBox{0, 0, 0, 0};
            // The font box is the union of glyph boxes, begun from an empty box at the origin.
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
                FT_Outline_Funcs funcs{&OutlineWriter::MoveTo, &OutlineWriter::LineTo, &OutlineWriter::ConicTo,
                                       &OutlineWriter::CubicTo, 0, 0};
                FT_Outline_Decompose(&slot->outline, &funcs, &writer);
                FT_Outline_Get_CBox(&slot->outline, &glyphBox);
                box.xMin = std::min(box.xMin, glyphBox.xMin);
                box.yMin = std::min(box.yMin, glyphBox.yMin);
                box.xMax = std::max(box.xMax, glyphBox.xMax);
                box.yMax = std::max(box.yMax, glyphBox.yMax);
            }
            std::string proc = PdfNumber(advance) + " 0 " + PdfNumber(glyphBox.xMin * scale) + " " +
                               PdfNumber(glyphBox.yMin * scale) + " " + PdfNumber(glyphBox.xMax * scale) + " " +
                               PdfNumber(glyphBox.yMax * scale) + " d1\n";
            if (!writer.path.empty()) proc += writer.path + "h\nf\n";
            const int id = pdf.Reserve();
            pdf.Stream(id, "", Deflate(proc), true);
            procs += "/g" + std::to_string(k + 1) + " " + std::to_string(id) + " 0 R ";
            // Names /g1, /g2 and on follow the codes, so Differences from 1, CharProcs keys and
            // Widths from FirstChar 1 agree.
            differences += "/g" + std::to_string(k + 1) + " ";
            widths += PdfNumber(advance) + " ";
        }
        std::string cmap =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<01> <FF>\nendcodespacerange\n";
        // bfchar blocks hold at most 100 mappings, so 255 characters are written as 100, 100 and
        // 55.
        for (size_t k = 0; k < font.characters.size(); k += 100) {
            const size_t n = std::min<size_t>(100, font.characters.size() - k);
            cmap += std::to_string(n) + " beginbfchar\n";
            for (size_t j = k; j < k + n; ++j)
                cmap += "<" + Hex2(static_cast<unsigned>(j + 1)) + "> <" + Utf16Hex(font.characters[j]) + ">\n";
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        const int toUnicode = pdf.Reserve();
        pdf.Stream(toUnicode, "", Deflate(cmap), true);
        font.object = pdf.Reserve();
        pdf.Object(font.object,
                   "<< /Type /Font /Subtype /Type3 /FontBBox [" + PdfNumber(box.xMin * scale) + " " +
                       PdfNumber(box.yMin * scale) + " " + PdfNumber(box.xMax * scale) + " " +
                       PdfNumber(box.yMax * scale) + "] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << " + procs +
                       ">> /Encoding << /Type /Encoding /Differences [1 " + differences + "] >> /FirstChar 1 /LastChar " +
                       std::to_string(font.glyphs.size()) + " /Widths [" + widths + "] /ToUnicode " +
                       std::to_string(toUnicode) + " 0 R /Resources << >> >>");
    }
    return true;
}

}  // namespace szt::native
