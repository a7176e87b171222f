#pragma once
/// A temporary program folder with tiny stores and line lists, removed when it goes out of
/// scope. Texts are given as UTF-8 and written in each file's own encoding.
///
///   FixtureFolder f = FixtureFolder::Standard();
///   CKadoHanZiApp app(f.Path());
#include <string>
#include <utility>
#include <vector>

namespace szt {

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    FixtureFolder(FixtureFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

    /// The program folder, with a trailing "/".
    const std::string& Path() const { return path_; }
    std::string Abs(const std::string& relative) const { return path_ + relative; }

    /// A line list in GBK.
    void WriteLines(const std::string& relative, const std::vector<std::string>& utf8Lines) const;
    /// A file with exactly these bytes.
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    /// Runs SQL on a database file (created if absent); raw bytes, as the store holds them.
    void ExecSql(const std::string& relative, const std::string& sql) const;

    /// Character records: {character, readings, radical, strokes, synonyms, antonyms}.
    using Record = std::vector<std::string>;
    void WriteCharInfo(const std::vector<Record>& records) const;
    /// Dictionary words: {word, pinyin without brackets, explanation}.
    void WritePhraseStore(const std::vector<std::vector<std::string>>& words) const;
    void WriteLevelStore(const std::vector<std::pair<std::string, int>>& levels) const;
    /// A UTF-8 keyed blob store (image kinds, stroke images, GIFs).
    void WriteBlobStore(const std::string& relative, const std::vector<std::pair<std::string, std::string>>& rows) const;

    /// The standard fixture: a handful of characters, words, levels, images and audio keys.
    static FixtureFolder Standard();

private:
    std::string path_;
};

}  // namespace szt
