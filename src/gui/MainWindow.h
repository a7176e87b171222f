#pragma once
/// The main window of 识字帖: a view over the core's application object, main frame and
/// desktop frame. It builds the ribbon, the caption bar, the reading view, the dockable panes
/// and the status bar, hands the core its Qt services and then lets the core start up.
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/CKadoHanZiApp.h"
#include "gui/CataloguePane.h"
#include "gui/ExercisePaneWidget.h"
#include "gui/SentencePaneWidget.h"
#include "platform/qt/QtStrokePictureWriter.h"
#include "gui/LearningPaneWidget.h"
#include "gui/MiniHtmlWindow.h"
#include "gui/NoticeSurface.h"
#include "gui/PrintCommands.h"
#include "gui/RibbonWidget.h"
#include "gui/StrokeDemoWindow.h"
#include "gui/VoicePaneWidget.h"
#include "gui/TestPaneWidget.h"
#include "gui/GamePaneWidget.h"
#include "gui/WorkspaceWidget.h"
#include "platform/AudioOutput.h"
#include "platform/DesktopServices.h"
#include "platform/GrammarRecognizer.h"
#include "platform/SpeechVoice.h"
#include "platform/headless/PosixProcessRunner.h"
#include "platform/qt/QtCaptionBar.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtNoticeToast.h"
#include "platform/qt/QtShellServices.h"
#include "platform/qt/QtSubtitleWindow.h"
#include "platform/qt/QtReadingView.h"
#include "platform/qt/QtTextBox.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopFrame.h"

namespace szt {

/// What the window takes from outside; tests replace the clock, the settings, the desktop
/// services and the process end.
struct MainWindowOptions {
    std::string programFolder;
    TimerHost* timers = nullptr;        ///< null: Qt timers
    SettingsStore* settings = nullptr;  ///< null: QSettings
    ShellServices* shell = nullptr;     ///< null: the desktop's
    std::function<void(int)> endProcess;  ///< null: end the process at once
    /// Whether a compositor makes the subtitle window's background transparent; unset: ask
    /// the display.
    std::optional<bool> composited;
    /// Sees the learning pane's views before the core gets them; tests put a recording
    /// host in front of a movie widget here.
    std::function<void(LearningPaneViews&)> learningPaneViews;
    /// The voice that speaks; null: espeak-ng through the sound server (or silently, at the
    /// pace of speech, where no server runs).
    SpeechVoice* voice = nullptr;
    /// The microphone; null: the sound server's default input.
    WaveInput* waveInput = nullptr;
    /// The microphone for spoken answers; null: a stream of its own from the sound server.
    WaveInput* speechInput = nullptr;
    /// The recogniser of spoken answers; null: pocketsphinx with the installed English model,
    /// or none when that model is not installed.
    GrammarRecognizer* recognizer = nullptr;
    /// The file dialogs; null: Qt's.
    FileDialogs* fileDialogs = nullptr;
    /// Whether the reference lists load while the window shows (else before it shows, as
    /// the benchmark compares).
    bool loadDataInBackground = true;
    /// Called once the window has painted for the first time.
    std::function<void()> firstPainted;
};

class MainWindow : public QMainWindow, public FrameWindow, public PaneHost, public PaneFocus {
public:
    explicit MainWindow(MainWindowOptions options);
    ~MainWindow() override;

