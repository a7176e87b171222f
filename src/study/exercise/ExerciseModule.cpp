/*
 * Builds one shared module that owns the study context, the character exercise dialog, the
 * sentence exercise and the sentence text pane, then binds to it the frame's commands, timer
 * stages, a link action, a preparation job and the exercise views' input callbacks. Every lambda
 * captures the shared pointer, so the module stays alive as long as the frame keeps any of these
 * handlers. The dialog sits in the middle: the sentence exercise is built with it, and its
 * OnSentenceQuestionDone reports each finished character back to the sentence exercise. The
 * returned dialog reference is valid only while that sharing lasts.
 */
#include "study/exercise/ExerciseModule.h"

#include "platform/DictionaryWindow.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DictionaryLookup.h"
#include "study/StudyContext.h"
#include "shell/LinkCommands.h"
#include "study/exercise/CHanZiExerciseDlg.h"
#include "study/exercise/CSentenceExercise.h"
#include "study/exercise/CSentenceExerciseDlg.h"

namespace szt {

namespace {

// Members are built in declaration order. study comes first because the dialog is built from
// *study and the sentence exercise from study->strokeNames. The dialog comes before the sentence
// exercise, which is built with it.
struct ExerciseModule {
    ExerciseModule(CMainFrame& f, std::shared_ptr<StudyContext> s)
        : study(std::move(s)),
          dialog(f, *study, f.Services().exercise),
          sentences(f, dialog, study->strokeNames),
          sentencePane(f, *f.Services().exercise.sentenceText) {}
    std::shared_ptr<StudyContext> study;
    CHanZiExerciseDlg dialog;
    CSentenceExercise sentences;
    CSentenceExerciseDlg sentencePane;
};

// Checks the ribbon button of mode 1 (basic) or mode 2 (random); any other mode leaves both
// unchecked.
void ShowWordMode(CMainFrame& frame, int mode) {
    frame.Ribbon().SetChecked(CommandIds::ID_CIZUMODE_BASIC, mode == 1);
    frame.Ribbon().SetChecked(CommandIds::ID_CIZUMODE_RANDOM, mode == 2);
}

}  // namespace

CHanZiExerciseDlg& RegisterExerciseModule(CMainFrame& frame, std::shared_ptr<StudyContext> study) {
    auto module = std::make_shared<ExerciseModule>(frame, std::move(study));
    CHanZiExerciseDlg& dlg = module->dialog;
    using namespace CommandIds;
    frame.SetCommandHandler(ID_HZEXERCISE_PART, [module] { module->dialog.StartExercise(ExerciseModes::Component); });
    frame.SetCommandHandler(ID_HZEXERCISE_BIHUA, [module] { module->dialog.StartExercise(ExerciseModes::Stroke); });
    frame.SetCommandHandler(ID_HZEXERCISE_HANZI,
                            [module] { module->dialog.StartExercise(ExerciseModes::WholeCharacter); });
    frame.SetCommandHandler(ID_HANZIQST_NEXT, [module] { module->dialog.NextQuestion(); });
    frame.SetCommandHandler(ID_HANZI_REVIEW, [module] { module->dialog.Review(); });
    // mode is captured by value, so each of the two handlers sets its own mode on both the dialog
    // and the ribbon.
    for (int mode : {1, 2})
        frame.SetCommandHandler(mode == 1 ? ID_CIZUMODE_BASIC : ID_CIZUMODE_RANDOM, [module, &frame, mode] {
            module->dialog.ContextWordMode = mode;
            ShowWordMode(frame, mode);
        });
    // The indicators show how answers come in; a click on one changes nothing. 语音 switches
    // spoken answers on and off.
    frame.SetCommandHandler(ID_BISHUN_CLICK, [] {});
    frame.SetCommandHandler(ID_BISHUN_ASR, [module] { module->dialog.ToggleSpokenAnswers(); });
    frame.SetCommandHandler(ID_BISHUN_NUMINPUT, [] {});
    // Each 手写 command flips HandwritingMode and shows the stroke pad; when the pad is closed,
    // onPadClosed below clears the flag.
    frame.SetCommandHandler(ID_BISHUN_HANDWRITING, [module, &frame] {
        CHanZiExerciseDlg& d = module->dialog;
        d.HandwritingMode = !d.HandwritingMode;
        frame.Services().exercise.strokePad->Show();
    });
    // The ribbon starts with the click indicator on and the word-mode buttons matching the
    // dialog's current ContextWordMode.
    frame.Ribbon().SetChecked(ID_BISHUN_CLICK, true);
    ShowWordMode(frame, dlg.ContextWordMode);

    // The sentence exercise and the sentence text pane.
    frame.SetCommandHandler(ID_SENTENCE_EXERCISE, [module] { module->sentences.Start(); });
    frame.SetCommandHandler(ID_IMPORT_TTS_TEXT, [module] { module->sentencePane.ToggleImport(); });
    frame.SetCommandHandler(ID_EXCERSIZE_WORD, [module] { module->sentencePane.SplitText(); });
    // A C++17 lambda cannot capture a structured binding directly, so it is copied into size by an
    // init-capture; the three commands pass sizes 1, 2 and 3.
    for (auto [id, size] : {std::pair{ID_SINGLE_WORD, 1}, {ID_MULTI_WORD, 2}, {ID_SENTENCE_PARTEN, 3}})
        frame.SetCommandHandler(id, [module, size = size] { module->sentencePane.SetPictureSize(size); });
    // Size 2 (ID_MULTI_WORD) starts out checked.
    frame.Ribbon().SetChecked(ID_MULTI_WORD, true);
    // The pane reports each chosen size to the sentence exercise, which keeps it in PictureSize.
    module->sentencePane.OnPictureSize = [module](int size) { module->sentences.PictureSize = size; };
    // Without a dictionary window, the pane's ShowEnglishWordPopup is left unset; with one, the
    // popup is placed within a rectangle covering the whole screen.
    if (DictionaryWindow* popup = frame.Services().dictionary) {
        // The popup opens beside the cursor and flips at the screen's edges.
        module->sentencePane.ShowEnglishWordPopup = [&frame, popup](const std::string& word) {
            frame.Dictionary().ShowEnglishWordPopup({0, 0, popup->ScreenWidth(), popup->ScreenHeight()}, word,
                                                    SentencePaneTimers::PopupCheck);
        };
    }
    // Each finished sentence question in the dialog hands control back to the sentence exercise so
    // it can move on.
    dlg.OnSentenceQuestionDone = [module] { module->sentences.OnCharacterDone(); };
    frame.Links().SetAction(LinkCommands::kTextExerciseData, [module] { module->sentences.NextSentenceData(); });
    // PrepareRow is the preparation work for jobs of CSentenceExercise::kJobKind, and OnRowReady
    // runs from the RowReady timer stage.
    frame.App().SetPreparationWork(CSentenceExercise::kJobKind, [module] { module->sentences.PrepareRow(); });
    frame.SetTimerStage(SentenceTimers::RowReady, [module] { module->sentences.OnRowReady(); });
    frame.SetTimerStage(SentencePaneTimers::LookupSelection, [module] { module->sentencePane.OnLookupTimer(); });

    frame.SetTimerStage(ExerciseTimers::StrokeStep, [module] { module->dialog.OnStepTimer(); });
    frame.SetTimerStage(ExerciseTimers::HintClear, [module] { module->dialog.OnHintClearTimer(); });
    frame.SetTimerStage(ExerciseTimers::FinishQuestion, [module] { module->dialog.OnFinishTimer(); });
    frame.SetTimerStage(ExerciseTimers::TypedReset, [module] { module->dialog.OnTypedResetTimer(); });
    frame.SetTimerStage(ExerciseTimers::SpokenAnswer, [module] { module->dialog.OnSpokenAnswerTimer(); });

    // The input callbacks are bound only when the exercise input view exists; each one forwards to
    // the dialog or to the pane.
    if (ExerciseInput* input = frame.Services().exercise.input) {
        // The views live as long as the frame; the module as long as its handlers.
        input->onKey = [module](ExerciseKey key) { module->dialog.OnKey(key); };
        input->onStroke = [module](const std::vector<StrokeSample>& s) { module->dialog.OnDrawnStroke(s); };
        input->onPadClosed = [module] { module->dialog.HandwritingMode = false; };
        input->handwriting = [module] { return module->dialog.HandwritingMode; };
        input->setShapeSecondOpinion = [module](bool on) { module->dialog.ShapeSecondOpinion = on; };
        input->onSentenceRelease = [module] { module->sentencePane.OnMouseRelease(); };
    }
    return dlg;
}

}  // namespace szt
