#include "media/MediaModule.h"

#include <memory>

#include "media/MediaContext.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"

namespace szt {

MediaContext::MediaContext(CMainFrame& owner, bool threadedSpeech)
    : frame(owner),
      speech(owner.Services().voice, threadedSpeech),
      voiceDlg(owner, *owner.Services().dictationBox, owner.Services().dictationLook, speech),
      recording(owner),
      recognition(owner, owner.Services().recognizer, owner.App().Paths().Get(PathId::TempFolder),
                  owner.Services().englishDictionary),
      listener(owner, recognition, owner.Services().speechInput),
      dialogue(owner, speech,
               {owner.Services().dictationBox, owner.Services().dialogueChoices, owner.Services().dialogueAside}),
      drills(owner, speech, recognition, listener, dialogue.DialogueCandidates) {}

CHanZiVoiceDlg& RegisterMediaModule(CMainFrame& frame) {
    namespace C = CommandIds;
    // The fake voice of tests and the CLI answers at once; only a real voice needs threads.
    const bool threaded = frame.Services().voiceThreads;
    auto media = std::make_shared<MediaContext>(frame, threaded);
    CHanZiVoiceDlg& dlg = media->voiceDlg;
    frame.SetCommandHandler(C::ID_BEGIN_REALSCENE_TALK, [media, &dlg] { dlg.ImportClipboard(); });
    frame.SetCommandHandler(C::ID_VOICE_TEXT_RANDOM, [media, &dlg] { dlg.Shuffle(); });
    frame.SetCommandHandler(C::ID_VOICE_TEXT_PLAYTIMES, [media, &dlg] { dlg.OnPlayCountCombo(); });
    frame.SetCommandHandler(C::ID_VOICE_TEXT_INTERNAL, [media, &dlg] { dlg.OnIntervalCombo(); });
    frame.SetCommandHandler(C::ID_AUTO_INTERVAL, [media, &dlg] { dlg.ToggleSmartInterval(); });
    for (int level = 1; level <= 5; ++level)
        frame.SetCommandHandler(C::ID_LSN_INTERVAL1 + level - 1, [media, &dlg, level] { dlg.SetSmartLevel(level); });
    frame.SetCommandHandler(C::ID_TTS, [media, &dlg] { dlg.StartOrStop(); });
    frame.SetCommandHandler(C::ID_PAUSE_LISTENING, [media, &dlg] { dlg.TogglePause(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kSentenceTimer, [media, &dlg] { dlg.OnSentenceTimer(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kUtteranceTimer, [media, &dlg] { dlg.OnUtteranceTimer(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kRepeatTimer, [media, &dlg] { dlg.OnRepeatTimer(); });
    Recording& rec = media->recording;
    frame.SetCommandHandler(C::ID_BEGIN_RECORD, [media, &rec] { rec.Start(); });
    frame.SetCommandHandler(C::ID_STOP_RECORD, [media, &rec] { rec.Stop(); });
    frame.SetCommandHandler(C::ID_RECORD_EXPORT, [media, &rec] { rec.Export(); });
    frame.SetTimerStage(Recording::kExportTimer, [media, &rec] { rec.OnExportTimer(); });
    frame.OnClosing([media, &rec] { rec.OnClosing(); });
    frame.SetTimerStage(SpeechRecognition::kResultTimer, [media] { media->recognition.OnResultTimer(); });
    frame.SetSpoken(&media->listener);
    frame.OnClosing([media] { media->listener.StopListening(); });
    EnglishDialogue& dialogue = media->dialogue;
    frame.SetCommandHandler(C::ID_BEGIN_DIALOGUE, [media, &dialogue] { dialogue.BeginOrEnd(); });
    frame.SetTimerStage(TimerIds::DialogueOutputPoll, [media, &dialogue] { dialogue.OnOutputTimer(); });
    frame.OnClosing([media, &dialogue] { dialogue.End(); });
    frame.OnHidingPanes([media, &dialogue] { dialogue.StopRecogniser(); });
    ReadingDrills& drills = media->drills;
    using Drill = ReadingDrills::Drill;
    frame.SetCommandHandler(C::ID_ARITHMETIC_DRILL, [media, &drills] { drills.Toggle(Drill::Arithmetic); });
    frame.SetCommandHandler(C::ID_ARITHMETIC_MAXIMUM, [media, &drills] { drills.OnMaximumCombo(); });
    frame.SetCommandHandler(C::ID_REPEAT_DRILL, [media, &drills] { drills.Toggle(Drill::Repeat); });
    frame.SetCommandHandler(C::ID_DIALOGUE_LINE_DRILL, [media, &drills] { drills.Toggle(Drill::DialogueLine); });
    frame.SetTimerStage(ReadingDrills::kArithmeticTimer, [media, &drills] { drills.OnArithmeticTimer(); });
    frame.SetTimerStage(ReadingDrills::kRepeatTimer, [media, &drills] { drills.OnRepeatTimer(); });
    frame.SetTimerStage(ReadingDrills::kDialogueLineTimer, [media, &drills] { drills.OnDialogueLineTimer(); });
    frame.OnClosing([media, &drills] { drills.Stop(); });
    // The view may outlive the frame (a widget goes with its window): it must not keep the
    // module alive past the voice it speaks with.
    if (ReadingView* look = frame.Services().dictationLook) {
        std::weak_ptr<MediaContext> weak = media;
        look->OnPasted([weak] {
            if (auto m = weak.lock()) m->voiceDlg.OnPasted();
        });
        look->OnKeypadPlus([weak] {
            if (auto m = weak.lock()) m->voiceDlg.SkipRepetitions();
        });
    }
    return dlg;
}

}  // namespace szt
