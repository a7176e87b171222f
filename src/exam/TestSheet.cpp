/*
 * Lays out the printed test and its answer key as placed pages: each builder puts text, pictures
 * and boxes at pixel positions into a PlacedPages and returns its HTML. TestSheetHtml walks the
 * questions in order with a running y, starts a new page when the next block would pass the page
 * height, and puts a section heading wherever the kind changes. PutQuestion places the prompt, the
 * key word's pinyin and character pictures, and the four lettered option pictures.
 * TestAnswerSheetHtml writes one row per question. Pictures are named by question number under
 * "png/", so question i uses the pictures of number i + 1.
 */
#include "exam/TestSheet.h"

#include "exam/PlacedPage.h"
#include "exam/TestPages.h"
#include "text/Encoding.h"

namespace szt {
namespace {

using Style = PlacedPages::TextStyle;
using Align = PlacedPages::Align;

// The sheet in pixels of the placed page: a question is its prompt line, then the key word
// (pinyin row over character row) with the four options beside it.
constexpr int kTitleHeight = 64, kTitleFont = 40;
constexpr int kInfoHeight = 56;
constexpr int kSectionHeight = 52, kSectionFont = 28;
constexpr int kPromptHeight = 40, kFont = 24;
constexpr int kIndent = 40;
constexpr int kKeyCell = 72, kKeyPinyinHeight = 24;
// The key row has room for four cells, matching the cap of four pictures in PutQuestion; with 4 ×
// 72 = 288 the options start at x = 40 + 288 + 40 = 368.
constexpr int kKeyWidth = 4 * kKeyCell;
constexpr int kOptionsLeft = kIndent + kKeyWidth + 40;
// A slot is its letter column, its picture and a gap: pinyin slots step 40 + 96 + 16 = 152 pixels,
// character slots 40 + 64 + 16 = 120.
constexpr int kLetterWidth = 40, kOptionGap = 16;
constexpr int kCharacterOption = 64;
constexpr int kPinyinOptionWidth = 96, kPinyinOptionHeight = 32;
constexpr int kQuestionGap = 24;
constexpr int kRowHeight = 44;

// The path is relative, so the sheet must sit beside the "png" folder of the test pages.
std::string Picture(int number, const std::string& role) { return "png/" + TestPictureName(number, role); }

// The titles are UTF-8 literals that callers pass through Utf8ToGbk; a kind outside the switch
// gets an empty title.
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

// TestSheetHtml uses this both to decide a page break and to advance y, so it must match what
// PutQuestion places: a word question takes 40 + 72 + 24 = 136 pixels, the others 40 + 24 + 72 +
// 24 = 160.
int QuestionHeight(const TestQuestion& q) {
    return kPromptHeight + (q.IsWordQuestion() ? kKeyCell : kKeyPinyinHeight + kKeyCell) + kQuestionGap;
}

/// The title line; the first page of each sheet has it.
int PutTitle(PlacedPages& pages, const std::string& title) {
    pages.Text(0, 0, PlacedPages::kWidth, kTitleHeight, PlacedPages::Fitted(title, kTitleFont, PlacedPages::kWidth),
               {kTitleFont, Align::Centre, true, {}});
    return kTitleHeight;
}

void PutQuestion(PlacedPages& pages, const TestQuestion& q, int number, int y) {
    pages.Text(0, y, PlacedPages::kWidth, kPromptHeight, std::to_string(number) + ". " + QuestionPrompt(q.kind),
               {kFont, Align::Left, false, {}});
    y += kPromptHeight;
    // Word questions have no pinyin row, so their characters start right under the prompt.
    int charactersTop = y;
    if (q.IsWordQuestion()) {
        pages.Image(Picture(number, "HZ0"), kIndent, y, kKeyCell, kKeyCell);
    } else {
        charactersTop = y + kKeyPinyinHeight;
        // Only as many pinyin pictures as known syllables are placed, so a character without a
        // syllable has an empty cell above it.
        for (size_t p = 0; p < q.keyPinyins.size() && p < 4; ++p)
            pages.Image(Picture(number, "PY" + std::to_string(p)), kIndent + static_cast<int>(p) * kKeyCell, y, kKeyCell,
                        kKeyPinyinHeight);
        for (size_t c = 0; c < q.keyChars.size() && c < 4; ++c)
            pages.Image(Picture(number, "HZ" + std::to_string(c)), kIndent + static_cast<int>(c) * kKeyCell,
                        charactersTop, kKeyCell, kKeyCell);
    }
    // The options stand level with the key's characters.
    const int width = q.OffersPinyin() ? kPinyinOptionWidth : kCharacterOption;
    const int height = q.OffersPinyin() ? kPinyinOptionHeight : kCharacterOption;
    // The option is centred on the 72-pixel character row: character pictures start 4 pixels
    // lower, pinyin pictures (32 high) 20 pixels lower.
    const int top = charactersTop + (kKeyCell - height) / 2;
    for (int k = 1; k <= 4; ++k) {
        // Slot k's letter starts here and its picture 40 pixels right of it; for a pinyin question
        // slot 4 starts at 368 + 3 × 152 = 824.
        const int x = kOptionsLeft + (k - 1) * (kLetterWidth + width + kOptionGap);
        pages.Text(x, top, kLetterWidth, height, OptionLetter(k) + ".", {kFont, Align::Left, false, {}});
        pages.Image(Picture(number, "Answer" + std::to_string(k)), x + kLetterWidth, top, width, height);
    }
}

}  // namespace

// Any slot outside 1 … 4 prints as "?".
std::string OptionLetter(int slot) { return slot >= 1 && slot <= 4 ? std::string(1, static_cast<char>('A' + slot - 1)) : "?"; }

std::string TestSheetHtml(const std::vector<TestQuestion>& questions, const std::string& title) {
    PlacedPages pages;
    int y = PutTitle(pages, title);
    pages.Text(0, y, PlacedPages::kWidth, kInfoHeight,
               Utf8ToGbk("姓名：__________　　班级：__________　　得分：__________"), {kFont, Align::Centre, false, {}});
    y += kInfoHeight;
    for (size_t i = 0; i < questions.size(); ++i) {
        const TestQuestion& q = questions[i];
        // A heading is written each time the kind differs from the previous question, so questions
        // of one kind that are not adjacent get a second heading.
        const bool newSection = i == 0 || questions[i - 1].kind != q.kind;
        // A section's heading stays with its first question.
        const int needed = (newSection ? kSectionHeight : 0) + QuestionHeight(q);
        // The heading and the first question are measured together, so a heading never ends a page
        // alone.
        if (y + needed > PlacedPages::kHeight) {
            pages.NewPage();
            y = 0;
        }
        if (newSection) {
            pages.Text(0, y, PlacedPages::kWidth, kSectionHeight, Utf8ToGbk(SectionTitle(q.kind)),
                       {kSectionFont, Align::Left, true, {}});
            y += kSectionHeight;
        }
        // The printed number and the picture names both come from i + 1.
        PutQuestion(pages, q, static_cast<int>(i) + 1, y);
        y += QuestionHeight(q);
    }
    return pages.Html();
}

std::string TestAnswerSheetHtml(const std::vector<TestQuestion>& questions, const std::string& title,
                                const std::vector<std::string>& explanations) {
    PlacedPages pages;
    int y = PutTitle(pages, title + Utf8ToGbk("（参考答案）")) + 16;
    // Columns: number, letter, right item, the word with its note.
    constexpr int kNumberWidth = 80, kLetterColumn = 80, kAnswerWidth = 160;
    // The word column starts at 80 + 80 + 160 = 320 pixels.
    constexpr int kWordLeft = kNumberWidth + kLetterColumn + kAnswerWidth;
    for (size_t i = 0; i < questions.size(); ++i) {
        if (y + kRowHeight > PlacedPages::kHeight) {
            pages.NewPage();
            y = 0;
        }
        const TestQuestion& q = questions[i];
        // Rows 1, 3, 5 … by printed number get the grey band.
        if (i % 2 == 0) pages.Box(0, y, PlacedPages::kWidth, kRowHeight, "#eeeeee");
        std::string word = ExplainedWord(q);
        // A word question shows the test character and its right word joined by a dash instead of
        // the explained word.
        if (q.IsWordQuestion()) word = q.character + Utf8ToGbk("—") + q.answer;
        // Questions beyond the end of `explanations` are noted with an empty explanation.
        const std::string note = AnswerNote(q, i < explanations.size() ? explanations[i] : std::string());
        if (!note.empty()) word += Utf8ToGbk("：") + note;
        pages.Text(0, y, kNumberWidth, kRowHeight, std::to_string(i + 1), {kFont, Align::Centre, false, {}});
        pages.Text(kNumberWidth, y, kLetterColumn, kRowHeight, OptionLetter(q.correct),
                   {kFont, Align::Centre, true, "#006600"});
        pages.Text(kNumberWidth + kLetterColumn + 16, y, kAnswerWidth - 16, kRowHeight,
                   PlacedPages::Fitted(q.answer, kFont, kAnswerWidth - 16), {kFont, Align::Left, false, {}});
        pages.Text(kWordLeft + 16, y, PlacedPages::kWidth - kWordLeft - 16, kRowHeight,
                   PlacedPages::Fitted(word, kFont, PlacedPages::kWidth - kWordLeft - 16), {kFont, Align::Left, false, {}});
        y += kRowHeight;
    }
    return pages.Html();
}

}  // namespace szt
