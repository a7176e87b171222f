#pragma once
/// Header and footer texts drawn with the faces the browser would pick: the system's
/// sans-serif face, and for the characters it lacks (Chinese above all) the first
/// sans-serif face for Chinese that has them, both found through fontconfig. Glyphs are
/// embedded as Type 3 fonts whose procedures are the glyph outlines read with FreeType, with a
/// ToUnicode map so the text can be searched and copied.
///
///   BandText text;
///   std::optional<TextLine> line = text.Shape("第1页/共2页", 9.0);   // 9 pt
///   page += text.Draw(*line, x, baseline);                            // content operators
///   text.WriteFonts(pdf);                                             // once, at the end
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt::native {

class PdfFile;

struct TextLine {
    struct Glyph {
        size_t face = 0;
        unsigned index = 0;     ///< glyph index in the face
        char32_t character = 0;
        double advance = 0;     ///< points
    };
    std::vector<Glyph> glyphs;
    double size = 0;     ///< points
    double width = 0;    ///< points
    double ascent = 0;   ///< points above the baseline: the largest of the faces used, rounded as the browser does
    double descent = 0;  ///< points below the baseline, likewise
};

class BandText {
public:
    BandText();
    ~BandText();
    BandText(const BandText&) = delete;
    BandText& operator=(const BandText&) = delete;

    /// The glyphs of `utf8` at `size` points; empty, with `why` set, when a character has no
    /// face or the fonts cannot be read.
    std::optional<TextLine> Shape(std::string_view utf8, double size, std::string* why);
    /// The glyphs of `utf8` at `size` points in the one face fontconfig gives for `family`
    /// (bold or not); empty, with `why` set, when that face is not `family` itself or lacks
    /// a character: the browser would then take another face.
    std::optional<TextLine> ShapeInFamily(std::string_view utf8, double size, const std::string& family, bool bold,
                                          std::string* why);
    /// Content-stream operators that draw `line` with its baseline starting at (x, y), y
    /// measured from the bottom of the page.
    std::string Draw(const TextLine& line, double x, double y);
    /// Name of the font resource dictionary entries ("/T1 12 0 R ...") after WriteFonts.
    std::string ResourceEntries() const;
    /// Writes the fonts of every glyph drawn so far.
    bool WriteFonts(PdfFile& pdf, std::string* why);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace szt::native
