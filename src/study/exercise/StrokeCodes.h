#pragma once
/// Stroke answers as names: the codes typed on the numeric keypad, and when an answered
/// stroke counts as the expected one. All names are GBK.
///
///   StrokeNameOfTypedCode("896");          // gbk("横折")
///   TypedCodeLength(gbk("竖弯"));           // 3: a typed code is checked after three digits
///   SameStroke(gbk("捺"), gbk("点"));       // true
#include <string>
#include <string_view>

namespace szt {

/// The stroke a typed code names; empty for any code the table does not list.
std::string StrokeNameOfTypedCode(std::string_view code);
/// The length of the code of an expected stroke: a typed code is checked once it is this
/// long. 0 for a name without a code.
size_t TypedCodeLength(std::string_view expectedName);
/// Whether the answered stroke counts as the expected one: equal after the names that mean
/// the same stroke are made one, or a 捺 where a 点 is expected.
bool SameStroke(std::string_view answer, std::string_view expected);

/// The stroke-name store names a few strokes as no table of the exercises does (横斜钩 for the
/// hook of 风 and 飞, 横折折 for the second stroke of 凹); this gives the exercise's name for
/// them and every other name as it is.
std::string ExerciseStrokeName(std::string_view storeName);

}  // namespace szt
