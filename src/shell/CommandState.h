#pragma once
/// The update rules of the ribbon: whether an element is enabled and checked, from the
/// program's state. The desktop ribbon asks before it draws; the CLI can list the same.
#include "shell/CommandTable.h"

namespace szt {

/// The state the rules read.
struct CommandStateInputs {
    bool hasHandler = false;
    bool checkFlag = false;  ///< the ribbon model's check flag of the element's id
    int studyMode = 0;
    int paneMode = 0;
    int lastCountCombo = 0;
    bool hasCurrentWord = false;
    bool recording = false;
    bool subtitlesOn = false;
    bool recognitionReady = false;
    bool testSubmitted = false;
    int wordLength = 0;
};

struct ElementState {
    bool enabled = true;
    bool checked = false;
    bool operator==(const ElementState&) const = default;
};

/// An element whose command has no handler is disabled whatever its rule says.
ElementState EvaluateState(StateRule rule, int ruleValue, const CommandStateInputs& in);

}  // namespace szt
