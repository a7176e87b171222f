/*
 * Maps one ribbon element's update rule and rule value to an enabled and checked pair, reading
 * only the inputs that the rule names. The result starts enabled and unchecked, and a missing
 * handler is applied last.
 */
#include "shell/CommandState.h"

namespace szt {

ElementState EvaluateState(StateRule rule, int value, const CommandStateInputs& in) {
    ElementState s;
    switch (rule) {
    case StateRule::Always: break;
    // Rule values are matched by plain equality, so a button with value 31 is checked only while
    // studyMode is exactly 31.
    case StateRule::CheckedWhenStudyMode: s.checked = in.studyMode == value; break;
    case StateRule::CheckedWhenPaneMode: s.checked = in.paneMode == value; break;
    case StateRule::CheckedWhenLastCount: s.checked = in.lastCountCombo == value; break;
    case StateRule::CheckedFlag: s.checked = in.checkFlag; break;
    case StateRule::EnabledWithCurrentWord: s.enabled = in.hasCurrentWord; break;
    case StateRule::EnabledWhileRecording: s.enabled = in.recording; break;
    case StateRule::EnabledWhileNotRecording: s.enabled = !in.recording; break;
    case StateRule::EnabledWhileSubtitles: s.enabled = in.subtitlesOn; break;
    case StateRule::CheckedFlagInPaneMode:
        s.enabled = in.paneMode == value;
        s.checked = in.checkFlag;
        break;
    case StateRule::EnabledWhileRecognitionReady: s.enabled = in.recognitionReady; break;
    case StateRule::CheckedWhenWordLength: s.checked = in.wordLength == value; break;
    case StateRule::EnabledWhileTestOpen: s.enabled = !in.testSubmitted; break;
    case StateRule::EnabledWhileTestSubmitted: s.enabled = in.testSubmitted; break;
    }
    // Applied after the switch so it overrides any enable a rule set, while checked is left as the
    // rule set it; the test expects {false, true} for a handler-less element whose study mode
    // matches.
    if (!in.hasHandler) s.enabled = false;
    return s;
}

}  // namespace szt
