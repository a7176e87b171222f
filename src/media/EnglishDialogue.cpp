/*
 * Runs the English dialogue on the user-interface thread, one turn at a time. BeginOrEnd speaks
 * and logs an opening. StartDialogueTurn then reads the allowed answers, writes them as the
 * recogniser's dictionary and starts the recogniser, whose output a capture thread appends to
 * output_ under outputMutex_. The 300 ms poll, OnOutputTimer, takes a complete result once the
 * voice is done and passes the heard sentence to AnswerHeardSentence, which speaks the sentence
 * filed after it and starts the next turn. StopRecogniser ends the process and joins the capture
 * thread before a new run or destruction.
 */
#include "media/EnglishDialogue.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "media/DialogueDatabase.h"
#include "media/SpeechOutput.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/SentenceKey.h"
#include "text/Trim.h"

namespace szt {
namespace {

constexpr unsigned kHighlight = 0xFF9912;  // RGB(255,153,18)

// The folder of the recogniser dictionary, with a trailing slash; the constructor reads the word
// and phone lists from beside that file.
std::string AsrFolder(const PathTable& paths) {
    return std::filesystem::path(paths.Get(PathId::RecogniserDictionary)).parent_path().string() + "/";
}

std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

}  // namespace

EnglishDialogue::EnglishDialogue(CMainFrame& frame, SpeechOutput& speech, Boxes boxes)
    : frame_(frame),
      speech_(speech),
      boxes_(boxes),
      dictionary_(AsrFolder(frame.App().Paths()) + "英语音标.txt", AsrFolder(frame.App().Paths()) + "英语音标ASR.txt") {}

EnglishDialogue::~EnglishDialogue() { StopRecogniser(); }

void EnglishDialogue::SetChecked() { frame_.Ribbon().SetChecked(CommandIds::ID_BEGIN_DIALOGUE, running_); }

void EnglishDialogue::BeginOrEnd() {
    if (running_) {
        End();
        return;
    }
    CKadoHanZiApp& app = frame_.App();
    const std::string database = app.Paths().Get(PathId::EnglishDialogueStore);
    std::string error;
    // The openings are filed under the key of the empty sentence.
    std::optional<std::vector<std::string>> openings = ReadNextSentences(database, MakeSentenceKey(""), &error);
    if (!openings) {
        app.PostNotice(1, G("英语对话数据库缺失或已损坏，无法开始对话：") + Utf8ToGbk(database), 5);
        return;
    }
    // A readable database without openings gets its own notice; in both cases nothing is said and
    // running_ stays false.
    if (openings->empty()) {
        app.PostNotice(1, G("英语对话数据库里没有开场白，无法开始对话。"), 5);
        return;
    }
    if (app.PaneMode != 4) frame_.ShowPaneMode(4);
    // Openings are taken in turn across dialogues: with three openings, the first four starts use
    // indexes 0, 1, 2 and 0.
    const std::string opening = (*openings)[nextOpening_++ % openings->size()];
    running_ = true;
    SetChecked();
    if (boxes_.log) boxes_.log->SetText("");
    // highlights_ hold offsets into the old log text, so they are cleared along with it.
    highlights_.clear();
    highlightPosition_ = 0;
    speech_.Speak(opening);
    AppendToLog(G("Soft：") + opening, G("Soft："));
    LastReply = opening;
    // The turn is keyed by the sentence just said, so the candidates listed are the answers the
    // learner may give to it.
    StartDialogueTurn(MakeSentenceKey(opening));
    ListCandidates();
}

void EnglishDialogue::End() {
    running_ = false;
    StopRecogniser();
    frame_.KillTimer(TimerIds::DialogueOutputPoll);
    SetChecked();
}

bool EnglishDialogue::NextSentences(const std::string& key) {
    CKadoHanZiApp& app = frame_.App();
    const std::string database = app.Paths().Get(PathId::EnglishDialogueStore);
    std::string error;
    std::optional<std::vector<std::string>> next = ReadNextSentences(database, key, &error);
    if (!next) {
        app.PostNotice(1, G("英语对话数据库缺失或已损坏：") + Utf8ToGbk(database), 5);
        return false;
    }
    DialogueCandidates = std::move(*next);
    return true;
}

void EnglishDialogue::BuildRecogniserDictionary() {
    CKadoHanZiApp& app = frame_.App();
    // The candidates are spelled with the app's punctuation marks removed, and the file is
    // truncated and rewritten each turn.
    const auto entries = dictionary_.Build(DialogueCandidates, app.Lists.PunctuationMarks);
    const std::string path = app.Paths().Get(PathId::RecogniserDictionary);
    std::error_code ec;
    // A folder that cannot be made is not reported here; the stream then fails to write and the
    // notice below covers it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << RecogniserDictionary::FileText(entries);
    if (!out.flush()) app.PostNotice(1, G("无法写入语音识别词典：") + Utf8ToGbk(path), 5);
}

void EnglishDialogue::StopRecogniser() {
    ProcessRunner* processes = frame_.Services().processes;
    if (recogniser_ && processes) processes->Terminate(*recogniser_);
    recogniser_.reset();
    // The run has ended, so its output pipe has closed and the capture thread finishes.
    if (capture_.joinable()) capture_.join();
}

void EnglishDialogue::StartRecogniser() {
    // Joins the previous capture thread first: assigning to capture_ while it still holds a
    // joinable thread would call std::terminate.
    StopRecogniser();
    CKadoHanZiApp& app = frame_.App();
    const PathTable& paths = app.Paths();
    ProcessRunner* processes = frame_.Services().processes;
    const std::string program = paths.Get(PathId::Recogniser);
    std::vector<std::string> argv = {program};
    // The input arguments are fetched on every start, so a supplied function may give each turn
    // its own sound source.
    const std::vector<std::string> input = input_ ? input_() : std::vector<std::string>{"-inmic", "yes"};
    argv.insert(argv.end(), input.begin(), input.end());
    // The command line names the turn's dictionary: the recogniser hears only its sentences.
    for (const std::string& a : {std::string("-hmm"), paths.Get(PathId::RecogniserModel), std::string("-lm"),
                                 paths.Get(PathId::RecogniserLanguageModel), std::string("-dict"),
                                 paths.Get(PathId::RecogniserDictionary)})
        argv.push_back(a);
    {
        // Leftovers from the previous run must not be matched as this run's result.
        std::lock_guard lock(outputMutex_);
        output_.clear();
    }
    int fd = -1;
    std::optional<ProcessRunner::ProcessId> id =
        processes ? processes->StartCapturingOutput(argv, fd) : std::nullopt;
    if (!id) {
        app.PostNotice(1, G("无法启动语音识别程序：") + Utf8ToGbk(program), 5);
        return;
    }
    recogniser_ = id;
    endReported_ = false;
    // The thread only reads and appends under the lock. It stops at end of file or on a read
    // error, retries reads cut short by a signal, cuts each chunk at its first NUL byte, and
    // closes the descriptor.
    capture_ = std::thread([this, fd] {
        char chunk[4096];
        for (;;) {
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            std::string_view text(chunk, static_cast<size_t>(n));
            AppendOutput(text.substr(0, text.find('\0')));
        }
        close(fd);
    });
}

void EnglishDialogue::StartDialogueTurn(const std::string& key) {
    NextSentences(key);
    BuildRecogniserDictionary();
    StartRecogniser();
    frame_.KillTimer(TimerIds::DialogueOutputPoll);
    frame_.SetTimer(TimerIds::DialogueOutputPoll, 300);
}

void EnglishDialogue::AppendOutput(std::string_view text) {
    std::lock_guard lock(outputMutex_);
    output_.append(text);
}

std::string EnglishDialogue::RecogniserOutput() const {
    std::lock_guard lock(outputMutex_);
    return output_;
}

void EnglishDialogue::OnOutputTimer() {
    if (!speech_.Done()) return;
    std::string output;
    {
        std::lock_guard lock(outputMutex_);
        // A result counts only once all three markers are in. The swap takes the result and leaves
        // output_ empty; a partial result stays until later chunks complete it.
        if (output_.find("pass1_best:") != std::string::npos && output_.find("sentence1:") != std::string::npos &&
            output_.find("silE") != std::string::npos)
            output.swap(output_);
    }
    if (output.empty()) {
        // A recogniser that ended on its own with a failure is told once; one that ended
        // after its sound file is done listening.
        ProcessRunner* processes = frame_.Services().processes;
        if (!recogniser_ || endReported_ || !processes || processes->IsRunning(*recogniser_)) return;
        endReported_ = true;
        // A missing exit status counts as a normal end.
        if (processes->ExitStatus(*recogniser_).value_or(0) == 0) return;
        std::string reason = Trim(RecogniserOutput());
        // The reason is the last line of the trimmed output.
        if (const size_t line = reason.rfind('\n'); line != std::string::npos) reason = Trim(reason.substr(line + 1));
        frame_.App().PostNotice(1, G("语音识别已停止，听不到回答了。") + Utf8ToGbk(reason), 5);
        return;
    }
    HeardLines.clear();
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = Trim(std::string_view(output).substr(start, end - start));
        if (line.find("sentence1:") != std::string::npos) HeardLines.push_back(std::move(line));
        start = end + 1;
    }
    // Only the first line with the sentence marker is used: "sentence1: silB Good morning to you.
    // silE" becomes "Good morning to you.".
    std::string heard = HeardLines.empty() ? std::string() : HeardLines.front();
    ReplaceAll(heard, "sentence1: silB", "");
    ReplaceAll(heard, "silE", "");
    heard = Trim(heard);
    frame_.App().PostNotice(3, heard, 100);
    AppendToLog(G("Me：") + heard, G("Me："));
    // This call and the one in AnswerHeardSentence each scroll five lines, so an answered turn
    // moves the log 10 lines.
    ScrollBoxes();
    LastHeard = heard;
    AnswerHeardSentence(heard);
}