    CKadoHanZiApp& App() { return *app_; }
    CMainFrame& Frame() { return *frame_; }
    DesktopFrame& Desktop() { return *desktop_; }
    RibbonWidget& Ribbon() { return *ribbon_; }
    QtSubtitleWindow& Subtitle() { return *subtitle_; }
    QtCaptionBar& Caption() { return *caption_; }
    /// Where notices show: the subtitle window or, without a compositor, the toast.
    NoticeSurface& Notices() { return *notices_; }
    QtNoticeToast& Toast() { return *toast_; }
    /// The status-bar pane that keeps the last notice's text.
    QLabel* NoticePane() const { return noticePane_; }
    PrintCommands& Printing() { return *printing_; }
    QTextEdit* ReadingView() const { return reading_; }
    WorkspaceWidget& Workspace() { return *workspace_; }
    LearningPaneWidget& Learning() { return *learning_; }
    VoicePaneWidget& Voice() { return *voice_; }
    TestPaneWidget& TestPane() { return *testPane_; }
    GamePaneWidget& GamePane() { return *gamePane_; }
    QtTextBox& LessonTextBox() { return catalogue_->LessonBox(); }
    CataloguePane& Catalogue() { return *catalogue_; }
    PosixProcessRunner& Processes() { return processes_; }
    QDockWidget* Pane(int paneMode) const;
    QLabel* StatusPane() const { return statusPane_; }
    MiniHtmlWindow& MiniHtml() { return *miniHtml_; }
    StrokeDemoWindow& StrokeDemo() { return *strokeDemo_; }
    ExercisePaneWidget& Exercise() { return *exercise_; }
    SentencePaneWidget& SentencePane() { return *sentencePane_; }
    StrokePadWindow& StrokePad() { return *strokePad_; }

    // FrameWindow
    void Maximize() override;
    void Hide() override { hide(); }
    void ShowStatusBar() override;
    void PrepareReadingView(int leftMargin) override;
    void SetCategoryVisible(int index, bool visible) override { ribbon_->SetCategoryVisible(index, visible); }
    void ApplyLook(int look) override;
    void SetToolbarShown(bool shown) override;
    void ShowAbout() override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void EndProcess(int code) override;

    // PaneHost
    void ShowPane(int paneMode) override;
    void HideAllPanes() override;
    void SetDockWidth(int pixels) override;
    bool IsPaneShown(int paneMode) const override;

    // PaneFocus
    void FocusPane(int paneMode) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildPanes();
    void InstallAccelerators();
    void ApplyTextColors();

    MainWindowOptions options_;
    std::unique_ptr<TimerHost> ownTimers_;
    std::unique_ptr<SettingsStore> ownSettings_;
    std::unique_ptr<ShellServices> ownShell_;
    QtClipboard clipboard_;
    PosixProcessRunner processes_;
    QtFileManager fileManager_;
    std::unique_ptr<QtSubtitleWindow> subtitle_;
    QtNoticeToast* toast_ = nullptr;
    QLabel* noticePane_ = nullptr;
    std::unique_ptr<NoticeSurface> notices_;
    std::unique_ptr<PrintCommands> printing_;
    QtCaptionBar* caption_ = nullptr;
    QLabel* statusPane_ = nullptr;
    std::unique_ptr<QtStatusBar> status_;
    QtReadingView* reading_ = nullptr;
    std::unique_ptr<QtTextBox> readingBox_;
    CataloguePane* catalogue_ = nullptr;
    WorkspaceWidget* workspace_ = nullptr;
    LearningPaneWidget* learning_ = nullptr;
    VoicePaneWidget* voice_ = nullptr;
    std::unique_ptr<AudioOutput> speechSound_;
    std::unique_ptr<AudioOutput> speakers_;  ///< recordings played back
    std::unique_ptr<SpeechVoice> speechVoice_;
    std::unique_ptr<WaveInput> microphone_;
    std::unique_ptr<WaveInput> speechInput_;
    std::unique_ptr<GrammarRecognizer> recognizer_;
    std::unique_ptr<QtFileDialogs> fileDialogs_;
    TestPaneWidget* testPane_ = nullptr;
    GamePaneWidget* gamePane_ = nullptr;
    /// Declared before the exercise views, which report into it.
    ExerciseInput exerciseInput_;
    QtStrokePictureWriter strokePictures_;
    ExercisePaneWidget* exercise_ = nullptr;
    SentencePaneWidget* sentencePane_ = nullptr;
    std::unique_ptr<StrokePadWindow> strokePad_;
    std::map<int, QDockWidget*> panes_;
    std::unique_ptr<MiniHtmlWindow> miniHtml_;
    std::unique_ptr<StrokeDemoWindow> strokeDemo_;

    std::unique_ptr<CKadoHanZiApp> app_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<DesktopFrame> desktop_;
    RibbonWidget* ribbon_ = nullptr;
    bool painted_ = false;
};

}  // namespace szt
