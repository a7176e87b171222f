#pragma once
/// What the test generator knows of every character, gathered once per test from the shared
/// lists: readings and relation words, teaching level, stroke names and components. It tells
/// which characters look alike and which share a syllable, so wrong options can be chosen a
/// pupil of the lesson's level can read and would really confuse.
///
///   CharacterFacts facts(lists, strokeNameLines, levels);
///   facts.LooksAlike(gbk("己"), gbk("已"));                   // same strokes
///   facts.LookAlikes(gbk("晴"), 900);                          // 睛 清 请 情 … at level ≤ 900
///   facts.SameSyllable(gbk("钟"), gbk("zhōng"), 900);          // 中 终 忠 … then other tones
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace szt {

struct ReferenceLists;

/// A teaching level per character (1 the first taught); a character not listed has none.
using LevelTable = std::unordered_map<std::string, int>;

/// The levels of the level store; empty when it cannot be read.
LevelTable LoadLevelTable(const std::string& levelStorePath);

/// A pinyin syllable without its tone mark ("zhōng" → "zhong", "lǜ" → "lü"); GBK in and out.
std::string TonelessSyllable(std::string_view gbkPinyin);

class CharacterFacts {
public:
    /// `strokeNameLines`: pairs of a character line and its stroke names (may be empty);
    /// `levels`: may be empty, then every character counts as readable.
    CharacterFacts(const ReferenceLists& lists, const std::vector<std::string>& strokeNameLines, LevelTable levels);

    std::vector<std::string> Readings(std::string_view c) const;  ///< blank- and "*"-separated parts
    std::vector<std::string> Synonyms(std::string_view c) const;
    std::vector<std::string> Antonyms(std::string_view c) const;

    /// The teaching level; 0 when the character has none.
    int Level(std::string_view c) const;
    /// Whether the level table is there at all; without it nothing is held back for its level.
    bool HasLevels() const { return !levels_.empty(); }
    /// True when `c` is within `ceiling` (no level table: always; a character without level:
    /// never, as the rarest of all).
    bool Readable(std::string_view c, int ceiling) const;
    /// The highest level among `characters`, the ceiling of a test's wrong options.
    int HighestLevel(const std::vector<std::string>& characters) const;

    /// Share a component (one is a component of the other, or both have one in common)
    /// with at least half their strokes in common, or have three quarters of their strokes
    /// in the same order.
    bool LooksAlike(std::string_view a, std::string_view b) const;
    /// Characters readable at `ceiling` that look like `c`, most alike first.
    std::vector<std::string> LookAlikes(std::string_view c, int ceiling) const;

    /// True when `c` has a reading of the same syllable as `pinyin`, tones aside.
    bool SharesSyllable(std::string_view c, std::string_view pinyin) const;
    /// Characters readable at `ceiling` read as the syllable of `pinyin`: that very reading
    /// first, then its other tones, each group easiest first; `c` itself left out.
    std::vector<std::string> SameSyllable(std::string_view c, std::string_view pinyin, int ceiling) const;

private:
    /// Strokes in common, in order, over the larger stroke count; 0 when unknown.
    double StrokeLikeness(std::string_view a, std::string_view b) const;
    bool ShareComponent(std::string_view a, std::string_view b) const;
    const std::vector<std::string>* Components(std::string_view c) const;
    std::string RecordLine(std::string_view c, size_t offset) const;

    /// Every look-alike of a character whatever its level, ranked; kept once asked for.
    const std::vector<std::string>& AllLookAlikes(const std::string& c) const;

    const ReferenceLists& lists_;
    LevelTable levels_;
    std::unordered_map<std::string, size_t> record_;                       ///< character → first record line
    using Strokes = std::vector<unsigned char>;                            ///< stroke names as codes
    std::unordered_map<std::string, Strokes> strokes_;                     ///< character → its strokes
    /// Stroke count → the characters with that many strokes and their strokes.
    std::vector<std::vector<std::pair<std::string, const Strokes*>>> byStrokeCount_;
    mutable std::mutex lookAlikesMutex_;
    mutable std::unordered_map<std::string, std::vector<std::string>> lookAlikes_;
    std::unordered_map<std::string, std::vector<std::string>> components_; ///< character → component keys
    std::unordered_map<std::string, std::vector<std::string>> builtOn_;    ///< component → characters with it
    /// Toneless syllable → (character, toned reading), in record order.
    std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> syllables_;
};

}  // namespace szt
