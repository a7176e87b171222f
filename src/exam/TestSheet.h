#pragma once
/// The printed test: the questions with their options A–D laid out for A4, and the answer
/// key. Both pages refer to the pictures the test pages use (the "png" folder beside them),
/// so they are written into the test folder.
///
///   auto picked = PickQuestions(questions, 20);   // a mix of every section
///   TestSheetHtml(picked, gbk("春天来了"));         // GBK page
#include <string>
#include <vector>

#include "exam/TestQuestion.h"
#include "exam/TestSelection.h"

namespace szt {

/// The question sheet; the pictures of question i are those of number i + 1.
std::string TestSheetHtml(const std::vector<TestQuestion>& questions, const std::string& gbkTitle);

/// The answer key: each question's letter, its word and the word's explanation
/// (`explanations[i]` for question i; may be empty).
std::string TestAnswerSheetHtml(const std::vector<TestQuestion>& questions, const std::string& gbkTitle,
                                 const std::vector<std::string>& explanations);

/// "A" … "D" for slot 1 … 4.
std::string OptionLetter(int slot);

}  // namespace szt
