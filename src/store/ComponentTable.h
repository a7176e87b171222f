#pragma once
/// Lookups in the component table (HanZiForm.data, the shared list CharForms): triples of
/// lines, the character, its component keys joined by ",", and the stroke groups of the
/// components, each in "[" "]" ("[1-3][4-11]").
///
///   ComponentKeys(forms, gbk("材"));     // {"木", "才"}
///   StrokeGroups(forms, gbk("材"));      // {"1-3", "4-11"}... as written in the brackets
///   ExpandStrokeGroup("1-3,5");          // {1, 2, 3, 5}
#include <string>
#include <string_view>
#include <vector>

namespace szt {

/// The second line of the character's triple; empty when the character is not listed.
std::string ComponentLine(const std::vector<std::string>& charForms, std::string_view character);
/// The third line of the character's triple; empty when the character is not listed.
std::string StrokeGroupLine(const std::vector<std::string>& charForms, std::string_view character);

/// The component line split at ",", each piece trimmed, empty and repeated pieces dropped.
std::vector<std::string> ComponentKeys(const std::vector<std::string>& charForms, std::string_view character);
/// The texts inside the "[" "]" of the stroke-group line, in order.
std::vector<std::string> StrokeGroups(const std::vector<std::string>& charForms, std::string_view character);

/// The stroke numbers of one group: numbers separated by ",", "a-b" standing for a…b.
/// Pieces that are not numbers are skipped; a reversed or huge range gives nothing.
std::vector<int> ExpandStrokeGroup(std::string_view group);

}  // namespace szt
