#pragma once
/// What the media module's commands share: the speech output and whose turn it is to use it,
/// the voice pane, recording, spoken answers, the English dialogue and reading aloud.
#include "media/CHanZiVoiceDlg.h"
#include "media/EnglishDialogue.h"
#include "media/ReadingDrills.h"
#include "media/ReadingPlayer.h"
#include "media/Recording.h"
#include "media/RecordingReplay.h"
#include "media/SpeechOutput.h"
#include "media/SpeechRecognition.h"
#include "media/SpokenAnswerListener.h"
#include "media/VoiceTurns.h"

namespace szt {

class CMainFrame;

struct MediaContext {
    MediaContext(CMainFrame& owner, bool threadedSpeech);
    CMainFrame& frame;
    SpeechOutput speech;
    VoiceTurns turns;
    CHanZiVoiceDlg voiceDlg;
    Recording recording;
    SpeechRecognition recognition;
    SpokenAnswerListener listener;
    EnglishDialogue dialogue;
    ReadingDrills drills;
    ReadingPlayer reader;
    RecordingReplay replay;
};

}  // namespace szt
