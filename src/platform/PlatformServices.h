#pragma once
#include <string>
/// The platform services the core talks to, passed in by the executable that hosts it (the
/// desktop program or the CLI). Pointers are never null while the main frame lives.
#include "platform/AudioOutput.h"
#include "platform/BrowserHost.h"
#include "platform/Clipboard.h"
#include "platform/DialogWindow.h"
#include "platform/FileDialogs.h"
#include "platform/DictionaryWindow.h"
#include "platform/ExerciseViews.h"
#include "platform/FileManager.h"
#include "platform/GrammarRecognizer.h"
#include "platform/LearningPaneViews.h"
#include "platform/MovieHost.h"
#include "platform/NoticeViews.h"
#include "platform/ProcessRunner.h"
#include "platform/ReadingView.h"
#include "platform/SettingsStore.h"
#include "platform/SpeechVoice.h"
#include "platform/TextBox.h"
#include "platform/TimerHost.h"
#include "platform/WaveInput.h"

namespace szt {

struct PlatformServices {
    TimerHost* timers = nullptr;
    Clipboard* clipboard = nullptr;
    SubtitleWindow* subtitle = nullptr;
    CaptionBar* caption = nullptr;
    StatusBar* status = nullptr;
    TextBox* lessonTextBox = nullptr;  ///< the lesson text box of the 目录 category
    TextBox* catalogueTitle = nullptr;     ///< the catalogue's title box (1050): the shown text's path
    TextBox* catalogueKeywords = nullptr;  ///< the catalogue's search keywords (1045)
    // The worksheet workspace (CHanZiTieDlg): lesson text, document title, annotated list,
    // marked items.
    TextBox* worksheetLesson = nullptr;     ///< pane 1001
    TextBox* worksheetTitle = nullptr;      ///< pane 1042
    TextBox* worksheetAnnotated = nullptr;  ///< pane 1002
    TextBox* worksheetMarks = nullptr;      ///< pane 1003
    TextBox* readingTextBox = nullptr;      ///< the reading view's text box
    ReadingView* readingView = nullptr;     ///< the same view's font and colours
    ProcessRunner* processes = nullptr;     ///< external programs (converters, recogniser)
    FileManager* fileManager = nullptr;     ///< shows new files selected
    LearningPaneViews learningPane;         ///< the character list and its cards
    PaneFocus* paneFocus = nullptr;         ///< gives the keyboard focus back to a pane's dialog
    DialogWindow* strokeDemoWindow = nullptr;
    MovieHost* strokeDemoMovie = nullptr;
    // The voice pane (CHanZiVoiceDlg): the dictation box (1025) and its look, and the two
    // boxes of a dialogue (1026 the learner's choices, 1027 beside it).
    TextBox* dictationBox = nullptr;
    ReadingView* dictationLook = nullptr;
    TextBox* dialogueChoices = nullptr;
    TextBox* dialogueAside = nullptr;
    SpeechVoice* voice = nullptr;  ///< null: nothing is spoken
    /// The speakers for recorded sound (录音 › 播放); null: no replay.
    AudioOutput* speakers = nullptr;
    /// Settings kept between runs (the speaking rate); null: nothing is kept.
    SettingsStore* settings = nullptr;
    /// A real voice blocks while it speaks, so each utterance gets a thread of its own; the
    /// fake voice of tests returns at once and runs on the caller's thread.
    bool voiceThreads = false;
    WaveInput* waveInput = nullptr;  ///< the microphone; null: no input device
    /// The microphone again, for spoken answers (a stream of its own, 16 kHz mono); null: none.
    WaveInput* speechInput = nullptr;
    FileDialogs* fileDialogs = nullptr;
    DictionaryWindow* dictionary = nullptr;  ///< 查字典: the lookup pages
    GrammarRecognizer* recognizer = nullptr;  ///< null: no spoken answers
    std::string englishDictionary;            ///< the recogniser's English pronunciations
    BrowserHost* testBrowser = nullptr;   ///< the test pane's page (1008)
    BrowserHost* gameBrowser = nullptr;   ///< the game dialog's board (1008)
    TextBox* gameFoundWords = nullptr;    ///< the game dialog's found-words pane (1028)
    ExerciseViews exercise;                 ///< the character exercise window and the stroke pad
};

}  // namespace szt
