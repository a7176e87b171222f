#pragma once
/// The views of the character exercise window (PaneMode 9) and of the stroke pad that the
/// core writes into, and the input they hand back: keys pressed in the window and strokes
/// drawn on the window or the pad. Pointers other than `pictures` are never null while the
/// main frame lives.
#include <functional>
#include <string>
#include <vector>

#include "platform/BrowserHost.h"
#include "platform/DialogWindow.h"
#include "platform/MovieHost.h"
#include "platform/TextBox.h"
#include "platform/StrokePictureWriter.h"
#include "platform/StrokeSample.h"

namespace szt {

/// A key pressed in the exercise window.
struct ExerciseKey {
    enum Kind { Enter, F1, Down, Keypad, Other } kind = Other;
    int digit = 0;  ///< Keypad: 0–9
    static ExerciseKey Digit(int d) { return {Keypad, d}; }
};

/// What the exercise views report; the core sets the handlers, the views call them.
struct ExerciseInput {
    std::function<void(ExerciseKey)> onKey;
    /// A stroke drawn while handwriting is on, as sampled every 10 ms.
    std::function<void(const std::vector<StrokeSample>&)> onStroke;
    /// The pad was closed by its user.
    std::function<void()> onPadClosed;
    /// Whether drawing is on (手写): views draw ink and sample only then.
    std::function<bool()> handwriting;
    /// Turns the shape second opinion on drawn strokes on or off (a kept setting).
    std::function<void(bool)> setShapeSecondOpinion;
    /// A left-button release in the sentence text pane (its selection is looked at).
    std::function<void()> onSentenceRelease;
    /// Set by the views: makes a ribbon category (UTF-8 name) the active one.
    std::function<void(const std::string& utf8Name)> activateCategory;
};

struct ExerciseViews {
    MovieHost* movie = nullptr;        ///< 1041: the character being rebuilt
    BrowserHost* question = nullptr;   ///< 1040: the context word with the character asked
    BrowserHost* palette = nullptr;    ///< 1008: the stroke or component pictures to click
    DialogWindow* strokePad = nullptr; ///< 379: 笔画手写板
    TextBox* sentenceText = nullptr;   ///< 1025 of the sentence text pane (PaneMode 7)
    ExerciseInput* input = nullptr;
    /// Draws the stroke pictures of the palette where the program folder lacks them; null:
    /// the palette shows whatever pictures there are.
    StrokePictureWriter* pictures = nullptr;
};

}  // namespace szt
