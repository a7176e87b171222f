#pragma once
/// The component table (HanZiForm.data) and the character families built on it
/// (HanZiRelation.data).
#include <map>
#include <string>
#include <vector>

#include "CharacterTable.h"
#include "TextSources.h"

namespace szt::datagen {

struct ComponentSplit {
    std::string character;
    std::vector<std::string> components;           ///< in writing order
    std::vector<std::pair<int, int>> strokeRanges;  ///< 1-based, inclusive, one per component
};

class ComponentTable {
public:
    /// Splits the characters of `characters` whose decomposition is side by side or one above
    /// the other and whose component stroke counts add up to the character's; where the outline
    /// data marks the radical's strokes, the split must agree with them.
    ComponentTable(const TextSources& sources, const CharacterTable& characters);

    const std::vector<ComponentSplit>& Splits() const { return splits_; }
    const ComponentSplit* Find(const std::string& character) const;

    /// Triples of lines: character; component keys joined by ","; stroke groups "[1-3][4-11]".
    std::vector<std::string> FormLines() const;

    /// Pairs of lines: a sound component, then the level-one characters built on it (the
    /// component first when it is a character itself), for components shared by two or more.
    std::vector<std::string> RelationLines(const CharacterTable& characters) const;

    /// Members of each family keyed by a sound component of three or more strokes that is a
    /// character itself, in teaching order (used for look-alikes).
    std::map<std::string, std::vector<std::string>> Families(const CharacterTable& characters) const;

private:
    std::vector<ComponentSplit> splits_;
    std::map<std::string, size_t> index_;
};

/// "[1-3][4]" for the ranges {1,3}, {4,4}.
std::string StrokeGroups(const std::vector<std::pair<int, int>>& ranges);

}  // namespace szt::datagen
