#pragma once
/// An index over the character records (six lines per record) that tells, for a two-byte
/// character, its first record and how many records it has, so a pass over a text costs
/// the length of the text and not the number of records.
///
///   RecordIndex index;
///   index.Build(charInfoLines);
///   int32_t line = index.FirstRecordLine(code);   // -1 when the character has no record
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace szt {

class RecordIndex {
public:
    void Build(const std::vector<std::string>& charInfoLines);

    /// True when built from exactly this list (same lines, same storage).
    bool Describes(const std::vector<std::string>& charInfoLines) const {
        return built_ && source_ == charInfoLines.data() && lineCount_ == charInfoLines.size();
    }
    /// True when every non-empty record character is one two-byte character; otherwise the
    /// passes must replace record by record.
    bool SingleCharacters() const { return singleCharacters_; }
    /// Line of the first record of the two-byte character `code`, or -1.
    int32_t FirstRecordLine(uint16_t code) const { return firstLine_.empty() ? -1 : firstLine_[code]; }
    /// Number of records of the two-byte character `code`.
    uint16_t RecordCount(uint16_t code) const { return counts_.empty() ? 0 : counts_[code]; }

private:
    std::vector<int32_t> firstLine_;
    std::vector<uint16_t> counts_;
    const std::string* source_ = nullptr;
    size_t lineCount_ = 0;
    bool singleCharacters_ = true;
    bool built_ = false;
};

}  // namespace szt
