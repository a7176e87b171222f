#pragma once
/// The views of the learning pane (the word-management pane, PaneMode 3) that the core
/// writes into. Pointers are never null while the main frame lives.
#include "platform/BrowserHost.h"
#include "platform/ListView.h"
#include "platform/MovieHost.h"
#include "platform/PaneVisibility.h"
#include "platform/TextBox.h"

namespace szt {

struct LearningPaneViews {
    ListView* list = nullptr;             ///< 1027: the current character list
    MovieHost* strokeMovie = nullptr;     ///< 1041: strokes drawn one after the other
    MovieHost* componentMovie = nullptr;  ///< 1042: components lit in turn
    TextBox* information = nullptr;       ///< 1028: the information line
    BrowserHost* relatedWords = nullptr;  ///< 1008: the related-words page
    PaneVisibility* visibility = nullptr; ///< the pane on screen or not
};

}  // namespace szt
