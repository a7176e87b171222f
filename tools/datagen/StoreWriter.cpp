/*
 * Writes GBK line files and single-table databases. Each one is built under the target path plus
 * ".part" and then renamed over the target. Encode converts each text to the chosen encoding and
 * throws on text that GBK cannot hold, so a bad row stops the write before the rename.
 */
#include "StoreWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "store/Database.h"
#include "text/Encoding.h"

namespace szt::datagen {

namespace fs = std::filesystem;

namespace {

std::string Encode(const std::string& utf8, KeyEncoding encoding) {
    if (encoding == KeyEncoding::Utf8) return utf8;
    // The GBK check comes before conversion, so an unrepresentable character throws with the
    // original text in the message.
    if (!FitsGbk(utf8)) throw std::runtime_error("not representable in GBK: " + utf8);
    return Utf8ToGbk(utf8);
}

void Replace(const std::string& temporary, const std::string& path) {
    std::error_code ec;
    // std::filesystem::rename replaces an existing target file, so the old store stays in place
    // until the new one is complete.
    fs::rename(temporary, path, ec);
    if (ec) throw std::runtime_error("cannot write " + path + ": " + ec.message());
}

}  // namespace

void WriteGbkLines(const std::string& path, const std::vector<std::string>& utf8Lines) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string temporary = path + ".part";
    {
        // The stream is closed at the end of the block, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary);
        for (const auto& line : utf8Lines) out << Encode(line, KeyEncoding::Gbk) << '\n';
        // A failed flush means the file on disk may be incomplete, so the rename is never reached.
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    Replace(temporary, path);
}

void WriteTable(const std::string& path, KeyEncoding encoding, const std::string& columns,
                const std::vector<std::vector<std::string>>& rows, bool indexKey) {
    WriteNamedTable(path, "tablename", encoding, columns, rows, indexKey ? "strkeyword" : "");
}

void WriteNamedTable(const std::string& path, const std::string& table, KeyEncoding encoding,
                     const std::string& columns, const std::vector<std::vector<std::string>>& rows,
                     const std::string& indexColumn) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string temporary = path + ".part";
    // Removing a leftover ".part" from an interrupted run keeps "create table" from meeting an
    // existing table.
    fs::remove(temporary);
    {
        auto db = Database::Open(temporary, OpenMode::ReadWriteCreate);
        if (!db) throw std::runtime_error("cannot create " + temporary);
        auto run = [&](const std::string& sql, const std::vector<std::string>& params = {}) {
            if (!db->Execute(sql, params)) throw std::runtime_error("SQL failed on " + temporary + ": " + sql);
        };
        // With the journal off, no journal file is left beside the temporary database.
        run("pragma journal_mode=off;");
        run("create table " + table + "(" + columns + ");");
        // All inserts run in one transaction.
        run("begin;");
        std::string insert = "insert into " + table + " values(?";
        // The placeholder count comes from the first row, and every row is expected to have that
        // many cells. With no rows, no insert runs.
        size_t columnCount = rows.empty() ? 0 : rows.front().size();
        for (size_t i = 1; i < columnCount; ++i) insert += ",?";
        insert += ");";
        for (const auto& row : rows) {
            std::vector<std::string> encoded;
            for (const auto& cell : row) encoded.push_back(Encode(cell, encoding));
            run(insert, encoded);
        }
        // The index is built after all rows are in.
        if (!indexColumn.empty()) run("create index " + table + "_key on " + table + "(" + indexColumn + ");");
        run("commit;");
        // Vacuum runs after the commit because it cannot run inside a transaction; the database
        // closes at the end of the block, before the rename.
        run("vacuum;");
    }
    Replace(temporary, path);
}

}  // namespace szt::datagen
