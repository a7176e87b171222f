/*
 * Builds a SQLite key/blob file under a temporary name and renames it into place only at the end.
 * The constructor creates the table and opens one transaction. Add inserts rows through a single
 * prepared statement. Commit ends the transaction, indexes the key, closes the file and renames
 * it. If Commit is never reached, the destructor closes the temporary file and deletes it.
 */
#include "BlobStoreWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace szt::datagen {

BlobStoreWriter::BlobStoreWriter(std::string path) : path_(std::move(path)) {
    const std::string tmp = path_ + ".tmp";
    // Removes a leftover temporary file first, so that "create table" does not fail on an existing
    // table.
    std::remove(tmp.c_str());
    if (sqlite3_open_v2(tmp.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even on failure, and that handle must still be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot create " + tmp);
    }
    // Journaling and syncing are off because a failed run discards the temporary file anyway.
    Exec("pragma journal_mode=off; pragma synchronous=off;");
    // The "begin" leaves one transaction open across every Add until Commit.
    Exec("create table tablename(strkeyword text, blobdata blob); begin;");
    if (sqlite3_prepare_v2(db_, "insert into tablename values(?1, ?2);", -1, &insert_, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot prepare the insert into " + tmp);
}

BlobStoreWriter::~BlobStoreWriter() {
    sqlite3_finalize(insert_);
    if (db_) {
        sqlite3_close(db_);
        std::remove((path_ + ".tmp").c_str());
    }
}

void BlobStoreWriter::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(path_ + ": " + message);
    }
}

void BlobStoreWriter::Add(std::string_view utf8Key, std::string_view blob) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the views need not outlive the call.
    sqlite3_bind_text(insert_, 1, utf8Key.data(), static_cast<int>(utf8Key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert_, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(insert_) != SQLITE_DONE) throw std::runtime_error(path_ + ": insert failed");
    // Resetting lets the same statement insert the next row.
    sqlite3_reset(insert_);
    ++rows_;
}

void BlobStoreWriter::Commit() {
    // The index is built once after all rows, not kept up during inserts.
    Exec("commit; create index tablename_strkeyword on tablename(strkeyword);");
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_close(db_) != SQLITE_OK) throw std::runtime_error("cannot close " + path_);
    // Clearing db_ keeps the destructor from deleting the file that is about to be moved.
    db_ = nullptr;
    if (std::rename((path_ + ".tmp").c_str(), path_.c_str()) != 0) throw std::runtime_error("cannot move " + path_);
}

}  // namespace szt::datagen
