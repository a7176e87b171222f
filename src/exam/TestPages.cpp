/*
 * Turns generated questions into pictures and a pair of HTML pages for each question. RolesOf
 * gives every question its picture file names: key rows of pinyin and characters, or one character
 * row for word questions, plus four option pictures. BuildTestPages writes the question page and
 * the answer page together through one helper. Only the option cells and the answer footer differ
 * between the two pages. WriteTestPages first queues the pictures of every question and draws them
 * in one batch, then writes both pages of each question in turn.
 */
#include "exam/TestPages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/CKadoHanZiApp.h"
#include "app/PictureBatch.h"
#include "store/PathTable.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"

namespace szt {
namespace {

constexpr int kPinyinKind = kPinyinOptionKind;
constexpr int kCharacterKind = 3;
constexpr int kPlainCharacterKind = 100;

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    ReplaceAll(text, from, to);
    return text;
}

std::string WithoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

const char* kTableOpen = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
const char* kRule = "<hr color=Gray size=5> \n";

/// The pictures of the key rows and the options of question `number`.
struct Roles {
    std::vector<std::string> pinyins, characters;  // file names, row by row
    std::array<std::string, 4> options;
};

Roles RolesOf(const TestQuestion& q, int number) {
    Roles roles;
    if (q.IsWordQuestion()) {
        roles.characters.push_back(TestPictureName(number, "HZ0"));
    } else {
        for (size_t i = 0; i < q.keyPinyins.size(); ++i)
            roles.pinyins.push_back(TestPictureName(number, "PY" + std::to_string(i)));
        for (size_t i = 0; i < q.keyChars.size(); ++i)
            roles.characters.push_back(TestPictureName(number, "HZ" + std::to_string(i)));
    }
    // Option pictures are numbered 1 … 4 to match the slot numbers in correct.
    for (int k = 0; k < 4; ++k) roles.options[k] = TestPictureName(number, "Answer" + std::to_string(k + 1));
    return roles;
}

}  // namespace

// The picture size scales with the browser width and has a floor of 40. For example, width 1320
// gives (1320 − 120) / 12 = 100. An unknown width of 0 gives max(40, −10) = 40.
int TestPictureSize(int browserWidth) { return std::max(40, (browserWidth - 120) / 12); }

std::string TestPictureName(int number, const std::string& role) {
    // Question numbers are 1-based and file names are 0-based: number 1 with role HZ0 gives
    // 0-TestQst-HZ0.png.
    return std::to_string(number - 1) + "-TestQst-" + role + ".png";
}

std::string TestQuestionPath(const PathTable& paths, int number) {
    // The page path is the template path with each TempNo replaced by the question number.
    return Replaced(paths.Get(PathId::TestQuestionPage), "TempNo", std::to_string(number));
}

std::string TestAnswerPath(const PathTable& paths, int number) {
    // ReplaceAll replaces every ".html" in the path, not only the last one.
    return Replaced(TestQuestionPath(paths, number), ".html", "Answer.html");
}

// Word questions explain their answer, and the other kinds explain their key word.
const std::string& ExplainedWord(const TestQuestion& q) { return q.IsWordQuestion() ? q.answer : q.keyWord; }

