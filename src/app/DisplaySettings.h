#pragma once
/// The display settings of the main window: the reading font and colours, a few reading-view
/// switches and whether the toolbar shows. `AppData/UserData/UI.data` overrides the defaults
/// at start; the program never writes it.
///
/// The file holds seven lines, each read as a decimal integer (its leading digits; a line
/// without digits counts 0): font size, text colour, background colour (both 0x00BBGGRR),
/// skip-blank flag, an unused value, reading-view option, toolbar shown.
#include <optional>
#include <string>
#include <string_view>

namespace szt {

struct DisplaySettings {
    std::string fontFace;          ///< GBK; "楷体"
    int fontSize = 30;
    unsigned textColor = 0xDCDCDC;  ///< RGB(220,220,220) as 0x00BBGGRR
    unsigned backColor = 0x535353;  ///< RGB(83,83,83)
    int skipBlank = 0;
    int line5 = 0;  ///< kept, not used
    int readingOption = 0;
    int toolbarShown = 1;
    int captionTextSize = 60;
    double scaleX = 1.0;  ///< screen width / 1920
    double scaleY = 1.0;  ///< screen height / 1080

    static DisplaySettings Defaults();
};

/// The integer of one UI.data line: optional leading blanks and sign, then digits.
int ParseSettingsInteger(std::string_view line);

/// Applies the lines of a UI.data text to `settings`; lines beyond the text keep their value.
void ApplyDisplaySettings(std::string_view content, DisplaySettings& settings);

/// Reads UI.data into `settings`; false (settings untouched) when the file is missing or
/// cannot be read.
bool ReadDisplaySettings(const std::string& path, DisplaySettings& settings);

}  // namespace szt
