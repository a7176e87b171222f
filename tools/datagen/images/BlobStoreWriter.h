#pragma once
/// Writes one image store: table `tablename` (strkeyword text, blobdata blob) with an index on
/// the key, rows in the order added. The file is built beside its destination and moved into
/// place only when complete, so a failed run never leaves half a store behind.
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace szt::datagen {

class BlobStoreWriter {
public:
    /// Starts `path` + ".tmp"; throws std::runtime_error when SQLite cannot.
    explicit BlobStoreWriter(std::string path);
    ~BlobStoreWriter();
    BlobStoreWriter(const BlobStoreWriter&) = delete;
    BlobStoreWriter& operator=(const BlobStoreWriter&) = delete;

    void Add(std::string_view utf8Key, std::string_view blob);
    /// Indexes, closes and moves the file into place; throws on failure.
    void Commit();
    size_t Rows() const { return rows_; }

private:
    void Exec(const char* sql);
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    size_t rows_ = 0;
};

}  // namespace szt::datagen
