#pragma once
/// Where notices appear: the desktop subtitle window (slot A), the caption bar (slot B) and
/// the status bar's text pane.
#include <string>

namespace szt {

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

/// Settings keep colours as Windows colour values, 0x00BBGGRR.
inline constexpr Rgb FromColorRef(unsigned c) {
    return {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
            static_cast<unsigned char>((c >> 16) & 0xFF)};
}
inline constexpr unsigned ToColorRef(Rgb c) { return c.r | (c.g << 8) | (c.b << 16); }

/// A prompt of the spoken practice: the text fully highlighted, both fills solid in `color`,
/// in the face "汉语拼音", across the whole screen from x 0 at `top`, `height` pixels high.
struct SubtitlePrompt {
    std::string gbk;
    Rgb color;
    int pixelSize = 200;
    bool bold = true;
    int top = 400;
    int height = 500;
};

class SubtitleWindow {
public:
    virtual ~SubtitleWindow() = default;
    virtual void Show() = 0;
    virtual void SetTextColor(Rgb color) = 0;
    /// Shows `gbk` at the given size; an empty text empties the window.
    virtual void ShowText(const std::string& gbk, int size) = 0;

    // The user's own subtitles (桌面字幕). Surfaces that only show notices ignore them.
    /// Shows or hides the window for subtitles; notices show it by themselves.
    virtual void SetSubtitlesShown(bool /*shown*/) {}
    /// Normal and highlighted text both filled solid in `color`.
    virtual void SetSubtitleColor(Rgb /*color*/) {}
    /// The face (GBK), em size in pixels and weight of the subtitle text.
    virtual void SetSubtitleFont(const std::string& /*familyGbk*/, int /*pixelSize*/, bool /*bold*/) {}
    /// Shows the window with a prompt; the look and place stay until changed.
    virtual void ShowPrompt(const SubtitlePrompt& /*prompt*/) {}
    /// A subtitle in the user's look: `highlightPercent` (0–100) of it, from the left, in the
    /// highlight style. Only shown while subtitles are on.
    virtual void ShowSubtitle(const std::string& /*gbk*/, int /*highlightPercent*/) {}
};

enum class CaptionIcon { Warning, SystemWarning, Information };

class CaptionBar {
public:
    virtual ~CaptionBar() = default;
    virtual void Show(const std::string& gbk, CaptionIcon icon, Rgb color) = 0;
    virtual void Hide() = 0;
};

/// The status bar's panes.
namespace PaneIds {
inline constexpr int StatusText = 32845;
}

class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void SetPaneText(int paneId, const std::string& gbk) = 0;
};

}  // namespace szt
