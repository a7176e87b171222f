/*
 * Windowless subtitle window, caption bar and status bar that keep the last text, colours and
 * flags they were given, so tests can read them back. Later calls overwrite earlier ones and
 * nothing is queued. The subtitle window and caption bar can also echo notices to a stream given
 * at construction; the status bar only stores.
 */
#pragma once
/// Notice views without windows: they keep what is shown, and optionally write each shown
/// notice as one UTF-8 line to a stream (the CLI's standard error).
#include <ostream>
#include <string>

#include "platform/NoticeViews.h"

namespace szt {

class HeadlessSubtitleWindow : public SubtitleWindow {
public:
    explicit HeadlessSubtitleWindow(std::ostream* echo = nullptr) : echo_(echo) {}
    void Show() override { visible_ = true; }
    void SetTextColor(Rgb color) override { color_ = color; }
    void ShowText(const std::string& gbk, int size) override;
    // Shares one flag with Show and ShowPrompt, so whichever call came last decides Visible().
    void SetSubtitlesShown(bool shown) override { visible_ = shown; }
    void SetSubtitleColor(Rgb color) override { subtitleColor_ = color; }
    void SetSubtitleFont(const std::string& familyGbk, int pixelSize, bool bold) override {
        subtitleFamily_ = familyGbk;
        subtitlePixels_ = pixelSize;
        subtitleBold_ = bold;
    }
    void ShowPrompt(const SubtitlePrompt& prompt) override {
        prompt_ = prompt;
        // The prompt's text also replaces the plain text, so Text() reports the prompt until the
        // next ShowText.
        text_ = prompt.gbk;
        visible_ = true;
    }
    const SubtitlePrompt& Prompt() const { return prompt_; }
    // Stored apart from text_ and never echoed, so subtitles do not appear on the echo stream.
    void ShowSubtitle(const std::string& gbk, int highlightPercent) override {
        subtitle_ = gbk;
        highlightPercent_ = highlightPercent;
    }
    /// The last subtitle and how much of it was highlighted.
    const std::string& Subtitle() const { return subtitle_; }
    int HighlightPercent() const { return highlightPercent_; }

    bool Visible() const { return visible_; }
    Rgb SubtitleColor() const { return subtitleColor_; }
    const std::string& SubtitleFamily() const { return subtitleFamily_; }
    int SubtitlePixels() const { return subtitlePixels_; }
    bool SubtitleBold() const { return subtitleBold_; }
    const std::string& Text() const { return text_; }
    Rgb Color() const { return color_; }
    int Size() const { return size_; }

private:
    std::string subtitle_;
    int highlightPercent_ = 0;
    // Null means silent; otherwise the stream is written on each new ShowText, so it must outlive
    // this window.
    std::ostream* echo_;
    bool visible_ = false;
    std::string text_;
    // The last text given to ShowText, even an empty one, so a notice repeated after an empty text
    // is echoed again.
    std::string echoed_;
    Rgb color_;
    int size_ = 0;
    Rgb subtitleColor_;
    std::string subtitleFamily_;
    int subtitlePixels_ = 0;
    bool subtitleBold_ = false;
    SubtitlePrompt prompt_;
};

class HeadlessCaptionBar : public CaptionBar {
public:
    explicit HeadlessCaptionBar(std::ostream* echo = nullptr) : echo_(echo) {}
    void Show(const std::string& gbk, CaptionIcon icon, Rgb color) override;
    // Only clears the flag; the text, icon and colour of the last Show stay readable.
    void Hide() override { visible_ = false; }

    bool Visible() const { return visible_; }
    const std::string& Text() const { return text_; }
    CaptionIcon Icon() const { return icon_; }
    Rgb Color() const { return color_; }

private:
    std::ostream* echo_;
    bool visible_ = false;
    std::string text_;
    // Reported until the first Show.
    CaptionIcon icon_ = CaptionIcon::Information;
    Rgb color_;
};

class HeadlessStatusBar : public StatusBar {
public:
    // Keeps a single pane id and text, so writing a second pane overwrites the first.
    void SetPaneText(int paneId, const std::string& gbk) override {
        paneId_ = paneId;
        text_ = gbk;
    }
    int PaneId() const { return paneId_; }
    const std::string& Text() const { return text_; }

private:
    int paneId_ = 0;
    std::string text_;
};

}  // namespace szt
