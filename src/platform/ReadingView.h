#pragma once
/// The central reading view: rich text the user pastes or types, in the reading font and
/// colours. Sizes are in twips (1/20 point), as the ribbon's size combo speaks them.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/NoticeViews.h"

namespace szt {

struct ReadingFormat {
    std::string faceGbk;  ///< at most 31 bytes reach the view
    int sizeTwips = 600;
    Rgb text{220, 220, 220};
    Rgb background{83, 83, 83};
};

class ReadingView {
public:
    virtual ~ReadingView() = default;
    /// All text bold in the format's face, size and colour, the background behind it, the
    /// same format for new text, the caret at the start.
    virtual void ApplyDefaultFormat(const ReadingFormat& format) = 0;
    /// All text at this size (size only); the caret at the start.
    virtual void SetTextSize(int twips) = 0;
    /// All text in this colour; it becomes the colour of new text too.
    virtual void SetTextColor(Rgb color) = 0;
    virtual void SetBackground(Rgb color) = 0;
    /// The size of the text at the caret.
    virtual int TextSizeTwips() const = 0;
    /// Called after each paste into the view, once the pasted text is in.
    virtual void OnPasted(std::function<void()> handler) = 0;
    /// Called when the numeric keypad's + is pressed in the view, which takes the key.
    virtual void OnKeypadPlus(std::function<void()> /*handler*/) {}

    // Reading aloud. Positions count GBK bytes of the view's text.
    /// Lights bytes [start, start + length) as the sentence being read and scrolls it into
    /// sight; the text and its format stay as they are. A length of 0 puts the light out.
    virtual void LightRange(size_t /*start*/, size_t /*length*/) {}
    /// Where the caret stands.
    virtual size_t CaretPosition() const { return 0; }
    /// Called with the position of a click (a press and release without a drag).
    virtual void OnClicked(std::function<void(size_t position)> /*handler*/) {}
    /// Hides the lines of these indexes (0-based); every other line shows.
    virtual void SetHiddenLines(const std::vector<size_t>& /*lines*/) {}
    /// The space left and right of the text, in pixels.
    virtual void SetMargins(int /*pixels*/) {}
    /// Every line centred, or every line from the left.
    virtual void SetCentered(bool /*centered*/) {}
};

}  // namespace szt
