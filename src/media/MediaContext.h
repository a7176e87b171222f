#pragma once
/// What the media module's commands share: the speech output, the voice pane, recording,
/// spoken answers and the English dialogue.
#include "media/CHanZiVoiceDlg.h"
#include "media/EnglishDialogue.h"
#include "media/ReadingDrills.h"
#include "media/Recording.h"
#include "media/SpeechOutput.h"
#include "media/SpeechRecognition.h"
#include "media/SpokenAnswerListener.h"

namespace szt {

class CMainFrame;

struct MediaContext {
    MediaContext(CMainFrame& owner, bool threadedSpeech);
    CMainFrame& frame;
    SpeechOutput speech;
    CHanZiVoiceDlg voiceDlg;
    Recording recording;
    SpeechRecognition recognition;
    SpokenAnswerListener listener;
    EnglishDialogue dialogue;
    ReadingDrills drills;
};

}  // namespace szt
