/*
 * Runs the sentence exercise: the lesson text box is cut into lines of more than two bytes, and
 * each line in turn becomes a row of pinyin pictures over character cells. StartSentence splits
 * the line and starts preparation job 11 with two 100 ms timers. PrepareRow, on the worker, writes
 * the pictures, and OnRowReady, once JobDone is set, writes the row page and hands the first
 * askable character to the exercise dialog. OnCharacterDone reveals each finished character and
 * picks the next; when none is left, the text-exercise link command moves on, with counter_
 * indexing sentences_ and position_ the row.
 */
#include "study/exercise/CSentenceExercise.h"

#include <filesystem>

#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/LinkCommands.h"
#include "shell/PinyinCommands.h"
#include "study/StrokeNames.h"
#include "study/exercise/CHanZiExerciseDlg.h"
#include "study/exercise/ExercisePages.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {
namespace {

constexpr int kPinyinKind = 6, kCharacterKind = 3, kCharacterNoGridKind = 100;
constexpr int kStageMs = 100;

// Overwrites the target; the error_code overload reports failure as false instead of throwing, and
// every caller here ignores the result.
bool CopyPicture(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
}

// Fills a UTF-8 format with two ints into 128 bytes, cutting anything longer, then converts the
// text to GBK.
std::string Format(const char* utf8, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof text, utf8, a, b);
    return Utf8ToGbk(text);
}

}  // namespace

CSentenceExercise::CSentenceExercise(CMainFrame& frame, CHanZiExerciseDlg& exercise, StrokeNames& names)
    : frame_(frame), exercise_(exercise), names_(names) {}

std::string CSentenceExercise::RowPicture(const char* kind, size_t i) const {
    return frame_.App().Paths().Get(PathId::TempPngFolder) + kind + std::to_string(i) + ".png";
}

std::string CSentenceExercise::RowPage() const {
    return frame_.App().Paths().Get(PathId::TempFolder) + "SentenceExercise.html";
}

void CSentenceExercise::Start() {
    CKadoHanZiApp& app = frame_.App();
    app.StudyMode = kStudyMode;
    exercise_.ClickAnswers = false;
    frame_.Ribbon().SetChecked(CommandIds::ID_BISHUN_CLICK, false);
    sentences_.clear();
    const std::string text = frame_.Services().lessonTextBox->GetText();
    size_t start = 0;
    // `<=` lets a last line without a newline through; the empty piece after a final newline is
    // dropped by the length check.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        ReplaceAll(line, "\t", "");
        ReplaceAll(line, "\r", "");
        line = Trim(line);
        // Length is in bytes: a line of one two-byte GBK character is dropped, e.g. 好 (2 bytes)
        // goes and 你好 (4) stays.
        if (line.size() > 2) sentences_.push_back(line);
        start = end + 1;
    }
    // With no sentence, counter_ keeps its old value and no job starts.
    if (sentences_.empty()) {
        if (ExerciseInput* input = frame_.Services().exercise.input; input && input->activateCategory)
            input->activateCategory("学习");
        app.PostNotice(1, Utf8ToGbk("请先选择句子。"), 5);
        return;
    }
    counter_ = 0;
    StartSentence();
}

void CSentenceExercise::NextSentenceData() {
    ++counter_;
    StartSentence();
}

void CSentenceExercise::StartSentence() {
    CKadoHanZiApp& app = frame_.App();
    if (counter_ >= static_cast<int>(sentences_.size())) {
        app.PostNotice(3, Utf8ToGbk("已完成练习。"), 3);
        return;
    }
    // One-based for the user: counter_ 0 of 5 sentences reads 第1句/共5句.
    app.SetStatusText(Format("第%d句/共%d句", counter_ + 1, static_cast<int>(sentences_.size())));
    const std::string& sentence = sentences_[static_cast<size_t>(counter_)];
    row_ = SplitCharsAndPinyins(sentence, PinyinSourcesOf(app));
    app.CurrentCharList = row_.characters;
    std::string context = sentence;
    ReplaceAll(context, "#", "");
    exercise_.SentenceContext = Trim(context);
    position_ = 0;
    app.JobKind = kJobKind;
    // JobDone is cleared before the job starts, because OnRowReady waits for it to become nonzero;
    // if the job cannot start, no timer is set.
    app.JobDone = 0;
    if (!app.StartPreparationJob()) return;
    frame_.SetTimer(TimerIds::ExportPage, kStageMs);
    frame_.SetTimer(SentenceTimers::RowReady, kStageMs);
}

