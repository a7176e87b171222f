#pragma once
/// The placed pages this program writes (its printed tests), read back: one <div
/// class="page"> per printed page holding text lines, pictures and shaded boxes, each at a
/// fixed place in pixels of a sheet 996 wide. The page's style block must be the program's
/// own; anything else makes the reader refuse the page, which then goes to the browser.
///
///   <div class="page">
///   <div class="t" style="left:0px;top:0px;width:996px;height:64px;font-size:40px;line-height:64px;text-align:center">春天</div>
///   <img src="png/0-TestQst-HZ0.png" style="left:40px;top:140px;width:72px;height:72px"/>
///   <div style="left:0px;top:80px;width:996px;height:44px;background:#eeeeee"></div>
///   </div>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt::native {

/// The style block the program writes into a placed page (the same text as its writer's).
extern const char* const kPlacedPageStyle;

/// Sheet pixels: the page's own lengths before the print zoom.
struct PlacedBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PlacedItem {
    enum class Kind { Text, Image, Box } kind = Kind::Box;
    PlacedBox box;
    std::string text;     ///< Text: UTF-8, entities decoded
    int fontSize = 0;     ///< Text: sheet pixels
    bool centred = false; ///< Text
    bool bold = false;    ///< Text
    unsigned colour = 0;  ///< Text and Box: 0xRRGGBB
    std::string source;   ///< Image: the src attribute as written
};

struct PlacedMarkup {
    std::vector<std::vector<PlacedItem>> pages;
};

struct PlacedReading {
    std::optional<PlacedMarkup> markup;
    std::string refusal;
};

/// Reads a placed page; `page` is in GBK (the charset the program declares) or UTF-8.
PlacedReading ReadPlacedMarkup(std::string_view page);

}  // namespace szt::native
