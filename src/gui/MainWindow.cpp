/*
 * The application's main window, which implements the window, pane-host and pane-focus interfaces
 * the core calls. Its constructor fills every missing option with a default it owns, builds all
 * the views first, collects them into PlatformServices for CMainFrame, registers the commands and
 * wraps the frame in a DesktopFrame. Only then does it create the ribbon, lay out the window,
 * build the dock panes and shortcuts, and run the desktop's OnCreate. The first update request
 * hands over to the desktop's data wait, and closing is left to the desktop, which ends the
 * process through EndProcess.
 */
#include "gui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/PacedSilence.h"
#include "platform/audio/PulseCapture.h"
#include "platform/audio/PulsePlayback.h"
#include "platform/qt/QtCompositing.h"
#include "platform/speech/EspeakVoice.h"
#include "platform/speech/PocketsphinxRecognizer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTimerHost.h"
#include "shell/CommandTable.h"
#include "shell/LineStatus.h"
#include "shell/PaneModes.h"
#include "compose/RegisterCommands.h"
#include "library/CMainPlaylistDlg.h"
#include "text/ReadingSuggester.h"

namespace szt {
namespace {

// FromColorRef splits the packed value into an Rgb, which is copied channel by channel into an
// opaque QColor.
QColor QColorOfRef(unsigned c) {
    const Rgb rgb = FromColorRef(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options) : options_(std::move(options)) {
    setWindowTitle(QStringLiteral("识字帖"));
    resize(1280, 800);
    // Each option left null gets an object owned by an own* member, so from here on options_
    // always points at a live timer host, settings store and shell service.
    if (!options_.timers) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        options_.timers = ownTimers_.get();
    }
    if (!options_.settings) {
        ownSettings_ = std::make_unique<QtSettingsStore>();
        options_.settings = ownSettings_.get();
    }
    if (!options_.shell) {
        ownShell_ = std::make_unique<QtShellServices>();
        options_.shell = ownShell_.get();
    }

    // The views the core writes into exist before the core does.
    subtitle_ = std::make_unique<QtSubtitleWindow>();
    caption_ = new QtCaptionBar(this);
    statusPane_ = new QLabel(this);
    statusPane_->setObjectName(QStringLiteral("StatusText"));
    status_ = std::make_unique<QtStatusBar>(statusPane_);
    noticePane_ = new QLabel(this);
    noticePane_->setObjectName(QStringLiteral("LastNotice"));
    toast_ = new QtNoticeToast(this);
    // When the option is unset, the display is asked once here whether a compositor runs; the
    // answer is fixed for the window's lifetime.
    notices_ = std::make_unique<NoticeSurface>(*subtitle_, *toast_, *noticePane_,
                                               options_.composited.value_or(CompositorRunning()));
    // The user pastes or types the text to read here.
    reading_ = new QtReadingView(this);
    reading_->setObjectName(QStringLiteral("CKadoHanZiView"));
    readingBox_ = std::make_unique<QtTextBox>(reading_);
    workspace_ = new WorkspaceWidget(*options_.shell, fileManager_, this);
    learning_ = new LearningPaneWidget(this);
    voice_ = new VoicePaneWidget(this);
    // Only the built-in voice gets real output: with an injected voice, recordings are played
    // through PacedSilence, which produces no sound.
    if (!options_.voice) {
        // A recording is played on a stream of its own, beside the voice.
        if (PulsePlayback::ServerAvailable()) {
            speechSound_ = std::make_unique<PulsePlayback>();
            speakers_ = std::make_unique<PulsePlayback>("shizitie-replay");
        } else {
            speechSound_ = std::make_unique<PacedSilence>();
            speakers_ = std::make_unique<PacedSilence>();
        }
        speechVoice_ = std::make_unique<EspeakVoice>(*speechSound_);
        options_.voice = speechVoice_.get();
    } else {
        speakers_ = std::make_unique<PacedSilence>();
    }
    if (!options_.waveInput) {
        microphone_ = std::make_unique<PulseCapture>();
        options_.waveInput = microphone_.get();
    }
    if (!options_.speechInput) {
        speechInput_ = std::make_unique<PulseCapture>("shizitie-answers");
        options_.speechInput = speechInput_.get();
    }
    // When no recogniser is injected and pocketsphinx is unavailable, options_.recognizer stays
    // null and the core receives a null recogniser.
    if (!options_.recognizer && PocketsphinxRecognizer::Available()) {
        recognizer_ = std::make_unique<PocketsphinxRecognizer>();
        options_.recognizer = recognizer_.get();
    }
    if (!options_.fileDialogs) {
        fileDialogs_ = std::make_unique<QtFileDialogs>(this);
        options_.fileDialogs = fileDialogs_.get();
    }
    testPane_ = new TestPaneWidget(this);
    gamePane_ = new GamePaneWidget(this);
    catalogue_ = new CataloguePane(this);
    // The window filters the lesson editor's viewport, where mouse and context-menu events arrive,
    // for the lookup and line-click handling in eventFilter.
    catalogue_->LessonEdit()->viewport()->installEventFilter(this);
    QWidget* catalogue = catalogue_;
    strokeDemo_ = std::make_unique<StrokeDemoWindow>();
    miniHtml_ = std::make_unique<MiniHtmlWindow>();
    exercise_ = new ExercisePaneWidget(exerciseInput_, this);
    strokePad_ = std::make_unique<StrokePadWindow>(exerciseInput_);
    sentencePane_ = new SentencePaneWidget(exerciseInput_, this);

    // The core is created only after every view it receives through the services exists; its
    // members are declared after the views, so they are destroyed before the views held in earlier
    // members.
    app_ = std::make_unique<CKadoHanZiApp>(options_.programFolder);
    PlatformServices services;
    services.timers = options_.timers;
    services.clipboard = &clipboard_;
    services.subtitle = notices_.get();
    services.caption = caption_;
    services.status = status_.get();
    services.lessonTextBox = &catalogue_->LessonBox();
    services.catalogueTitle = &catalogue_->TitleBox();
    services.catalogueKeywords = &catalogue_->KeywordBox();
    services.worksheetLesson = &workspace_->Lesson();
    services.worksheetTitle = &workspace_->Title();
    services.worksheetAnnotated = &workspace_->Annotated();
    services.worksheetMarks = &workspace_->Marks();
    services.readingTextBox = readingBox_.get();
    services.readingView = reading_;
    services.processes = &processes_;
    // A finished export shows in the workspace's preview, which offers the file manager.
    services.fileManager = &workspace_->Preview();
    services.learningPane = learning_->Views();
    // The hook may replace any of the learning pane's views in the services before CMainFrame
    // copies them.
    if (options_.learningPaneViews) options_.learningPaneViews(services.learningPane);
    services.paneFocus = this;
    services.strokeDemoWindow = strokeDemo_.get();
    services.strokeDemoMovie = &strokeDemo_->Movie();
    services.dictationBox = &voice_->DictationBox();
    services.dictationLook = voice_->Dictation();
    services.dialogueChoices = &voice_->ChoicesBox();
    services.dialogueAside = &voice_->AsideBox();
    services.voice = options_.voice;
    services.voiceThreads = true;
    services.speakers = speakers_.get();
    services.settings = options_.settings;
    services.waveInput = options_.waveInput;
    services.speechInput = options_.speechInput;
    services.recognizer = options_.recognizer;
    services.englishDictionary = PocketsphinxRecognizer::DefaultEnglishDictionary();
    services.fileDialogs = options_.fileDialogs;
    services.dictionary = miniHtml_.get();
    services.testBrowser = &testPane_->Browser();
    services.gameBrowser = &gamePane_->Board();
    services.gameFoundWords = &gamePane_->FoundWords();
    services.exercise = {&exercise_->Movie(), &exercise_->Question(), &exercise_->Palette(), strokePad_.get(),
                         &sentencePane_->Text(), &exerciseInput_, &strokePictures_};
    // CMainFrame keeps the services it is given, so every pointer set above must outlive frame_.
    frame_ = std::make_unique<CMainFrame>(*app_, services);
    // The composed panes returned by the registration are attached to the catalogue, test and game
    // widgets, which were built without them.
    const ComposedPanes composed = RegisterCommands(*frame_);
    catalogue_->Attach(composed.catalogue);
    testPane_->Attach(composed.test);
    gamePane_->Attach(composed.game);
    desktop_ = std::make_unique<DesktopFrame>(*frame_, DesktopServices{this, this, options_.settings, options_.shell});
    // The callback is set by the exercise views, if at all; a stored value other than 0 turns the
    // second opinion on, and a missing key counts as off.
    if (exerciseInput_.setShapeSecondOpinion)
        exerciseInput_.setShapeSecondOpinion(options_.settings->GetInt(SettingKeys::kShapeSecondOpinion, 0) != 0);
    // Printing goes to the preview only while the preview is shown and the workspace that holds it
    // is visible.
    printing_ = std::make_unique<PrintCommands>(*desktop_, this, *reading_, workspace_->Preview(), [this] {
        return workspace_->PreviewShown() && workspace_->isVisible();
    });
    // Suggestions for the picker, from the reference lists once they are loaded.
    workspace_->Settler().UseSuggestions([this](const std::vector<std::string>& items,
                                                const std::vector<std::string>& pinyins) {
        return SuggestedReadings(app_->Suggester(), items, pinyins);
    });
    workspace_->Settler().UseNotices(
        [this](int kind, const std::string& text, int seconds) { app_->PostNotice(kind, text, seconds); });

    // OnCreate: ribbon, status bar, caption bar (hidden), panes; then the core's start-up.
    ribbon_ = new RibbonWidget(*desktop_, this);
    // The check on ribbon_ matters because the destructor deletes the ribbon and nulls the pointer
    // while exerciseInput_ can still call this.
    exerciseInput_.activateCategory = [this](const std::string& name) {
        if (ribbon_) ribbon_->ActivateCategory(QString::fromUtf8(name));
    };
    // The ribbon and the caption bar are stacked with no margins or spacing in one widget that
    // becomes the menu widget; ApplyLook paints this widget.
    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(ribbon_);
    topLayout->addWidget(caption_);
    setMenuWidget(top);
    setCentralWidget(reading_);
    // The notice label stretches on the left and the status text stays at the right edge; the
    // whole bar remains hidden until the core calls ShowStatusBar.
    statusBar()->addWidget(noticePane_, 1);
    statusBar()->addPermanentWidget(statusPane_);
    statusBar()->hide();
    caption_->hide();
    // BuildPanes fills panes_ keyed by pane mode, so the catalogue, test and game widgets can be
    // put into modes 5, 2 and 6 only after it has run.
    BuildPanes();
    panes_[5]->setWidget(catalogue);
    panes_[2]->setWidget(testPane_);
    panes_[6]->setWidget(gamePane_);
    InstallAccelerators();

    // This has to be set before OnCreate, which starts the loading in the chosen way.
    desktop_->SetLoadDataInBackground(options_.loadDataInBackground);
    desktop_->OnCreate();
    // The colours and the reading font are applied after OnCreate, from the display settings
    // app_->Display holds at that point; the face name is converted from GBK.
    ApplyTextColors();
    QFont f(FromGbk(app_->Display.fontFace));
    f.setPointSize(app_->Display.fontSize);
    reading_->setFont(f);
    ribbon_->RefreshStates();
}

// own is true for every look other than the system one, and for the system look once display
// settings have been read. Only then are the reading view's base and text colours replaced by the
// Display values; otherwise the window's palette is copied to it unchanged.
void MainWindow::ApplyTextColors() {
    // The light look leaves the text panes in the palette's colours unless UI.data names its
    // own; the classic looks keep the dark panes they were made with.
    const bool own = desktop_->Look() != DesktopIds::ID_VIEW_APPLOOK_SYSTEM || desktop_->DisplaySettingsRead();
    workspace_->ApplySettings(app_->Display, own);
    QPalette p = palette();
    if (own) {
        p.setColor(QPalette::Base, QColorOfRef(app_->Display.backColor));
        p.setColor(QPalette::Text, QColorOfRef(app_->Display.textColor));
    }
    reading_->setPalette(p);
}

MainWindow::~MainWindow() {
    // The ribbon and the text boxes call into the core; the core goes after its views.
    delete ribbon_;
    ribbon_ = nullptr;
}

// Mode panes go on the left and are recorded in panes_ by paneMode; the other panes go on the
// right and are not recorded, so Pane, ShowPane and SetDockWidth never reach them. Each dock
// starts hidden with an empty placeholder widget, and the widget of each pane that has one
// replaces the placeholder below or in the constructor.
void MainWindow::BuildPanes() {
    auto add = [this](const PaneInfo& info, Qt::DockWidgetArea area) {
        auto* dock = new QDockWidget(QString::fromUtf8(info.caption), this);
        dock->setObjectName(QString::fromLatin1(info.className));
        dock->setProperty("paneId", info.paneId);
        dock->setWidget(new QWidget(dock));
        dock->resize(200, 400);
        addDockWidget(area, dock);
        dock->hide();
        return dock;
    };
    for (const PaneInfo& info : ModePanes()) panes_[info.paneMode] = add(info, Qt::LeftDockWidgetArea);
    for (const PaneInfo& info : OtherPanes()) add(info, Qt::RightDockWidgetArea);
    panes_[1]->setWidget(workspace_);
    panes_[3]->setWidget(learning_);
    panes_[4]->setWidget(voice_);
    panes_[9]->setWidget(exercise_);
    panes_[7]->setWidget(sentencePane_);
}

// Each accelerator's key string is parsed into a shortcut on the window; the command id is
// captured by value, so every shortcut routes its own id to the desktop.
void MainWindow::InstallAccelerators() {
    // Editing keys reach a focused text box first (it claims them); the rest go to the core.
    for (const Accelerator& a : Accelerators()) {
        auto* s = new QShortcut(QKeySequence(QString::fromLatin1(a.keys)), this);
        connect(s, &QShortcut::activated, this, [this, id = a.id] { desktop_->RouteCommand(id); });
    }
}

// Returns null for a mode with no left-side pane, and callers below check for that.
QDockWidget* MainWindow::Pane(int paneMode) const {
    auto it = panes_.find(paneMode);
    return it == panes_.end() ? nullptr : it->second;
}

// The geometry is set to the available area first, so the window still fills the screen when
// showMaximized has no effect.
void MainWindow::Maximize() {
    // Without a window manager nothing maximises; the window then takes the screen itself.
    if (screen()) setGeometry(screen()->availableGeometry());
    showMaximized();
}

void MainWindow::ShowStatusBar() { statusBar()->show(); }

// The root frame's format is copied, changed and written back, because the document does not
// change its margin in place.
void MainWindow::PrepareReadingView(int leftMargin) {
    reading_->setReadOnly(false);
    QTextFrameFormat f = reading_->document()->rootFrame()->frameFormat();
    f.setLeftMargin(leftMargin);
    reading_->document()->rootFrame()->setFrameFormat(f);
}

// The system look resets the window and top-area palettes to the default and stops the top area
// from filling its background. Any other look picks a band colour by its id, with the dark grey as
// the fallback, and the text is light when the band's lightness is below 128: for 0x454545 the
// lightness is 69, so the text is F2F2F2, while for F0F0F0 it is 240, so the text is 101010.
// Buttons get the band colour lightened by 15%.
void MainWindow::ApplyLook(int look) {
    if (look == DesktopIds::ID_VIEW_APPLOOK_SYSTEM) {
        // The desktop's palette, as every other program of the session shows it.
        setPalette(QPalette());
        if (QWidget* top = menuWidget()) {
            top->setAutoFillBackground(false);
            top->setPalette(QPalette());
        }
        if (app_) ApplyTextColors();
        return;
    }
    // Resetting first makes palette() start from the default rather than from the look applied
    // before.
    setPalette(QPalette());
    QColor band;
    switch (look) {
    case 215: band = QColor(0xC5, 0xD8, 0xF0); break;
    case 217: band = QColor(0xDD, 0xE1, 0xE6); break;
    case 218: band = QColor(0xC9, 0xE6, 0xE2); break;
    case 219: band = QColor(0xF0, 0xF0, 0xF0); break;
    default: band = QColor(0x45, 0x45, 0x45); break;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, band);
    const QColor text = band.lightness() < 128 ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x10, 0x10, 0x10);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, band.lighter(115));
    // The ribbon is painted directly only when there is no menu widget; after the constructor the
    // ribbon sits inside the menu widget.
    if (QWidget* top = menuWidget()) {
        top->setAutoFillBackground(true);
        top->setPalette(p);
    } else {
        ribbon_->setAutoFillBackground(true);
        ribbon_->setPalette(p);
    }
    // The text colours depend on app_->Display, so they are applied only once the core exists.
    if (app_) ApplyTextColors();
}

