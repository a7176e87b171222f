// recognize-stroke and exercise: the character exercises away from the desktop.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/CliCommands.h"
#include "shell/CommandIds.h"
#include "study/exercise/StrokeRecognizer.h"
#include "text/Encoding.h"
#include "text/GbkChars.h"

namespace szt {
namespace {

/// Virtual time after each answer: a drawn stroke's steps and a finished question's pause fit.
constexpr int kAnswerPause = 1000;

/// "x,y" pairs separated by blanks, line breaks or ";"; false on anything else.
bool ParsePoints(const std::string& text, std::vector<StrokeSample>& points) {
    // ';', line breaks and tabs become blanks, so the stream splits the text into X,Y tokens.
    std::string t = text;
    for (char& c : t)
        if (c == ';' || c == '\n' || c == '\r' || c == '\t') c = ' ';
    std::istringstream in(t);
    std::string pair;
    while (in >> pair) {
        const size_t comma = pair.find(',');
        if (comma == std::string::npos) return false;
        char* end = nullptr;
        // x must end exactly at the comma, and y must have digits and run to the end of the token.
        // For example, "10,20" passes, while "10,", "10,20x" and "1,2,3" fail. Values beyond
        // ±1000000 are refused before the cast to int.
        const long x = std::strtol(pair.c_str(), &end, 10);
        if (end != pair.c_str() + comma) return false;
        const long y = std::strtol(pair.c_str() + comma + 1, &end, 10);
        if (*end != '\0' || end == pair.c_str() + comma + 1 || std::labs(x) > 1000000 || std::labs(y) > 1000000)
            return false;
        points.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
    // Blank text returns true with no points, which each caller checks for separately.
    return true;
}

int RecognizeStrokeCommand(CliContext& c) {
    bool code = false;
    std::string text;
    // Every argument other than --code is a point group, joined with blanks, so "10,10 20,10"
    // reads the same as one argument or two.
    for (const std::string& a : c.options.arguments) {
        if (a == "--code") code = true;
        else text += a + " ";
    }
    // With no points on the command line, the whole of standard input is read as the points.
    if (text.empty()) {
        std::ostringstream all;
        all << c.in.rdbuf();
        text = all.str();
    }
    std::vector<StrokeSample> points;
    if (!ParsePoints(text, points)) return c.UsageError("points are X,Y pairs, e.g. 10,10 20,10 30,10");
    if (points.empty()) return c.UsageError("needs the points of a stroke");
    // Extra points are not an error: the warning goes to err and recognition goes on.
    if (points.size() > kMaxStrokeSamples)
        c.err << "shizitie-cli: only the first " << kMaxStrokeSamples << " points are used\n";
    const std::string direction = StrokeDirectionCode(MovementList(points));
    const std::string name = RecognizeStroke(points);
    // With --code, the direction code is printed before the name, and also when no stroke matches
    // it.
    if (code) c.out << direction << "\n";
    if (name.empty()) {
        c.err << "shizitie-cli: no stroke has the directions " << direction << "\n";
        return 1;
    }
    return c.PrintResult(name);
}

/// The numbers of the palette page's links, in page order.
std::string PaletteNumbers(const std::string& pagePath) {
    std::ifstream in(pagePath, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string numbers;
    const std::string prefix = "clickcommonpart:";
    // Each link reads clickcommonpart:N followed by a double quote. The text between the prefix
    // and that quote is taken, so links 3 and 17 give "3 17". The search resumes one byte past
    // each match.
    for (size_t at = page.find(prefix); at != std::string::npos; at = page.find(prefix, at + 1)) {
        const size_t end = page.find('"', at);
        numbers += (numbers.empty() ? "" : " ") + page.substr(at + prefix.size(), end - at - prefix.size());
    }
    return numbers;
}

int ExerciseCommand(CliContext& c) {
    const auto& a = c.options.arguments;
    if (a.size() < 2) return c.UsageError("needs a MODE (部件, 笔画 or 整字) and the CHARACTERS");
    int command = 0;
    // Each mode is accepted in Chinese or English and maps to a frame command id, issued below as
    // a menu command would be.
    if (a[0] == "部件" || a[0] == "component") command = CommandIds::ID_HZEXERCISE_PART;
    else if (a[0] == "笔画" || a[0] == "stroke") command = CommandIds::ID_HZEXERCISE_BIHUA;
    else if (a[0] == "整字" || a[0] == "whole") command = CommandIds::ID_HZEXERCISE_HANZI;
    else return c.UsageError("MODE is 部件, 笔画 or 整字, not " + a[0]);

    CKadoHanZiApp& app = c.session.App();
    CMainFrame& frame = c.session.Frame();
    HeadlessPlatform& platform = c.session.Platform();
    // Set before the exercise command is issued, from the UTF-8 argument split into GBK
    // characters.
    app.CurrentCharList = SplitCharacters(Utf8ToGbk(a[1]));
    std::string shown;
    // Advances virtual time, then prints the status and the current word only when a word is shown
    // and the status has changed. An answer that leaves the question in place therefore prints
    // nothing new. In component mode, the palette page's link numbers follow.
    auto report = [&] {
        platform.timers.Advance(kAnswerPause);
        const std::string status = GbkToUtf8(platform.status.Text());
        if (app.CurrentWord.empty() || status == shown) return;
        shown = status;
        c.out << status << " " << GbkToUtf8(app.CurrentWord);
        if (command == CommandIds::ID_HZEXERCISE_PART)
            c.out << " palette " << PaletteNumbers(app.Paths().Get(PathId::ComponentClickPage));
        c.out << "\n";
    };
    bool shape = false;
    // --shape may stand anywhere among the answers. It is found first, so the second opinion is
    // switched on before the exercise starts, and only when the platform provides that setter.
    for (size_t i = 2; i < a.size(); ++i)
        if (a[i] == "--shape") shape = true;
    if (shape && platform.exerciseInput.setShapeSecondOpinion) platform.exerciseInput.setShapeSecondOpinion(true);
    frame.OnCommand(command);
    report();
    for (size_t i = 2; i < a.size(); ++i) {
        const std::string& answer = a[i];
        if (answer == "--shape") continue;
        // "next" sends the Down key, click:N clicks stroke link N, and part:N clicks component
        // link N on the palette.
        if (answer == "next") {
            platform.exerciseInput.onKey({ExerciseKey::Down, 0});
        } else if (answer.rfind("click:", 0) == 0) {
            platform.exercisePalette.Click("clickbihua:" + answer.substr(6));
        } else if (answer.rfind("part:", 0) == 0) {
            platform.exercisePalette.Click("clickcommonpart:" + answer.substr(5));
        } else if (answer.rfind("draw:", 0) == 0) {
            std::vector<StrokeSample> points;
            if (!ParsePoints(answer.substr(5), points) || points.empty())
                return c.UsageError("draw: takes X,Y points separated by \";\"");
            // The handwriting command is issued only when handwriting input is not already on.
            if (!platform.exerciseInput.handwriting()) frame.OnCommand(CommandIds::ID_BISHUN_HANDWRITING);
            platform.exerciseInput.onStroke(points);
        } else if (!answer.empty() && answer.find_first_not_of("0123456789") == std::string::npos) {
            for (char d : answer) platform.exerciseInput.onKey(ExerciseKey::Digit(d - '0'));
        } else {
            // An unrecognised answer ends the run with status 2, after the questions already
            // printed.
            return c.UsageError("an answer is keypad digits, click:N, part:N, draw:X,Y;X,Y… or next, not " + answer);
        }
        report();
    }
    // Waiting notices are shown before the caption is read; an empty caption means no score and
    // status 1.
    c.session.FlushNotices();
    const std::string score = platform.caption.Text();
    if (score.empty()) return 1;
    c.out << GbkToUtf8(score) << "\n";
    return 0;
}

}  // namespace

// recognize-stroke skips the phrase list; exercise keeps the default usesDictionary true and so
// loads it.
void AddExerciseCliCommands(CliCommandTable& table) {
    table["recognize-stroke"] = {"recognize-stroke [--code] [X,Y ...]  the stroke name of drawn points (or from input)",
                                 RecognizeStrokeCommand, false};
    table["exercise"] = {"exercise MODE CHARS [ANSWER ...] [--shape]  部件/笔画/整字 answered by keypad digits, "
                         "click:N, part:N, draw:X,Y;… or next; prints each question and the score",
                         ExerciseCommand};
}

}  // namespace szt
