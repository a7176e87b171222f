/*
 * Builds the media module's shared state once and wires it into the frame. RegisterMediaModule
 * makes one MediaContext behind a shared_ptr and binds ribbon commands, timer stages, closing
 * hooks and pane-hiding hooks to its members. It then adds the reading commands and the callbacks
 * that stop each voice user. Every frame handler captures a copy of the shared_ptr, so the context
 * lives as long as the frame keeps any of them, and the member references the lambdas also capture
 * stay valid that long. The dictation, dialogue, drill and replay commands claim a turn in
 * VoiceTurns before starting, and ShareTheVoice says what each user does when it loses its turn.
 */
#include "media/MediaModule.h"

#include <memory>

#include "media/MediaContext.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"

namespace szt {

// Members are built in their declaration order in MediaContext, not in the order of this list. The
// order there already puts speech, turns, recognition, listener and dialogue before the members
// that take them, such as drills, which takes four of them. Moving a member above one it uses
// would hand it an unbuilt object.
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
      drills(owner, speech, recognition, listener, dialogue.DialogueCandidates),
      reader(owner, speech, turns),
      replay(owner, owner.Services().speakers, threadedSpeech) {}

namespace {

/// 播放控制 and the view's own commands of 阅读: reading aloud.
void RegisterReadingCommands(CMainFrame& frame, const std::shared_ptr<MediaContext>& media) {
    namespace C = CommandIds;
    ReadingPlayer& reader = media->reader;
    // Each handler captures media by value only to keep the context, and so reader, alive while
    // the frame holds the handler; the work goes through the captured reference.
    frame.SetCommandHandler(C::ID_PLAY_PAUSE, [media, &reader] { reader.PlayOrPause(); });
    frame.SetCommandHandler(C::ID_MEDIA_RATE, [media, &reader] { reader.SetRate(0); });
    // This assumes the ids from ID_RATE_FAST3 to ID_RATE_SLOW3 are consecutive: ID_RATE_FAST3 gets
    // step 3, the next id 2, and so on, one less per id.
    for (int id = C::ID_RATE_FAST3; id <= C::ID_RATE_SLOW3; ++id)
        frame.SetCommandHandler(id, [media, &reader, step = 3 - (id - C::ID_RATE_FAST3)] { reader.SetRate(step); });
    using Mode = ReadingPlayer::ClickMode;
    frame.SetCommandHandler(C::ID_CLICKMODE, [media, &reader] { reader.ToggleClickToRead(); });
    frame.SetCommandHandler(C::ID_CLICKMODE_PAUSE, [media, &reader] { reader.SetClickMode(Mode::Word); });
    frame.SetCommandHandler(C::ID_CLICKMODE_CONTINUE, [media, &reader] { reader.SetClickMode(Mode::Sentence); });
    frame.SetCommandHandler(C::ID_BEGIN_REPEAT, [media, &reader] { reader.ToggleRepeat(); });
    // Paired by position with six consecutive ids starting at ID_REPEAT1, so that ID_REPEAT1 + 2,
    // for example, repeats 10 times.
    constexpr int kCounts[] = {3, 6, 10, 20, 50, 100};
    for (int i = 0; i < 6; ++i)
        frame.SetCommandHandler(C::ID_REPEAT1 + i, [media, &reader, n = kCounts[i]] { reader.RepeatTimes(n); });
    frame.SetCommandHandler(C::ID_JUMP_BLANK, [media, &reader] { reader.ToggleSkipBlanks(); });
    frame.SetCommandHandler(C::ID_SENTENCE_INTERVAL, [media, &reader] { reader.OnIntervalCombo(); });
    frame.SetCommandHandler(C::ID_HANZI_MODE, [media, &reader] { reader.ToggleChineseOnly(); });
    frame.SetCommandHandler(C::ID_INCRESE_INDENT, [media, &reader] { reader.ChangeMargins(ReadingPlayer::kMarginStep); });
    frame.SetCommandHandler(C::ID_DECRESE_INDENT, [media, &reader] { reader.ChangeMargins(-ReadingPlayer::kMarginStep); });
    frame.SetCommandHandler(C::ID_TEXT_CENTER, [media, &reader] { reader.ToggleCentered(); });
    frame.SetTimerStage(ReadingPlayer::kVoiceTimer, [media, &reader] { reader.OnVoiceTimer(); });
    frame.SetTimerStage(ReadingPlayer::kPauseTimer, [media, &reader] { reader.OnPauseTimer(); });
    RecordingReplay& replay = media->replay;
    // The turn is claimed only when replay is about to start, so pressing it to stop does not
    // silence the other users.
    frame.SetCommandHandler(C::ID_RECORD_REPLAY, [media, &replay] {
        if (!replay.Playing()) media->turns.Claim(VoiceTurns::User::Replay);
        replay.PlayOrStop();
    });
    frame.SetTimerStage(RecordingReplay::kWatchTimer, [media, &replay] { replay.OnWatchTimer(); });
    frame.OnHidingPanes([media, &reader] { reader.Stop(); });
    frame.OnClosing([media, &reader, &replay] {
        reader.Stop();
        replay.Stop();
    });
    // The views may outlive the frame (a widget goes with its window): they must not keep
    // the module alive past the voice it speaks with.
    std::weak_ptr<MediaContext> weak = media;
    // The callback holds only a weak pointer; once the context is gone, lock() yields null and the
    // click or edit is dropped.
    if (ReadingView* view = frame.Services().readingView)
        view->OnClicked([weak](size_t position) {
            if (auto m = weak.lock()) m->reader.OnClick(position);
        });
    if (TextBox* box = frame.Services().readingTextBox)
        box->OnChanged([weak] {
            if (auto m = weak.lock()) m->reader.OnTextChanged();
        });
}

/// One voice at a time: each user of the voice stops when another starts.
void ShareTheVoice(const std::shared_ptr<MediaContext>& media) {
    using User = VoiceTurns::User;
    // The callbacks go to turns, which the context itself owns. A shared_ptr captured here would
    // make the context keep itself alive, so a raw pointer is used; turns cannot outlive the
    // context it points into.
    MediaContext* m = media.get();
    m->turns.OnStop(User::Dictation, [m] {
        // StartOrStop toggles, so it is called only while running; otherwise losing the turn would
        // start dictation.
        if (m->voiceDlg.Running()) m->voiceDlg.StartOrStop();
    });
    m->turns.OnStop(User::Dialogue, [m] {
        if (m->dialogue.Running()) m->dialogue.End();
    });
    // Drills, reading and replay get Stop unconditionally, with no running check as for dictation
    // and dialogue.
    m->turns.OnStop(User::Drills, [m] { m->drills.Stop(); });
    m->turns.OnStop(User::Reading, [m] { m->reader.Stop(); });
    m->turns.OnStop(User::Replay, [m] { m->replay.Stop(); });
}

}  // namespace

// The returned dialog belongs to the context, which stays alive through the handlers registered
// below, so the reference lasts as long as the frame keeps them.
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
    // Level n goes to id ID_LSN_INTERVAL1 + n - 1, e.g. level 3 to ID_LSN_INTERVAL1 + 2; the five
    // ids must be consecutive.
    for (int level = 1; level <= 5; ++level)
        frame.SetCommandHandler(C::ID_LSN_INTERVAL1 + level - 1, [media, &dlg, level] { dlg.SetSmartLevel(level); });
    frame.SetCommandHandler(C::ID_TTS, [media, &dlg] {
        // As with replay, the turn is claimed only on a start, because StartOrStop also stops.
        if (!dlg.Running()) media->turns.Claim(VoiceTurns::User::Dictation);
        dlg.StartOrStop();
    });
    frame.SetCommandHandler(C::ID_PAUSE_LISTENING, [media, &dlg] { dlg.TogglePause(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kSentenceTimer, [media, &dlg] { dlg.OnSentenceTimer(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kUtteranceTimer, [media, &dlg] { dlg.OnUtteranceTimer(); });
    frame.SetTimerStage(CHanZiVoiceDlg::kRepeatTimer, [media, &dlg] { dlg.OnRepeatTimer(); });
    Recording& rec = media->recording;
    frame.SetCommandHandler(C::ID_BEGIN_RECORD, [media, &rec] {
        // The speakers would be recorded too.
        media->replay.Stop();
        rec.Start();
    });
    frame.SetCommandHandler(C::ID_STOP_RECORD, [media, &rec] { rec.Stop(); });
    frame.SetCommandHandler(C::ID_RECORD_EXPORT, [media, &rec] { rec.Export(); });
    frame.SetTimerStage(Recording::kExportTimer, [media, &rec] { rec.OnExportTimer(); });
    frame.OnClosing([media, &rec] { rec.OnClosing(); });
    frame.SetTimerStage(SpeechRecognition::kResultTimer, [media] { media->recognition.OnResultTimer(); });
    // The frame gets a plain pointer to the listener, whose lifetime is the context's.
    frame.SetSpoken(&media->listener);
    frame.OnClosing([media] { media->listener.StopListening(); });
    EnglishDialogue& dialogue = media->dialogue;
    frame.SetCommandHandler(C::ID_BEGIN_DIALOGUE, [media, &dialogue] {
        if (!dialogue.Running()) media->turns.Claim(VoiceTurns::User::Dialogue);
        dialogue.BeginOrEnd();
    });
    frame.SetTimerStage(TimerIds::DialogueOutputPoll, [media, &dialogue] { dialogue.OnOutputTimer(); });
    frame.OnClosing([media, &dialogue] { dialogue.End(); });
    frame.OnHidingPanes([media, &dialogue] { dialogue.StopRecogniser(); });
    ReadingDrills& drills = media->drills;
    using Drill = ReadingDrills::Drill;
    auto toggle = [media, &drills](Drill drill) {
        // Running() names the active drill: picking a different drill, or any drill while none
        // runs, claims the turn, while picking the running one just toggles it off without a
        // claim.
        if (drills.Running() != drill) media->turns.Claim(VoiceTurns::User::Drills);
        drills.Toggle(drill);
    };
    frame.SetCommandHandler(C::ID_ARITHMETIC_DRILL, [toggle] { toggle(Drill::Arithmetic); });
    frame.SetCommandHandler(C::ID_ARITHMETIC_MAXIMUM, [media, &drills] { drills.OnMaximumCombo(); });
    frame.SetCommandHandler(C::ID_REPEAT_DRILL, [toggle] { toggle(Drill::Repeat); });
    frame.SetCommandHandler(C::ID_DIALOGUE_LINE_DRILL, [toggle] { toggle(Drill::DialogueLine); });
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
    // Registered after the module's own handlers; ShareTheVoice comes last, once every member it
    // stops has its commands.
    RegisterReadingCommands(frame, media);
    ShareTheVoice(media);
    return dlg;
}

}  // namespace szt
