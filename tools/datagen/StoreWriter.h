#pragma once
/// Writes stores in their own encodings. Every store is written to a temporary name first and
/// renamed, so an interrupted run never leaves half a store behind; rows go in a fixed order and
/// databases are vacuumed, so the same input gives byte-identical files.
#include <string>
#include <vector>

namespace szt::datagen {

enum class KeyEncoding { Gbk, Utf8 };

/// A line list: UTF-8 lines converted to GBK, each followed by "\n". Throws when a line holds
/// a character GBK cannot represent (callers filter before).
void WriteGbkLines(const std::string& path, const std::vector<std::string>& utf8Lines);

/// A table `tablename` with `columns` ("strkeyword text, ilevel integer"); every row gives one
/// text per column, converted to the store's encoding (integer columns convert by affinity).
/// `indexKey` adds an index on strkeyword for stores that are queried by key.
void WriteTable(const std::string& path, KeyEncoding encoding, const std::string& columns,
                const std::vector<std::vector<std::string>>& rows, bool indexKey);
/// The same for a table of another name, indexed on `indexColumn` when it is not empty.
void WriteNamedTable(const std::string& path, const std::string& table, KeyEncoding encoding,
                     const std::string& columns, const std::vector<std::vector<std::string>>& rows,
                     const std::string& indexColumn);

}  // namespace szt::datagen
