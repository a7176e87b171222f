#pragma once
/// A printed page laid out by the program itself: every text line, picture and shaded box
/// at a fixed place, in pixels of a sheet 996 wide and 1448 high (A4 within the export's
/// margins), one <div class="page"> per printed page. The converter's built-in writer prints
/// exactly this form, so such a sheet needs no browser; a browser prints it the same.
///
///   PlacedPages pages;
///   pages.Text(0, 0, 1000, 64, 40, gbk("春天"), Align::Centre);
///   pages.Image(gbk("png/0-TestQst-HZ0.png"), 40, 80, 72, 72);
///   pages.Html();                                      // GBK page
#include <string>
#include <vector>

namespace szt {

class PlacedPages {
public:
    static constexpr int kWidth = 996;
    static constexpr int kHeight = 1448;

    enum class Align { Left, Centre };
    struct TextStyle {
        int fontSize = 24;
        Align align = Align::Left;
        bool bold = false;
        std::string colour;  ///< "#rrggbb"; empty: black
    };

    /// One line of GBK text in a box; the line is centred vertically in it.
    void Text(int x, int y, int width, int height, const std::string& gbkText, const TextStyle& style);
    void Image(const std::string& source, int x, int y, int width, int height);
    void Box(int x, int y, int width, int height, const std::string& colour);
    /// Starts a new page.
    void NewPage();
    /// The whole document (GBK).
    std::string Html() const;

    /// The width of a line of text, a Chinese character counting one font size and any
    /// other character half of it: enough to keep a line from running out of its box.
    static int EstimatedWidth(const std::string& gbkText, int fontSize);
    /// The text cut with "…" where it would run wider than `width`.
    static std::string Fitted(const std::string& gbkText, int fontSize, int width);

private:
    std::vector<std::string> pages_{std::string()};
};

/// The style block of a placed page. The converter's built-in writer takes a page only with
/// this very block, so the two are changed together.
extern const char* const kPlacedPageStyle;

}  // namespace szt
