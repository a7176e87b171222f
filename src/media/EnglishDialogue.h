#pragma once
/// The English dialogue practice: the program says a sentence, the learner answers with one
/// of the sentences the dialogue database allows after it, the recogniser (an external
/// program listening to the microphone) reports which one it heard, and the program answers
/// with the sentence that follows, and so on. The conversation shows in the voice pane: the
/// log in the dictation box, the learner's choices numbered beside it.
///
/// The recogniser's output is captured on a thread of its own and taken in by the output
/// poll (timer 4100) on the user-interface thread, never while the voice speaks.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/RecogniserDictionary.h"
#include "platform/ProcessRunner.h"

namespace szt {

class CMainFrame;
class SpeechOutput;
class TextBox;

class EnglishDialogue {
public:
    struct Boxes {
        TextBox* log = nullptr;      ///< 1025, the dictation box
        TextBox* choices = nullptr;  ///< 1026
        TextBox* aside = nullptr;    ///< 1027
    };
    /// The recogniser's sound input arguments; by default the microphone ("-inmic yes").
    using InputArguments = std::function<std::vector<std::string>()>;

    EnglishDialogue(CMainFrame& frame, SpeechOutput& speech, Boxes boxes);
    ~EnglishDialogue();
    EnglishDialogue(const EnglishDialogue&) = delete;
    EnglishDialogue& operator=(const EnglishDialogue&) = delete;

    /// 开始对话: says the opening sentence of the next dialogue and listens for the answer;
    /// while a dialogue runs, ends it.
    void BeginOrEnd();
    bool Running() const { return running_; }
    void End();
    /// Ends the recogniser this dialogue started (the panes were switched); the output poll
    /// goes on.
    void StopRecogniser();

    /// Replaces DialogueCandidates by the sentences filed under `gbkKey`; they stay as they
    /// were when the database cannot be read (with a notice).
    bool NextSentences(const std::string& gbkKey);
    void BuildRecogniserDictionary();
    void StartRecogniser();
    void StartDialogueTurn(const std::string& gbkKey);
    void AnswerHeardSentence(const std::string& heard);
    /// Timer 4100.
    void OnOutputTimer();

    void SetInputArguments(InputArguments input) { input_ = std::move(input); }
    /// Appends recogniser output (the capture thread; tests).
    void AppendOutput(std::string_view text);
    std::string RecogniserOutput() const;

    std::vector<std::string> DialogueCandidates;
    std::vector<std::string> HeardLines;
    std::string LastHeard;
    std::string LastReply;

private:
    void AppendToLog(const std::string& gbkLine, const std::string& gbkMarker);
    void ListCandidates();
    void ScrollBoxes();
    void SetChecked();

    CMainFrame& frame_;
    SpeechOutput& speech_;
    Boxes boxes_;
    RecogniserDictionary dictionary_;
    InputArguments input_;
    bool running_ = false;
    size_t nextOpening_ = 0;
    size_t highlightPosition_ = 0;
    std::vector<std::pair<size_t, size_t>> highlights_;

    mutable std::mutex outputMutex_;
    std::string output_;
    std::optional<ProcessRunner::ProcessId> recogniser_;
    bool endReported_ = false;
    std::thread capture_;
};

}  // namespace szt
