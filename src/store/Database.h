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
struct sqlite3_stmt;

namespace szt {

enum class OpenMode { ReadWrite, ReadWriteCreate };

/// One result row while a query steps; valid only inside the row callback.
class RowView {
public:
    explicit RowView(sqlite3_stmt* stmt) : stmt_(stmt) {}
    int Columns() const;
    /// The text of a column; a NULL value reads as the empty string.
    std::string_view Text(int column) const;
    /// SQLite's type code of a column (SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL, ...).
    int Type(int column) const;
    double Number(int column) const;

private:
    sqlite3_stmt* stmt_;
};

class Database {
public:
    /// Opens `utf8Path`; none when SQLite cannot open it, with SQLite's reason in `error`
    /// when given. ReadWrite never creates a file.
    static std::unique_ptr<Database> Open(const std::string& utf8Path, OpenMode mode, std::string* error = nullptr);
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

    /// Runs a query and calls `onRow` for every result row, without holding the rows. False
    /// when SQLite reports an error (see LastError).
    bool ForEachRow(std::string_view sql, const std::vector<std::string>& params,
                    const std::function<void(const RowView& row)>& onRow);

    /// Runs statements that return nothing; false on error.
    bool Execute(std::string_view sql, const std::vector<std::string>& params = {});

    /// SQLite's message for the last failed call, e.g. "database or disk is full".
    const std::string& LastError() const { return lastError_; }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    bool Failed();
    sqlite3* db_;
    std::string lastError_;
};

/// Replaces the first occurrence of `placeholder` in `sqlTemplate` by `replacement`.
std::string SubstitutePlaceholder(std::string sqlTemplate, std::string_view placeholder, std::string_view replacement);

}  // namespace szt
