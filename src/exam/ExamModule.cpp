/*
 * Wires the test commands and a timer stage onto the main frame around one ExamContext, which
 * every handler holds through a shared pointer. Starting a test clears the pane, marks the app's
 * job as test generation and runs MakeTest on the job, which fills `generated`. The present-timer
 * stage then waits for JobDone to turn non-zero, stops its own timer and hands the questions to
 * the pane. Submit acts only before TestSubmitted is set, and redo only after it.
 */
#include "exam/ExamModule.h"

#include <memory>

#include "exam/CTestDlg.h"
#include "exam/TestJob.h"
#include "exam/TestSource.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "text/Encoding.h"

namespace szt {
namespace {

/// The frame timer that shows a generated test once its job has finished.
constexpr int kPresentTimer = 3252;

struct ExamContext {
    ExamContext(CMainFrame& f, BrowserHost& browser) : frame(f), candidates(f.App().Paths()), test(f, browser) {}
    CMainFrame& frame;
    CandidateLines candidates;
    CTestDlg test;
    std::vector<TestQuestion> generated;  ///< written by the job, read after JobDone
};

void StartTest(ExamContext& c) {
    CKadoHanZiApp& app = c.frame.App();
    // Refuses to start while another job runs and posts a notice instead of waiting.
    if (app.JobRunning()) {
        app.PostNotice(1, Utf8ToGbk("请等待当前任务完成后再试！"), 3);
        return;
    }
    TestRequest request;
    request.characters = ReadTestCharacters(app.CurrentCharList);
    request.browserWidth = c.frame.Services().testBrowser->ViewWidth();
    c.test.Clear();
    c.generated.clear();
    app.JobKind = JobKinds::TestGeneration;
    app.JobDone = 0;
    c.frame.ShowPaneMode(2);
    // The job lambda takes the request by value and the context by reference; the context stays
    // alive because the frame's handlers share it. When StartJob fails, no timer is set.
    if (!app.StartJob([&c, &app, request] { c.generated = MakeTest(app, c.candidates, request); })) return;
    // The export stages only stop for this job kind; the test pane shows the result.
    c.frame.SetTimer(TimerIds::ExportPage, 500);
    c.frame.SetTimer(kPresentTimer, 500);
}

}  // namespace

CTestDlg& RegisterExamModule(CMainFrame& frame) {
    auto c = std::make_shared<ExamContext>(frame, *frame.Services().testBrowser);
    frame.SetCommandHandler(CommandIds::ID_ALL_TEST, [c] { StartTest(*c); });
    frame.SetCommandHandler(CommandIds::ID_TEST_SUBMIT, [c] {
        if (!c->frame.App().TestSubmitted) c->test.Submit();
    });
    frame.SetCommandHandler(CommandIds::ID_RETEST, [c] {
        if (c->frame.App().TestSubmitted) c->test.Redo();
    });
    frame.SetTimerStage(kPresentTimer, [c] {
        if (c->frame.App().JobDone.load() == 0) return;
        c->frame.KillTimer(kPresentTimer);
        c->test.Present(std::move(c->generated));
        c->generated.clear();
    });
    return c->test;
}

}  // namespace szt
