/*
 * Wraps one SQLite connection behind queries with text parameters. Prepare compiles the SQL into a
 * Statement that finalizes itself and binds each parameter as text at positions 1, 2 and onward.
 * ForEachRow hands the callback a RowView over the live statement for each row, QueryTable copies
 * every value into a ResultGrid, ForEachBlob passes column 1 as bytes, and Execute steps to the
 * end. Errors routed through Failed leave SQLite's message in LastError.
 */
#include "store/Database.h"

#include <sqlite3.h>

namespace szt {
namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // sqlite3_finalize accepts a null handle, so a failed prepare is still cleaned up on every
    // return.
    ~Statement() { sqlite3_finalize(stmt); }
};

bool Prepare(sqlite3* db, std::string_view sql, const std::vector<std::string>& params, Statement& st) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st.stmt, nullptr) != SQLITE_OK ||
        st.stmt == nullptr)
        return false;
    for (size_t i = 0; i < params.size(); ++i)
        if (sqlite3_bind_text(st.stmt, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    return true;
}

}  // namespace

int RowView::Columns() const { return sqlite3_column_count(stmt_); }

std::string_view RowView::Text(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string_view();
}

int RowView::Type(int column) const { return sqlite3_column_type(stmt_, column); }

double RowView::Number(int column) const { return sqlite3_column_double(stmt_, column); }

std::unique_ptr<Database> Database::Open(const std::string& utf8Path, OpenMode mode, std::string* error) {
    // ReadWrite omits SQLITE_OPEN_CREATE, so a missing file fails to open instead of being
    // created.
    int flags = mode == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(utf8Path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still returns a handle, which carries the message and must be
        // closed; a null handle means allocation failed.
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 2000 ms on a locked database before a call reports busy.
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<Database>(new Database(db));
}

Database::~Database() { sqlite3_close(db_); }

bool Database::Failed() {
    lastError_ = sqlite3_errmsg(db_);
    return false;
}

bool Database::ForEachRow(std::string_view sql, const std::vector<std::string>& params,
                          const std::function<void(const RowView&)>& onRow) {
    Statement st;
    if (!Prepare(db_, sql, params, st)) return Failed();
    const RowView row(st.stmt);
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) onRow(row);
    // SQLITE_DONE returns true; any other end code records the message and returns false.
    return rc == SQLITE_DONE || Failed();
}

std::optional<ResultGrid> Database::QueryTable(std::string_view sql, const std::vector<std::string>& params) {
    Statement st;
    if (!Prepare(db_, sql, params, st)) {
        Failed();
        return std::nullopt;
    }
    ResultGrid grid;
    grid.columns = sqlite3_column_count(st.stmt);
    for (int c = 0; c < grid.columns; ++c) {
        const char* name = sqlite3_column_name(st.stmt, c);
        // Column names fill the first row of cells, so row r, column c sits at cells[(r + 1) *
        // columns + c].
        grid.cells.emplace_back(name ? name : "");
    }
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        for (int c = 0; c < grid.columns; ++c) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, c));
            // A NULL value becomes an empty string, so it cannot be told apart from empty text.
            grid.cells.emplace_back(text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st.stmt, c)))
                                         : std::string());
        }
        ++grid.rows;
    }
    if (rc != SQLITE_DONE) {
        Failed();
        return std::nullopt;
    }
    return grid;
}

bool Database::ForEachBlob(std::string_view sql, const std::vector<std::string>& params,
                           const std::function<void(const void*, size_t)>& onRow) {
    Statement st;
    // Unlike the other queries, this leaves LastError untouched and returns true however stepping
    // ends.
    if (!Prepare(db_, sql, params, st)) return false;
    while (sqlite3_step(st.stmt) == SQLITE_ROW) {
        if (sqlite3_column_count(st.stmt) < 2) continue;
        const void* blob = sqlite3_column_blob(st.stmt, 1);
        int size = sqlite3_column_bytes(st.stmt, 1);
        onRow(blob, static_cast<size_t>(size));
    }
    return true;
}

bool Database::Execute(std::string_view sql, const std::vector<std::string>& params) {
    if (params.empty()) {
        std::string text(sql);
        // Without parameters, sqlite3_exec runs every statement in the text; the prepared path
        // below runs only the first.
        return sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    Statement st;
    if (!Prepare(db_, sql, params, st)) return false;
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

std::string SubstitutePlaceholder(std::string sqlTemplate, std::string_view placeholder, std::string_view replacement) {
    size_t pos = sqlTemplate.find(placeholder);
    // Only the first occurrence is replaced; without one, the template comes back unchanged.
    if (pos != std::string::npos) sqlTemplate.replace(pos, placeholder.size(), replacement);
    return sqlTemplate;
}

}  // namespace szt