void CSentenceExercise::PrepareRow() {
    CKadoHanZiApp& app = frame_.App();
    const PathTable& paths = app.Paths();
    // Each character needs its pinyin: unequal counts or an unpaired split stop the pictures with
    // a notice.
    if (row_.characters.size() != row_.pinyins.size() || !row_.paired) {
        app.PostNotice(1, Utf8ToGbk("汉字和拼音个数不相等！"), 5);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(paths.Get(PathId::TempPngFolder), ec);
    const size_t count = row_.pinyins.size();
    // Progress runs over 2 × count steps, pinyins then characters; e.g. count 3 shows 0, 16, 33,
    // 50, 66 and 83%, and 98% or more shows as 100.
    auto progress = [&](size_t done) {
        size_t percent = done * 100 / (2 * count);
        if (percent >= 98) percent = 100;
        app.PostNotice(3, Utf8ToGbk("正在准备数据：" + std::to_string(percent) + "%"), 1);
    };
    for (size_t i = 0; i < count; ++i) {
        progress(i);
        if (!app.ExtractPngImage(row_.pinyins[i], RowPicture("PinYin", i), kPinyinKind))
            CopyPicture(paths.Get(PathId::GrayBlankPng), RowPicture("PinYin", i));
    }
    for (size_t i = 0; i < row_.characters.size(); ++i) {
        progress(i + count);
        // Cell 0 starts as the question mark and the rest as empty grids; OnRowReady moves the
        // mark when the first character is not asked.
        CopyPicture(paths.Get(i == 0 ? PathId::QuestionPng : PathId::GrayBlankMiZiGePng), RowPicture("HanZi", i));
    }
}

void CSentenceExercise::WriteRowPage() {
    static const int kSides[] = {60, 90, 120};
    // PictureSize is clamped to 1-3 before indexing: 2 gives 90 px, and 0 or 7 give 60 or 120.
    const int side = kSides[std::clamp(PictureSize, 1, 3) - 1];
    std::string page = "<html>\n<head>\n";
    page += R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312"/>)" "\n";
    page += R"(<style type="text/css">*{margin: 0;padding: 0;} td{text-align:center;})"
            R"( .cell{display:inline-block;margin:2px;}</style>)" "\n";
    page += "</head>\n";
    page += R"(<body bgcolor="#CFCFCF">)" "\n";
    for (size_t i = 0; i < row_.characters.size(); ++i) {
        const std::string n = std::to_string(i), s = std::to_string(side);
        // Pinyin pictures get a width only; character cells are square.
        page += R"(<div class="cell"><img id="PinYin)" + n + R"(" src=".\png\PinYin)" + n + R"(.png" width=)" + s +
                R"(px /><br/><img id="HanZi)" + n + R"(" src=".\png\HanZi)" + n + R"(.png" width=)" + s +
                "px height=" + s + "px /></div>\n";
    }
    page += "</body>\n</html>\n";
    WritePage(RowPage(), page);
}

void CSentenceExercise::OnRowReady() {
    CKadoHanZiApp& app = frame_.App();
    // Polled every 100 ms until the job reports done; only then is the timer killed.
    if (app.JobDone.load() == 0) return;
    frame_.KillTimer(SentenceTimers::RowReady);
    WriteRowPage();
    app.PaneMode = 9;
    frame_.ShowPaneMode(9);
    // Marks before the first character to ask are shown as they are; the question mark goes
    // to that character.
    position_ = -1;
    for (size_t i = 0; i < row_.characters.size() && position_ < 0; ++i) {
        if (Askable(row_.characters[i])) position_ = static_cast<int>(i);
        else ShowCharacter(i);
    }
    // Position 0 already holds the question mark from PrepareRow.
    if (position_ > 0) CopyPicture(app.Paths().Get(PathId::QuestionPng), RowPicture("HanZi", static_cast<size_t>(position_)));
    frame_.Services().exercise.palette->Navigate(RowPage());
    // No askable character in the row: straight on to the next sentence.
    if (position_ < 0) {
        frame_.PostLinkCommand(std::string(LinkCommands::kTextExerciseData));
        return;
    }
    // CurrentCharList is the row, so the row position serves as the question index; it is set one
    // short before NextQuestion.
    exercise_.SetQuestionIndex(position_ - 1);
    exercise_.NextQuestion();
}

bool CSentenceExercise::Askable(const std::string& character) {
    // A character is asked when it has stroke data; marks and characters without strokes
    // are shown, never asked.
    return names_.GetStrokeCount(character) > 0;
}

void CSentenceExercise::ShowCharacter(size_t i) {
    CKadoHanZiApp& app = frame_.App();
    const std::string& c = row_.characters[i];
    const std::string to = RowPicture("HanZi", i);
    // Fallbacks in order: a kind 3 picture, a kind 100 picture, a drawn cell, then the empty grid.
    if (!app.ExtractPngImage(c, to, kCharacterKind) && !app.ExtractPngImage(c, to, kCharacterNoGridKind) &&
        !app.DrawFallbackCell(c, to, kCharacterKind))
        CopyPicture(app.Paths().Get(PathId::GrayBlankMiZiGePng), to);
}

void CSentenceExercise::OnCharacterDone() {
    CKadoHanZiApp& app = frame_.App();
    // A position_ of -1 or one past the row means nothing is being asked: move to the next
    // sentence.
    if (position_ < 0 || position_ >= static_cast<int>(row_.characters.size())) {
        frame_.PostLinkCommand(std::string(LinkCommands::kTextExerciseData));
        return;
    }
    const size_t done = static_cast<size_t>(position_);
    const std::string character = row_.characters[done];
    ShowCharacter(done);
    // Later copies of the finished character are revealed now and replaced by 。, so the askable
    // search passes them; e.g. in 人人, finishing cell 0 also shows cell 1.
    for (size_t i = done + 1; i < row_.characters.size(); ++i)
        if (row_.characters[i] == character) {
            ShowCharacter(i);
            row_.characters[i] = Utf8ToGbk("。");
        }
    app.CurrentCharList = row_.characters;
    position_ = -1;
    for (size_t i = done + 1; i < row_.characters.size(); ++i)
        if (Askable(row_.characters[i])) {
            position_ = static_cast<int>(i);
            break;
        }
    if (position_ >= 0) CopyPicture(app.Paths().Get(PathId::QuestionPng), RowPicture("HanZi", static_cast<size_t>(position_)));
    frame_.Services().exercise.palette->Refresh();
    exercise_.SetQuestionIndex(position_ - 1);
    if (position_ >= 0) exercise_.NextQuestion();
    else frame_.PostLinkCommand(std::string(LinkCommands::kTextExerciseData));
}

}  // namespace szt
