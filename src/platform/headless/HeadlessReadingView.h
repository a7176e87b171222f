#pragma once
/// The reading view without a window: it keeps the format it was given.
#include <utility>

#include "platform/ReadingView.h"

namespace szt {

class HeadlessReadingView : public ReadingView {
public:
    void ApplyDefaultFormat(const ReadingFormat& format) override {
        face = format.faceGbk;
        sizeTwips = format.sizeTwips;
        text = format.text;
        background = format.background;
        bold = true;
        ++defaultsApplied;
    }
    void SetTextSize(int twips) override { sizeTwips = twips; }
    void SetTextColor(Rgb color) override { text = color; }
    void SetBackground(Rgb color) override { background = color; }
    int TextSizeTwips() const override { return sizeTwips; }
    void OnPasted(std::function<void()> handler) override { pasted = std::move(handler); }
    void OnKeypadPlus(std::function<void()> handler) override { keypadPlus = std::move(handler); }

    void LightRange(size_t start, size_t length) override { lit = {start, length}; }
    size_t CaretPosition() const override { return caret; }
    void OnClicked(std::function<void(size_t)> handler) override { clicked = std::move(handler); }
    void SetHiddenLines(const std::vector<size_t>& lines) override { hiddenLines = lines; }
    void SetMargins(int pixels) override { margins = pixels; }
    void SetCentered(bool on) override { centered = on; }

    /// A click of the user at byte `position`.
    void Click(size_t position) {
        if (clicked) clicked(position);
    }
    /// What a paste by the user does: the text goes in, then the handler runs.
    void Paste() {
        if (pasted) pasted();
    }

    std::string face;
    int sizeTwips = 600;
    Rgb text{220, 220, 220};
    Rgb background{83, 83, 83};
    bool bold = false;
    int defaultsApplied = 0;
    std::function<void()> pasted;
    std::function<void()> keypadPlus;
    std::function<void(size_t)> clicked;
    std::pair<size_t, size_t> lit{0, 0};  ///< the lit range: start, length
    size_t caret = 0;
    std::vector<size_t> hiddenLines;
    int margins = 0;
    bool centered = false;
};

}  // namespace szt
