/*
 * Owns one of each windowless service and hands out a PlatformServices table of pointers to them,
 * so the core runs against these members while tests inspect the same objects directly. Separate
 * panes get separate text boxes, browser hosts and movie hosts, so each can be checked on its own.
 * The stroke demo and exercise movie hosts and the speech voice read their time from the fake
 * timer host, which ties their stamps to the virtual clock.
 */
#pragma once
/// Every platform service without a window, owned in one place: what tests and the CLI run
/// the core on.
#include <ostream>

#include "platform/PlatformServices.h"
#include "platform/headless/FakeAudioOutput.h"
#include "platform/headless/FakeSpeechVoice.h"
#include "platform/headless/FakeStrokePictureWriter.h"
#include "platform/headless/FakeTimerHost.h"
#include "platform/headless/FakeWaveInput.h"
#include "platform/headless/HeadlessFileDialogs.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/headless/HeadlessBrowserHost.h"
#include "platform/headless/HeadlessFileManager.h"
#include "platform/headless/HeadlessListView.h"
#include "platform/headless/HeadlessDialogWindow.h"
#include "platform/headless/HeadlessDictionaryWindow.h"
#include "platform/headless/HeadlessMovieHost.h"
#include "platform/headless/HeadlessNoticeViews.h"
#include "platform/headless/HeadlessPaneVisibility.h"
#include "platform/headless/HeadlessReadingView.h"
#include "platform/headless/HeadlessTextBox.h"
#include "platform/headless/PosixProcessRunner.h"
#include "platform/headless/RecordingMovieHost.h"

namespace szt {

struct HeadlessPlatform {
    /// `noticeEcho` receives every shown notice as one UTF-8 line (null: silent).
    explicit HeadlessPlatform(std::ostream* noticeEcho = nullptr) : subtitle(noticeEcho), caption(noticeEcho) {}
    // Services hands out pointers into this object and the clock lambdas capture this, so a copy
    // would keep pointing at the original.
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Each call gives the same addresses; they are valid only while this platform lives.
    PlatformServices Services() {
        PlatformServices s;
        s.timers = &timers;
        s.clipboard = &clipboard;
        s.subtitle = &subtitle;
        s.caption = &caption;
        s.status = &status;
        s.lessonTextBox = &lessonTextBox;
        s.catalogueTitle = &catalogueTitle;
        s.catalogueKeywords = &catalogueKeywords;
        s.worksheetLesson = &worksheetLesson;
        s.worksheetTitle = &worksheetTitle;
        s.worksheetAnnotated = &worksheetAnnotated;
        s.worksheetMarks = &worksheetMarks;
        s.readingTextBox = &readingTextBox;
        s.readingView = &readingView;
        s.processes = &processes;
        s.fileManager = &fileManager;
        // Braced members fill the pane's fields in their declaration order, so this list must
        // follow that order.
        s.learningPane = {&learningList, &strokeMovie, &componentMovie, &learningInformation, &relatedWords,
                          &learningPaneVisibility};
        s.paneFocus = &paneFocus;
        s.strokeDemoWindow = &strokeDemoWindow;
        s.strokeDemoMovie = &strokeDemoMovie;
        s.dictationBox = &dictationBox;
        s.dictationLook = &dictationLook;
        s.dialogueChoices = &dialogueChoices;
        s.dialogueAside = &dialogueAside;
        s.voice = &voice;
        s.speakers = &speakers;
        s.settings = &settings;
        s.waveInput = &waveInput;
        s.fileDialogs = &fileDialogs;
        s.dictionary = &dictionary;
        s.testBrowser = &testBrowser;
        s.gameBrowser = &gameBrowser;
        s.gameFoundWords = &gameFoundWords;
        // Filled by position like the learning pane, so the order here, not the order of the
        // members below, decides which field gets which object.
        s.exercise = {&exerciseMovie, &exerciseQuestion, &exercisePalette, &strokePad,
                      &sentenceText,  &exerciseInput,    &strokePictures};
        return s;
    }

    // Declared first, so it is built before and destroyed after the movie hosts and voice whose
    // clocks call it.
    FakeTimerHost timers;
    HeadlessClipboard clipboard;
    HeadlessSubtitleWindow subtitle;
    HeadlessCaptionBar caption;
    HeadlessStatusBar status;
    HeadlessTextBox lessonTextBox;
    HeadlessTextBox catalogueTitle;
    HeadlessTextBox catalogueKeywords;
    HeadlessTextBox worksheetLesson;
    HeadlessTextBox worksheetTitle;
    HeadlessTextBox worksheetAnnotated;
    HeadlessTextBox worksheetMarks;
    HeadlessTextBox readingTextBox;
    HeadlessReadingView readingView;
    // Its destructor ends every run it started, so dropping the platform ends any process the core
    // started through it.
    PosixProcessRunner processes;
    HeadlessFileManager fileManager;
    HeadlessListView learningList;
    RecordingMovieHost strokeMovie;
    RecordingMovieHost componentMovie;
    HeadlessTextBox learningInformation;
    HeadlessBrowserHost relatedWords;
    HeadlessPaneVisibility learningPaneVisibility;
    HeadlessPaneFocus paneFocus;
    HeadlessDialogWindow strokeDemoWindow;
    // Movie calls are stamped with the virtual clock, so tests see when each came.
    HeadlessMovieHost strokeDemoMovie{[this] { return timers.Now(); }};
    HeadlessTextBox dictationBox;
    HeadlessReadingView dictationLook;
    HeadlessTextBox dialogueChoices;
    HeadlessTextBox dialogueAside;
    // Utterances are stamped with the virtual clock and last 100 ms per byte.
    FakeSpeechVoice voice{[this] { return timers.Now(); }};
    FakeAudioOutput speakers;
    MemorySettingsStore settings;
    FakeWaveInput waveInput;
    HeadlessFileDialogs fileDialogs;
    HeadlessDictionaryWindow dictionary;
    HeadlessBrowserHost testBrowser;
    HeadlessBrowserHost gameBrowser;
    HeadlessTextBox gameFoundWords;
    HeadlessMovieHost exerciseMovie{[this] { return timers.Now(); }};
    HeadlessBrowserHost exerciseQuestion;
    HeadlessBrowserHost exercisePalette;
    HeadlessDialogWindow strokePad;
    ExerciseInput exerciseInput;
    HeadlessTextBox sentenceText;
    FakeStrokePictureWriter strokePictures;
};

}  // namespace szt
