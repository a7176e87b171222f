#pragma once
/// Which of a lesson's generated questions make a test of a given length.
///
///   auto picked = PickQuestions(questions, 20);   // 20 characters spread over the lesson
#include <cstddef>
#include <vector>

#include "exam/TestQuestion.h"

namespace szt {

/// At most `count` questions, the sections taking turns. Every character with a question is
/// asked before any is asked twice; when fewer characters are asked than the lesson has,
/// they are spread evenly over it, the characters the outline marks first. The result keeps
/// the generated order (sections in turn, each in lesson order).
std::vector<TestQuestion> PickQuestions(const std::vector<TestQuestion>& questions, size_t count);

/// `k` of the `n` places 0 … n − 1, evenly spread and ascending (the middle of each k-th).
std::vector<size_t> SpreadPlaces(size_t n, size_t k);

}  // namespace szt
