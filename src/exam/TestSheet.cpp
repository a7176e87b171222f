#include "exam/TestSheet.h"


#include "exam/TestPages.h"
#include "text/Encoding.h"

namespace szt {
namespace {

const char* kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n<style>\n"
    "body { font-family: \"KaiTi\", \"LXGW WenKai\", serif; color: #222; margin: 0; }\n"
    "h1 { font-size: 22pt; text-align: center; margin: 0 0 4mm 0; }\n"
    ".info { text-align: center; font-size: 12pt; margin-bottom: 6mm; }\n"
    ".q { page-break-inside: avoid; break-inside: avoid; margin: 0 0 5mm 0; }\n"
    ".prompt { font-size: 13pt; margin-bottom: 1.5mm; }\n"
    ".key { border-collapse: collapse; margin: 0 0 2mm 8mm; }\n"
    ".key td { padding: 0; text-align: center; }\n"
    ".key img.hz { width: 15mm; height: 15mm; }\n"
    ".key img.py { width: 15mm; height: 5.1mm; }\n"
    ".opts { border-collapse: collapse; margin-left: 8mm; }\n"
    ".opts td { padding: 0 1.5mm 0 0; vertical-align: middle; font-size: 13pt; }\n"
    ".opts td.letter { padding-left: 6mm; }\n"
    ".opts img.hz { width: 12mm; height: 12mm; }\n"
    ".opts img.py { width: 21mm; height: 7.1mm; }\n"
    ".key-table { border-collapse: collapse; width: 100%; font-size: 13pt; }\n"
    ".key-table td { border: 0.3mm solid #999; padding: 1.5mm 2mm; }\n"
    ".key-table td.n { width: 12mm; text-align: center; }\n"
    ".key-table td.a { width: 14mm; text-align: center; font-weight: bold; color: #060; }\n"
    "</style>\n</head>\n<body>\n";

std::string Picture(int number, const std::string& role, const char* cls) {
    return "<img class=\"" + std::string(cls) + "\" src=\"png/" + TestPictureName(number, role) + "\"/>";
}

const char* SectionTitle(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::Pinyin: return "一、选拼音";
    case QuestionKind::SimilarCharacter: return "二、选字（形近字）";
    case QuestionKind::SameSound: return "三、选字（同音字）";
    case QuestionKind::Synonym: return "四、选近义词";
    case QuestionKind::Antonym: return "五、选反义词";
    }
    return "";
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

}  // namespace

std::string OptionLetter(int slot) { return slot >= 1 && slot <= 4 ? std::string(1, static_cast<char>('A' + slot - 1)) : "?"; }

std::string TestSheetHtml(const std::vector<TestQuestion>& questions, const std::string& title) {
    std::string html = kHead;
    html += "<h1>" + Escaped(title) + "</h1>\n";
    html += Utf8ToGbk("<div class=\"info\">姓名：__________　　班级：__________　　得分：__________</div>\n");
    for (size_t i = 0; i < questions.size(); ++i) {
        const TestQuestion& q = questions[i];
        const int number = static_cast<int>(i) + 1;
        if (i == 0 || questions[i - 1].kind != q.kind)
            html += "<h3>" + Utf8ToGbk(SectionTitle(q.kind)) + "</h3>\n";
        html += "<div class=\"q\">\n<div class=\"prompt\">" + std::to_string(number) + ". " + QuestionPrompt(q.kind) +
                "</div>\n<table class=\"key\">\n";
        if (q.IsWordQuestion()) {
            html += "<tr><td>" + Picture(number, "HZ0", "hz") + "</td></tr>\n";
        } else {
            html += "<tr>";
            for (size_t p = 0; p < q.keyPinyins.size(); ++p)
                html += "<td>" + Picture(number, "PY" + std::to_string(p), "py") + "</td>";
            html += "</tr>\n<tr>";
            for (size_t c = 0; c < q.keyChars.size(); ++c)
                html += "<td>" + Picture(number, "HZ" + std::to_string(c), "hz") + "</td>";
            html += "</tr>\n";
        }
        html += "</table>\n<table class=\"opts\"><tr>";
        for (int k = 1; k <= 4; ++k)
            html += "<td class=\"letter\">" + OptionLetter(k) + ".</td><td>" +
                    Picture(number, "Answer" + std::to_string(k), q.OffersPinyin() ? "py" : "hz") + "</td>";
        html += "</tr></table>\n</div>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

std::string TestAnswerSheetHtml(const std::vector<TestQuestion>& questions, const std::string& title,
                                const std::vector<std::string>& explanations) {
    std::string html = kHead;
    html += "<h1>" + Escaped(title) + Utf8ToGbk("（参考答案）") + "</h1>\n<table class=\"key-table\">\n";
    for (size_t i = 0; i < questions.size(); ++i) {
        const TestQuestion& q = questions[i];
        std::string word = ExplainedWord(q);
        if (q.IsWordQuestion()) word = q.character + Utf8ToGbk("—") + q.answer;
        const std::string note = AnswerNote(q, i < explanations.size() ? explanations[i] : std::string());
        html += "<tr><td class=\"n\">" + std::to_string(i + 1) + "</td><td class=\"a\">" + OptionLetter(q.correct) +
                "</td><td>" + q.answer + "</td><td>" + word + (note.empty() ? "" : Utf8ToGbk("：") + Escaped(note)) +
                "</td></tr>\n";
    }
    html += "</table>\n</body>\n</html>\n";
    return html;
}

}  // namespace szt
