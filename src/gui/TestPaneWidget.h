#pragma once
/// The test pane (CTestDlg, hosted by CTestPane): the question tree at left 30, 220 wide,
/// and the question page filling the rest. The tree shows the core's items with their state
/// images (unanswered, answered, right, wrong) and forwards clicks; 交卷 with open questions
/// asks before it hands the test in.
#include <QTreeWidget>
#include <QWidget>
#include <memory>

#include "platform/qt/QtBrowserHost.h"

namespace szt {

class CTestDlg;

class TestPaneWidget : public QWidget {
public:
    explicit TestPaneWidget(QWidget* parent = nullptr);
    /// The core goes before its views (see MainWindow), so this leaves the core alone.
    ~TestPaneWidget() override;

    QtBrowserHost& Browser() { return *browser_; }
    QTreeWidget* Tree() const { return tree_; }
    /// The attached test; null before Attach.
    CTestDlg* Test() const { return test_; }
    /// Shows `test` from now on; the pane must outlive nothing of it.
    void Attach(CTestDlg& test);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void Rebuild();

    QTreeWidget* tree_;
    std::unique_ptr<QtBrowserHost> browser_;
    CTestDlg* test_ = nullptr;
};

}  // namespace szt
