#pragma once
/// The two pages of a question (the question page the pupil answers on and the answer page
/// shown after 交卷) and the pictures they show, written to the test folder.
///
///   auto pages = BuildTestPages(question, 1, 70, explanationLine);
///   // pages.question: "<html>\n…<a href=\"clickanswer:1\">…"; pages.answer: "…正确答案：…"
#include <string>
#include <vector>

#include "exam/TestQuestion.h"

namespace szt {

class CKadoHanZiApp;
class PathTable;

/// The image kind of pinyin pictures in the test pages.
inline constexpr int kPinyinOptionKind = 6;

struct TestPageTexts {
    std::string question;
    std::string answer;
};

/// The picture size of a test browser `browserWidth` pixels wide; never below 40.
int TestPictureSize(int browserWidth);

/// The file name of picture `role` ("PY0", "HZ1", "Answer3") of question `number` (from 1).
std::string TestPictureName(int number, const std::string& role);
/// The question page of question `number`, and its answer page.
std::string TestQuestionPath(const PathTable& paths, int number);
std::string TestAnswerPath(const PathTable& paths, int number);

/// Both pages of question `number` (GBK); `explanation` is the answer page's last line
/// after the bold word and ":".
TestPageTexts BuildTestPages(const TestQuestion& q, int number, int pictureSize, const std::string& explanation);

/// Writes the pages and pictures of every question (question i is number i + 1); false
/// when a page cannot be written.
bool WriteTestPages(CKadoHanZiApp& app, const std::vector<TestQuestion>& questions, int pictureSize);

/// The word the answer page explains: the key word, or the right word of a word question.
const std::string& ExplainedWord(const TestQuestion& q);

/// What the answers explain of a question, in Chinese only (GBK): a word question says whose
/// synonym or antonym the word is ("大的反义词"); a key word gets the dictionary's explanation
/// when that is Chinese (an English gloss is no explanation for a pupil) and says when it is
/// a word of the lesson ("课文词语").
std::string AnswerNote(const TestQuestion& q, const std::string& dictionaryExplanation);

}  // namespace szt
