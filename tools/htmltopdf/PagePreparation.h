#pragma once
/// Preparing a page for printing: the CSS `@page` rules that carry page size, margins, header
/// and footer, and their injection into a copy of the page.
///
/// The style block is pure ASCII (other characters become CSS escapes such as `\7B2C `), so
/// it can be inserted into a GBK page without re-encoding anything around it:
///
///   std::string style = BuildPageStyle(options);
///   std::optional<std::string> copy = InjectPageStyle(pageBytes, style);
#include <optional>
#include <string>
#include <string_view>

#include "ConverterOptions.h"

namespace szt {

/// The value of a margin box's `content` property for a header or footer text (UTF-8):
/// CSS strings, with "[page]" and "[topage]" turned into the page counters.
///   MarginBoxContent("p[page]/[topage]") == "\"p\" counter(page) \"/\" counter(pages)"
std::string MarginBoxContent(std::string_view text);

/// The complete `<style>` element, with the rules that keep worksheet rows whole and their
/// pinyin with them and centre the sheet, followed by the `<script>` that gathers the image
/// lines of a copybook into rows for those rules; ASCII, ending in a line break.
std::string BuildPageStyle(const ConverterOptions& options);

/// A `<title>` element for `text` (UTF-8), ending in a line break; characters beyond ASCII
/// and markup characters are written as numeric references, so it is ASCII like the style.
std::string PageTitleElement(std::string_view text);

/// True when the page names its own title.
bool HasPageTitle(std::string_view page);

/// The page with `style` inserted before the end of its head (or before the body, or at the
/// start when it has neither); every other byte is kept. Empty for UTF-16 pages, into which
/// ASCII cannot be inserted.
std::optional<std::string> InjectPageStyle(std::string_view page, std::string_view style);

}  // namespace szt
