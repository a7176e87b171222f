#pragma once
/// The stroke-name store (AppData/Common/HanZiBiHuaName.data, GBK): pairs of lines, a
/// character, then its stroke names in writing order separated by runs of one to four
/// blanks. The file is read once, on the first lookup, and kept.
///
///   StrokeNames names(paths.Get(PathId::StrokeNames));
///   names.GetStrokeCount(gbk("永"));   // 5
///   names.StrokeName(gbk("永"), 1);    // gbk("横折钩")
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szt {

class StrokeNames {
public:
    /// Reads `path` on first use; a missing file gives no names for any character.
    explicit StrokeNames(std::string path) : path_(std::move(path)) {}
    /// Over lines already read (tests, other stores).
    explicit StrokeNames(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    /// The names of `character` (trimmed first) in writing order; empty when it is not listed.
    std::vector<std::string> NamesOf(std::string_view character);
    /// How many names `character` has; 0 when it is not listed.
    int GetStrokeCount(std::string_view character) { return static_cast<int>(NamesOf(character).size()); }
    /// Name `n` (from 0) of `character`; empty when n is out of range.
    std::string StrokeName(std::string_view character, int n);
    /// Every listed character (GBK) in store order.
    std::vector<std::string> Characters();
    /// False when the store file could not be read (after the first lookup).
    bool Readable() const { return readable_; }

private:
    const std::vector<std::string>& Lines();

    std::string path_;
    std::optional<std::vector<std::string>> lines_;
    bool readable_ = true;
};

/// The names of a names line: split at every run of blanks.
std::vector<std::string> SplitStrokeNames(std::string_view line);

}  // namespace szt