std::string AnswerNote(const TestQuestion& q, const std::string& explanation) {
    if (q.IsWordQuestion())
        return q.character + Utf8ToGbk(q.kind == QuestionKind::Synonym ? "的近义词" : "的反义词");
    // Any ASCII letter in the explanation drops it entirely, so a note is either Chinese or empty.
    const bool latin = std::any_of(explanation.begin(), explanation.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    std::string note = latin ? std::string() : explanation;
    // A lesson word is marked 课文词语, joined by '；' to any explanation that remains.
    if (q.lessonWord) note = Utf8ToGbk("课文词语") + (note.empty() ? "" : Utf8ToGbk("；") + note);
    return note;
}

TestPageTexts BuildTestPages(const TestQuestion& q, int number, int size, const std::string& explanation) {
    TestPageTexts pages;
    auto both = [&](const std::string& text) {
        pages.question += text;
        pages.answer += text;
    };
    const std::string px = std::to_string(size) + "px";
    const Roles roles = RolesOf(q, number);

    both("<html>\n");
    both("<head>\n");
    both("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n");
    both("<style type =\"text/css\">*{margin:0; padding:0; }</style>\n");
    both("</head >\n");
    both("<body bgcolor=\"#CFCFCF\">\n");

    both("<font size=\"8\" color=\"RGB(85,85,85)\"><strong>\n");
    both(QuestionPrompt(q.kind) + "\n");
    both("<br>\n");
    both("</strong></font>\n");
    both(std::string(kRule) + "\n");

    auto pictureCell = [&](const std::string& name) {
        both("<td><img src=\".\\png\\" + name + "\" width=" + px + " /></td>\n");
    };
    both(kTableOpen);
    both("<tr>\n");
    for (const auto& name : q.IsWordQuestion() ? roles.characters : roles.pinyins) pictureCell(name);
    both("</tr>\n");
    if (!q.IsWordQuestion()) {
        both("<tr>\n");
        for (const auto& name : roles.characters) pictureCell(name);
        both("</tr>\n");
    }
    both("</table>\n");
    both(std::string(kRule) + "\n");

    // Pinyin options keep a 95:280 height ratio with integer division. For example, size 40 gives
    // 3800 / 280 = 13 px, while character options are square at size px.
    const std::string height = q.OffersPinyin() ? std::to_string(size * 95 / 280) : px;
    auto option = [&](int k) {
        const std::string n = std::to_string(k);
        // Only the question page links each numbered picture to clickanswer:n. The answer page
        // shows the same picture with id n and no link.
        pages.question += "<td><a href=\"clickanswer:" + n + "\"><img src=\".\\black\\" + n +
                          ".png\" width=95px height=95px /></a></td>\n\n";
        pages.answer += "<td><img id=\"" + n + "\"" + (k == 1 ? " " : "  ") + "src=\".\\black\\" + n +
                        ".png\" width=95px height=95px /></td>\n\n";
        both("<td><img src=\".\\png\\" + WithoutExtension(roles.options[k - 1]) + ".png\" width=" + px +
             " height=" + height + " /></td>\n\n");
    };
    auto spacer = [&](int width) {
        both("<td><img src=\".\\BlankGray.png\" width=" + std::to_string(width) + "px /></td>\n\n");
    };
    auto table = [&](auto&& cells) {
        both(kTableOpen);
        both("<tr>\n");
        cells();
        both("</tr>\n");
        both("</table>\n");
    };
    // The options are laid out in two rows, with 1 and 2 above and 3 and 4 below, split by a
    // spacer row.
    table([&] {
        option(1);
        spacer(56);
        option(2);
    });
    table([&] { spacer(28); });
    table([&] {
        option(3);
        spacer(56);
        option(4);
    });
    both(std::string(kRule) + "\n");

    // Only the answer page gets this footer: the right slot number, then the explained word with
    // its note.
    pages.answer += "<font size=\"10\" color=\"RGB(85,85,85)\"><strong>\n";
    pages.answer += Utf8ToGbk("正确答案：") + "<font color=\"RGB(0,100,0)\">" + std::to_string(q.correct) +
                    "</font> \n\n";
    pages.answer += "</strong></font>\n";
    pages.answer += "<br>\n";
    pages.answer += "<br>\n";
    pages.answer += "<font size=\"8\" color=\"RGB(85,85,85)\">\n";
    pages.answer += "<font size=\"10\" ><strong>" + ExplainedWord(q) + ":" + "</strong></font>" + explanation + "\n\n";
    pages.answer += "</font>\n";

    both("</body>\n");
    both("</html>\n");
    return pages;
}

bool WriteTestPages(CKadoHanZiApp& app, const std::vector<TestQuestion>& questions, int size) {
    const PathTable& paths = app.Paths();
    std::error_code ec;
    const std::filesystem::path pngFolder = std::filesystem::path(paths.Get(PathId::TestQuestionImage)).parent_path();
    // Errors are caught in ec rather than thrown.
    std::filesystem::create_directories(pngFolder, ec);
    const std::string folder = pngFolder.string() + "/";

    std::vector<PictureJob> jobs;
    for (size_t i = 0; i < questions.size(); ++i) {
        const TestQuestion& q = questions[i];
        const int number = static_cast<int>(i) + 1;
        const Roles roles = RolesOf(q, number);
        auto character = [&](const std::string& key, const std::string& name) {
            // Character pictures ask for kinds kCharacterKind and kPlainCharacterKind and pass
            // kPlainCharacterKind as the job's last field.
            jobs.push_back({key, folder + name, {kCharacterKind, kPlainCharacterKind}, {}, kPlainCharacterKind});
        };
        if (q.IsWordQuestion()) {
            character(q.character, roles.characters[0]);
        } else {
            const bool pinyinAsked = q.kind == QuestionKind::Pinyin;
            for (size_t p = 0; p < roles.pinyins.size(); ++p) {
                // In a pinyin question, the key pinyin equal to the asked reading is drawn as
                // SoftPinyinQuestionPng so its text stays hidden. The other key pinyins are drawn
                // over HanZiGridPng, and in other kinds they have no background.
                if (pinyinAsked && q.keyPinyins[p] == q.reading)
                    jobs.push_back({{}, folder + roles.pinyins[p], {}, paths.Get(PathId::SoftPinyinQuestionPng)});
                else
                    jobs.push_back({q.keyPinyins[p], folder + roles.pinyins[p], {kPinyinKind},
                                    pinyinAsked ? paths.Get(PathId::HanZiGridPng) : std::string()});
            }
            for (size_t c = 0; c < roles.characters.size(); ++c) {
                // In the other kinds, the asked character in the key row is replaced by
                // QuestionPng. A pinyin question shows every key character.
                if (!pinyinAsked && q.keyChars[c] == q.character)
                    jobs.push_back({{}, folder + roles.characters[c], {}, paths.Get(PathId::QuestionPng)});
                else
                    character(q.keyChars[c], roles.characters[c]);
            }
        }
        // Each option is drawn as a pinyin or as a plain character, matching what the question
        // offers.
        for (int k = 0; k < 4; ++k) {
            if (q.OffersPinyin())
                jobs.push_back({q.options[k], folder + roles.options[k], {kPinyinKind}, {}});
            else
                jobs.push_back({q.options[k], folder + roles.options[k], {kPlainCharacterKind}, {}, kPlainCharacterKind});
        }
    }
    // Every picture is written in one batch before any page is written.
    WritePictures(app, jobs);

    for (size_t i = 0; i < questions.size(); ++i) {
        const TestQuestion& q = questions[i];
        const int number = static_cast<int>(i) + 1;
        std::string explanation;
        // An explanation is looked up only for non-word questions with a key word.
        // PhraseExplanation is read right after LookupPhrase sets it.
        if (!q.IsWordQuestion() && !q.keyWord.empty()) {
            app.LookupPhrase(q.keyWord);
            explanation = app.PhraseExplanation;
        }
        const TestPageTexts pages = BuildTestPages(q, number, size, AnswerNote(q, explanation));
        // Both pages are truncated and rewritten. The first failed stream returns false, and pages
        // of later questions are not written.
        for (const auto& [path, text] : {std::pair{TestQuestionPath(paths, number), &pages.question},
                                         std::pair{TestAnswerPath(paths, number), &pages.answer}}) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << *text;
            if (!out) return false;
        }
    }
    return true;
}

}  // namespace szt
