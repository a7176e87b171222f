#pragma once
/// The dialogue database: which sentences may follow a sentence, filed under its key.
#include <optional>
#include <string>
#include <vector>

namespace szt {

/// The sentences filed under `gbkKey` (apostrophes restored, trimmed, pieces of one byte or
/// less left out); an empty list when the key has no row. Empty, with the reason in `error`,
/// when the database cannot be opened or read (missing or corrupt).
std::optional<std::vector<std::string>> ReadNextSentences(const std::string& databasePath, const std::string& gbkKey,
                                                          std::string* error = nullptr);

}  // namespace szt