// Nothing happens when the ribbon has no child named QuickAccess.
void MainWindow::SetToolbarShown(bool shown) {
    if (auto* quick = ribbon_->findChild<QWidget*>(QStringLiteral("QuickAccess"))) quick->setVisible(shown);
}

void MainWindow::ShowAbout() {
    QMessageBox::about(this, QStringLiteral("关于识字帖"),
                       QStringLiteral("识字帖\n帮助小学语文老师和家长学习汉字、注音和制作练习。"));
}

// Without a screen the size falls back to 1920 by 1080.
int MainWindow::ScreenWidth() const { return screen() ? screen()->geometry().width() : 1920; }
int MainWindow::ScreenHeight() const { return screen() ? screen()->geometry().height() : 1080; }

// An injected end replaces the exit entirely. Otherwise every C stream is flushed and _Exit ends
// the process at once, without running destructors or atexit handlers.
void MainWindow::EndProcess(int code) {
    if (options_.endProcess) {
        options_.endProcess(code);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

// An unknown mode is ignored; a known pane is shown and raised above docks that share its area.
void MainWindow::ShowPane(int paneMode) {
    if (QDockWidget* d = Pane(paneMode)) {
        d->show();
        d->raise();
    }
}

void MainWindow::HideAllPanes() {
    for (auto& [mode, dock] : panes_) dock->hide();
}

bool MainWindow::IsPaneShown(int paneMode) const {
    // Hidden, not invisible: a pane counts as shown while the window itself is minimised.
    const QDockWidget* d = Pane(paneMode);
    return d && !d->isHidden();
}

// Each visible pane is resized on its own to the given width; hidden panes keep their size.
void MainWindow::SetDockWidth(int pixels) {
    for (auto& [mode, dock] : panes_)
        if (dock->isVisible()) resizeDocks({dock}, {pixels}, Qt::Horizontal);
}

// A right click with a selection that is not empty after trimming looks that selection up in GBK
// and consumes the event; otherwise the editor's own menu opens. A left-button release is never
// consumed. It converts the click's height to document coordinates by adding the scroll offset,
// and reports the block it falls on, or no line when it lies below the last block's bottom,
// together with the box's line count.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A right click on a selection looks it up; without one the edit menu stays.
    if (catalogue_ && watched == catalogue_->LessonEdit()->viewport() && event->type() == QEvent::ContextMenu) {
        const QString selected = catalogue_->LessonEdit()->textCursor().selectedText().trimmed();
        if (!selected.isEmpty()) {
            catalogue_->Dialog()->LookUpSelection(ToGbk(selected));
            return true;
        }
    }
    if (catalogue_ && watched == catalogue_->LessonEdit()->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QTextEdit* edit = catalogue_->LessonEdit();
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QTextCursor cursor = edit->cursorForPosition(at);
        // Below the last line the click names the count, as the status text has it.
        const QRectF last = edit->document()->documentLayout()->blockBoundingRect(edit->document()->lastBlock());
        const qreal y = at.y() + edit->verticalScrollBar()->value();
        std::optional<size_t> line;
        if (y <= last.bottom()) line = static_cast<size_t>(cursor.blockNumber());
        OnLessonTextBoxClick(*app_, line, catalogue_->LessonBox().LineCount());
    }
    return QMainWindow::eventFilter(watched, event);
}

// The base class handles the event first, so the first paint has finished when the one-time work
// below runs.
bool MainWindow::event(QEvent* event) {
    // The window's backing store is drawn on an update request: once that has happened the
    // window is on screen, and the lists loading since OnCreate are awaited.
    const bool painting = event->type() == QEvent::UpdateRequest;
    const bool handled = QMainWindow::event(event);
    if (painting && !painted_) {
        painted_ = true;
        if (options_.firstPainted) options_.firstPainted();
        // The zero-delay timer runs the data wait only after control returns to the event loop,
        // not inside the paint.
        QTimer::singleShot(0, this, [this] { desktop_->AwaitData(); });
    }
    return handled;
}

// Focus goes to the pane's widget only when the dock is visible and has one.
void MainWindow::FocusPane(int paneMode) {
    QDockWidget* d = Pane(paneMode);
    if (d && d->isVisible() && d->widget()) d->widget()->setFocus();
}

// The event is ignored so Qt keeps the window; the desktop decides what closing does, and with the
// default EndProcess that is the end of the process.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    desktop_->OnClose();
}

}  // namespace szt
