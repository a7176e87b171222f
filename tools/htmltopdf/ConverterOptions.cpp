/*
 * Turns the converter's argument list into a ConverterOptions value, or into a one-line error.
 * ParseConverterArguments builds two tables each time it runs, one of options that take a value
 * and one of flags, mapping option names to small setters. It then walks the arguments, hands each
 * option or its value to the matching setter, and gathers every other argument as a path. Value
 * setters return false when the text does not parse, and the parser turns that into an "invalid
 * value" error. Texts go through TextArgument, and lengths are converted to millimetres.
 */
#include "ConverterOptions.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "text/Encoding.h"

namespace szt {
namespace {

// Walks the string one lead byte at a time. The lead byte fixes how many continuation bytes must
// follow (0 to 3), and each of them must match 10xxxxxx. A stray continuation byte, 0xC0/0xC1 or
// 0xF5 and above counts as 4 and fails. So does a sequence cut off at the end of the string, which
// the `i + trail >= size` test catches. An empty string passes.
bool IsValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t trail = c < 0x80 ? 0 : (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2
                     : (c >= 0xF0 && c <= 0xF4) ? 3 : 4;
        if (trail == 4 || i + trail >= s.size()) return false;
        for (size_t k = 1; k <= trail; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += trail + 1;
    }
    return true;
}

// The program keeps its texts in GBK; a caller that hands them over unconverted still gets
// the characters printed rather than replacement marks.
std::string TextArgument(const std::string& value) {
    // Plain ASCII is valid UTF-8, so it passes through unchanged, and only strings that fail the
    // check go to GbkToUtf8.
    return IsValidUtf8(value) ? value : GbkToUtf8(value);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A number with an optional unit, converted to millimetres.
std::optional<double> ParseLengthMm(const std::string& value) {
    if (value.empty()) return std::nullopt;
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !std::isfinite(number) || number < 0) return std::nullopt;
    static const std::map<std::string, double> kUnits = {
        {"", 1.0}, {"mm", 1.0}, {"cm", 10.0}, {"in", 25.4}, {"pt", 25.4 / 72}, {"px", 25.4 / 96}};
    // `end` points just past the digits strtod consumed, and the rest must be a known unit in any
    // case. An empty rest means millimetres. For example "0.5in" gives 0.5 × 25.4 = 12.7 and
    // "72pt" gives 25.4, while "5furlongs" or "5 mm" (with the space) find no unit and fail. Zero
    // is allowed; negatives, inf and nan are not.
    auto unit = kUnits.find(Lower(end));
    if (unit == kUnits.end()) return std::nullopt;
    return number * unit->second;
}

std::optional<double> ParsePositive(const std::string& value) {
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    // Unlike ParseLengthMm, the whole string must be the number ("12x" fails), and zero is
    // rejected as well as negatives.
    if (value.empty() || *end != '\0' || !std::isfinite(number) || number <= 0) return std::nullopt;
    return number;
}

std::optional<std::string> ParsePageSize(const std::string& value) {
    static const std::map<std::string, std::string> kSizes = {
        {"a3", "A3"}, {"a4", "A4"}, {"a5", "A5"}, {"b4", "B4"}, {"b5", "B5"},
        {"letter", "letter"}, {"legal", "legal"}, {"ledger", "ledger"}};
    // The lookup ignores case, and the result is the table's spelling: "a4" or "A4" gives "A4",
    // and "Letter" gives "letter".
    auto size = kSizes.find(Lower(value));
    if (size == kSizes.end()) return std::nullopt;
    return size->second;
}

using ValueSetter = std::function<bool(ConverterOptions&, const std::string&)>;
using FlagSetter = std::function<void(ConverterOptions&)>;

// Builds a setter for one double member of ConverterOptions. A value that does not parse leaves
// the member unchanged and returns false, which the parser reports as an invalid value.
ValueSetter Length(double ConverterOptions::*field) {
    return [field](ConverterOptions& o, const std::string& v) {
        auto mm = ParseLengthMm(v);
        if (mm) o.*field = *mm;
        return mm.has_value();
    };
}

// Registers the same six value options and two flags for one band, so header and footer share one
// code path. The text setters accept any string and always return true; only font size and spacing
// can fail.
void AddBandOptions(const std::string& prefix, PageBand ConverterOptions::*band,
                    std::map<std::string, ValueSetter>& values, std::map<std::string, FlagSetter>& flags) {
    values["--" + prefix + "-left"] = [band](ConverterOptions& o, const std::string& v) {
        (o.*band).left = TextArgument(v);
        return true;
    };
    values["--" + prefix + "-center"] = [band](ConverterOptions& o, const std::string& v) {
        (o.*band).center = TextArgument(v);
        return true;
    };
    values["--" + prefix + "-right"] = [band](ConverterOptions& o, const std::string& v) {
        (o.*band).right = TextArgument(v);
        return true;
    };
    values["--" + prefix + "-font-name"] = [band](ConverterOptions& o, const std::string& v) {
        (o.*band).fontName = TextArgument(v);
        return true;
    };
    values["--" + prefix + "-font-size"] = [band](ConverterOptions& o, const std::string& v) {
        auto pt = ParsePositive(v);
        if (pt) (o.*band).fontSizePt = *pt;
        return pt.has_value();
    };
    values["--" + prefix + "-spacing"] = [band](ConverterOptions& o, const std::string& v) {
        auto mm = ParseLengthMm(v);
        if (mm) (o.*band).spacingMm = *mm;
        return mm.has_value();
    };
    flags["--" + prefix + "-line"] = [band](ConverterOptions& o) { (o.*band).line = true; };
    flags["--no-" + prefix + "-line"] = [band](ConverterOptions& o) { (o.*band).line = false; };
}

}  // namespace

std::optional<Engine> ParseEngine(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower == "auto") return Engine::Auto;
    if (lower == "native") return Engine::Native;
    if (lower == "chromium") return Engine::Chromium;
    return std::nullopt;
}

