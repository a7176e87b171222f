#pragma once
/// One open SQLite connection for the length of one store operation.
///
/// Values reach SQL as bound parameters: a key with a quote in it selects nothing instead of
/// changing the statement.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/ResultGrid.h"

struct sqlite3;

namespace szt {

enum class OpenMode { ReadWrite, ReadWriteCreate };

class Database {
public:
    /// Opens `utf8Path`; none when SQLite cannot open it. ReadWrite never creates a file.
    static std::unique_ptr<Database> Open(const std::string& utf8Path, OpenMode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs a text query with its parameters bound in order; none when SQLite reports an
    /// error.
    std::optional<ResultGrid> QueryTable(std::string_view sql, const std::vector<std::string>& params = {});

    /// Runs a query and calls `onRow` with column 1 of every result row as a byte blob.
    /// False when the statement cannot be prepared.
    bool ForEachBlob(std::string_view sql, const std::vector<std::string>& params,
                     const std::function<void(const void* data, size_t size)>& onRow);

    /// Runs statements that return nothing; false on error.
    bool Execute(std::string_view sql, const std::vector<std::string>& params = {});

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

/// Replaces the first occurrence of `placeholder` in `sqlTemplate` by `replacement`.
std::string SubstitutePlaceholder(std::string sqlTemplate, std::string_view placeholder, std::string_view replacement);

}  // namespace szt