void EnglishDialogue::AnswerHeardSentence(const std::string& heard) {
    // A database that cannot be read leaves the learner's own choices in the list: answering
    // with one of them would put the learner's words in the program's mouth.
    if (!NextSentences(MakeSentenceKey(heard))) return;
    // The candidates are empty now, but the choices box is not redrawn, so it keeps the previous
    // turn's list.
    if (DialogueCandidates.empty()) {
        speech_.Speak("Have no sentence.");
        return;
    }
    // The reply is always the first sentence filed after the heard one.
    const std::string reply = DialogueCandidates.front();
    speech_.Speak(reply);
    AppendToLog(G("Soft：") + reply, G("Soft："));
    LastReply = reply;
    StartDialogueTurn(MakeSentenceKey(reply));
    ListCandidates();
    ScrollBoxes();
}

void EnglishDialogue::ScrollBoxes() {
    // The log down to its newest lines, the choices back up to their first.
    if (boxes_.log) boxes_.log->ScrollLines(5);
    if (boxes_.choices) boxes_.choices->ScrollLines(-5);
    if (boxes_.aside) boxes_.aside->ScrollLines(5);
}

void EnglishDialogue::AppendToLog(const std::string& line, const std::string& marker) {
    if (!boxes_.log) return;
    const std::string text = boxes_.log->GetText() + line + "\n";
    boxes_.log->SetText(text);
    // Searching from just past the previous marker finds the line appended now, not an earlier
    // marker; the start is clamped to the text length.
    const size_t at = Find(text, marker, std::min(highlightPosition_, text.size()));
    if (at != npos) {
        highlights_.emplace_back(at, marker.size());
        highlightPosition_ = at + marker.size();
    }
    // Setting the text drops the earlier highlights: every marker found so far is shown again.
    for (const auto& [from, length] : highlights_) boxes_.log->Highlight(from, length, kHighlight);
    boxes_.log->SetCaret(text.size());
}

void EnglishDialogue::ListCandidates() {
    if (!boxes_.choices) return;
    std::string list;
    for (size_t i = 0; i < DialogueCandidates.size(); ++i)
        list += std::to_string(i + 1) + ". " + DialogueCandidates[i] + "\n";
    boxes_.choices->SetText(list);
}

}  // namespace szt
