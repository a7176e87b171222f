/*
 * Builds the study context once and hands it to the frame's command and timer handlers, the
 * exercise module and the character list. Each handler holds the shared pointer, so the context
 * lives as long as any of them.
 */
#include "study/StudyModule.h"

#include <memory>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "study/CWordManagementDlg.h"
#include "study/StudyContext.h"
#include "study/exercise/ExerciseModule.h"

namespace szt {

StudyContext::StudyContext(CMainFrame& owner)
    : frame(owner), strokeNames(owner.App().Paths().Get(PathId::StrokeNames)), strokeDemo(owner, strokeNames) {}

CWordManagementDlg& RegisterStudyModule(CMainFrame& frame) {
    auto study = std::make_shared<StudyContext>(frame);
    // After a demonstration the word goes into the unknown-word book, as 保存 would put it.
    study->saveUnknownWord = [&frame](const std::string& word) { frame.App().SaveUnknownWord(word); };
    frame.SetCommandHandler(CommandIds::ID_SHOW_HANZI_STROKE, [study] {
        const std::string word = study->frame.App().CurrentWord;
        study->strokeDemo.Start(word);
        if (study->saveUnknownWord) study->saveUnknownWord(word);
    });
    // Both timer ids are routed straight to the demonstration window's handlers.
    frame.SetTimerStage(CShowHanZiStrokeDlg::kStrokeTimer, [study] { study->strokeDemo.OnStrokeTimer(); });
    frame.SetTimerStage(CShowHanZiStrokeDlg::kStepTimer, [study] { study->strokeDemo.OnStepTimer(); });
    RegisterExerciseModule(frame, study);
    return RegisterCharacterList(study);
}

}  // namespace szt