ParsedArguments ParseConverterArguments(const std::vector<std::string>& args) {
    std::map<std::string, ValueSetter> values;
    std::map<std::string, FlagSetter> flags;
    values["--page-size"] = [](ConverterOptions& o, const std::string& v) {
        auto size = ParsePageSize(v);
        if (size) o.pageSize = *size;
        return size.has_value();
    };
    // Copies the std::function, so the short and long names behave identically and either one can
    // overwrite what the other set.
    values["-s"] = values["--page-size"];
    values["--margin-top"] = values["-T"] = Length(&ConverterOptions::marginTopMm);
    values["--margin-bottom"] = values["-B"] = Length(&ConverterOptions::marginBottomMm);
    values["--margin-left"] = values["-L"] = Length(&ConverterOptions::marginLeftMm);
    values["--margin-right"] = values["-R"] = Length(&ConverterOptions::marginRightMm);
    AddBandOptions("header", &ConverterOptions::header, values, flags);
    AddBandOptions("footer", &ConverterOptions::footer, values, flags);
    values["--engine"] = [](ConverterOptions& o, const std::string& v) {
        std::optional<Engine> engine = ParseEngine(v);
        if (engine) o.engine = *engine;
        return engine.has_value();
    };
    flags["--outline"] = [](ConverterOptions& o) { o.outline = true; };
    flags["--no-outline"] = [](ConverterOptions& o) { o.outline = false; };
    // Accepted only so existing command lines keep working; the setter changes nothing.
    flags["--quiet"] = flags["-q"] = [](ConverterOptions&) {};
    flags["--help"] = flags["-h"] = [](ConverterOptions& o) { o.showHelp = true; };

    ConverterOptions options;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument counts as a path after "--", when it is a lone character (a bare "-"
        // included), or when it does not start with '-'.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // The "name=value" form is split only for long options. "-T=5" is looked up whole and ends
        // as an unknown option.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Flags are looked up before value options, and a flag written with "=" is an error rather
        // than being ignored.
        if (auto flag = flags.find(name); flag != flags.end()) {
            if (inlineValue) return {std::nullopt, "option " + name + " takes no value"};
            flag->second(options);
            continue;
        }
        auto setter = values.find(name);
        if (setter == values.end()) return {std::nullopt, "unknown option " + name};
        if (!inlineValue && i + 1 >= args.size()) return {std::nullopt, "option " + name + " needs a value"};
        // The next argument is taken as the value even when it starts with '-'. So "-T -5"
        // consumes "-5" and then rejects it as negative. Repeated options overwrite, so the last
        // value wins.
        std::string value = inlineValue ? *inlineValue : args[++i];
        if (!setter->second(options, value)) {
            return {std::nullopt, "invalid value \"" + value + "\" for option " + name};
        }
    }
    // Help returns before the path count is checked, so input and output may be empty here.
    if (options.showHelp) return {options, {}};
    if (paths.size() != 2) {
        return {std::nullopt, "expected an input HTML file and an output PDF file, got " +
                                  std::to_string(paths.size()) + " path(s)"};
    }
    options.input = paths[0];
    options.output = paths[1];
    return {options, {}};
}

// Returns a string literal, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* ConverterUsage() {
    return "Usage: wkhtmltopdf [OPTIONS] INPUT.html OUTPUT.pdf\n"
           "Converts a local HTML page into a PDF file with headless Chromium.\n"
           "  -s, --page-size SIZE             A3, A4, A5, B4, B5, Letter, Legal, Ledger (default A4)\n"
           "  -T, --margin-top LENGTH          page margins; a number is millimetres (default 10)\n"
           "  -B, --margin-bottom LENGTH       units mm, cm, in, pt, px may follow the number\n"
           "  -L, --margin-left LENGTH\n"
           "  -R, --margin-right LENGTH\n"
           "  --header-left|center|right TEXT  header texts; [page] and [topage] give page number and count\n"
           "  --footer-left|center|right TEXT  footer texts, likewise\n"
           "  --header-font-name NAME, --header-font-size PT, --header-spacing MM, --[no-]header-line\n"
           "  --footer-font-name NAME, --footer-font-size PT, --footer-spacing MM, --[no-]footer-line\n"
           "  --[no-]outline                   document outline from the page's headings\n"
           "  --engine auto|native|chromium    who lays out the page: auto (the default) writes the\n"
           "                                   program's worksheet pages itself and hands every other\n"
           "                                   page to Chromium; native or chromium forces one of them\n"
           "  -q, --quiet                      accepted; the converter prints only errors\n"
           "Environment: SZT_CHROMIUM (browser, default /usr/bin/chromium),\n"
           "             SZT_HTMLTOPDF_ENGINE (auto, native or chromium; --engine wins),\n"
           "             SZT_HTMLTOPDF_TIMEOUT (seconds, default 120)\n";
}

}  // namespace szt
