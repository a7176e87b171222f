#pragma once
namespace szt {
class CMainFrame;
class CTestDlg;
/// Installs the tests (考试) on the main frame: 综合 generates a test as a background job
/// and shows it in the test pane, 交卷 grades it, 重做 reopens the wrong questions. Returns
/// the test pane, which lives as long as the frame's handlers.
CTestDlg& RegisterExamModule(CMainFrame& frame);
}  // namespace szt
