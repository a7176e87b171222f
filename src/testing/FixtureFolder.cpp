/*
 * Builds a throwaway program folder in the system temp directory for tests. The constructor makes
 * a unique folder and its fixed subfolders, the writers fill files under it, and the destructor
 * deletes it all. Text writers turn UTF-8 into GBK before writing. Each SQLite store is built as
 * one SQL script and run through ExecSql, which opens or creates the database file. Standard()
 * assembles a small, fixed data set across these files.
 */
#include "testing/FixtureFolder.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "text/Encoding.h"

namespace szt {
namespace fs = std::filesystem;

namespace {

// Makes a SQL string literal by doubling each single quote, so it's becomes 'it''s'. Every other
// byte, GBK ones included, passes through unchanged.
std::string Quote(const std::string& bytes) {
    std::string q = "'";
    for (char ch : bytes) {
        if (ch == '\'') q += '\'';
        q += ch;
    }
    return q + "'";
}

}  // namespace

FixtureFolder::FixtureFolder() {
    std::string tmpl = (fs::temp_directory_path() / "szt-fixture-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's inside tmpl and creates the folder, which is
    // why it gets tmpl's mutable data.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a fixture folder");
    // The trailing slash lets Abs join paths by plain concatenation.
    path_ = tmpl + "/";
    for (const char* d : {"AppData/Common/png", "AppData/temp/png", "AppData/UserData", "AppData/Resource/Test/png",
                          "AppData/Tools", "ExportFileFolder"})
        fs::create_directories(path_ + d);
}

FixtureFolder::~FixtureFolder() {
    // A moved-from folder has an empty path and owns nothing, so it removes nothing.
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void FixtureFolder::WriteBytes(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(fs::path(Abs(relative)).parent_path());
    // Binary mode writes the bytes exactly as given, and trunc replaces any existing file.
    std::ofstream out(Abs(relative), std::ios::binary | std::ios::trunc);
    out << bytes;
}

void FixtureFolder::WriteLines(const std::string& relative, const std::vector<std::string>& utf8Lines) const {
    std::string bytes;
    // Every line ends with a newline, the last one included: {"a","b"} becomes "a\nb\n" in GBK.
    for (const auto& l : utf8Lines) bytes += Utf8ToGbk(l) + "\n";
    WriteBytes(relative, bytes);
}

void FixtureFolder::ExecSql(const std::string& relative, const std::string& sql) const {
    fs::create_directories(fs::path(Abs(relative)).parent_path());
    sqlite3* db = nullptr;
    if (sqlite3_open(Abs(relative).c_str(), &db) != SQLITE_OK) throw std::runtime_error("fixture open " + relative);
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    // The message is copied before sqlite3_free releases it, and the database is closed before the
    // throw.
    std::string error = msg ? msg : "";
    sqlite3_free(msg);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("fixture sql " + relative + ": " + error);
}

void FixtureFolder::WriteCharInfo(const std::vector<Record>& records) const {
    std::vector<std::string> lines;
    for (const auto& r : records)
        for (size_t i = 0; i < 6; ++i) lines.push_back(i < r.size() ? r[i] : "");
    WriteLines("AppData/Common/HanZiInfo.data", lines);
}

void FixtureFolder::WritePhraseStore(const std::vector<std::vector<std::string>>& words) const {
    std::string sql =
        "create table tablename(strkeyword text, strpinyin text, strexplain text, ilength integer);begin;";
    for (const auto& w : words) {
        std::string word = Utf8ToGbk(w[0]);
        // The pinyin is stored inside brackets, and a missing explanation is stored empty. ilength
        // is the GBK byte count, so 大熊猫, three two-byte characters, gets 6. Each word needs at
        // least two entries.
        sql += "insert into tablename values(" + Quote(word) + "," + Quote(Utf8ToGbk("[" + w[1] + "]")) + "," +
               Quote(Utf8ToGbk(w.size() > 2 ? w[2] : "")) + "," + std::to_string(word.size()) + ");";
    }
    ExecSql("AppData/Common/HanZiCiZu.data", sql + "commit;");
}

void FixtureFolder::WriteLevelStore(const std::vector<std::pair<std::string, int>>& levels) const {
    std::string sql = "create table tablename(strkeyword text, ilevel integer);begin;";
    for (const auto& [c, level] : levels)
        sql += "insert into tablename values(" + Quote(Utf8ToGbk(c)) + "," + std::to_string(level) + ");";
    ExecSql("AppData/Common/HanZiLevel.data", sql + "commit;");
}

void FixtureFolder::WriteBlobStore(const std::string& relative,
                                   const std::vector<std::pair<std::string, std::string>>& rows) const {
    std::string sql = "create table tablename(strkeyword text, blobdata blob);begin;";
    for (const auto& [key, blob] : rows) {
        std::string hex;
        for (unsigned char b : blob) {
            static const char* digits = "0123456789ABCDEF";
            // Each byte becomes two uppercase hex digits, high nibble first: 0x4E becomes "4E",
            // for an X'…' blob literal.
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        // The key is quoted without a GBK conversion, so it stays UTF-8.
        sql += "insert into tablename values(" + Quote(key) + ",X'" + hex + "');";
    }
    ExecSql(relative, sql + "commit;");
}

FixtureFolder FixtureFolder::Standard() {
    FixtureFolder f;
    // Fields in order: character, readings (separated by spaces), radical, stroke count, synonyms,
    // antonyms.
    f.WriteCharInfo({
        {"春", "chūn", "日", "9", "", "秋"},
        {"天", "tiān", "大", "4", "", "地"},
        {"来", "lái", "木", "7", "", "去"},
        {"了", "le liǎo", "乙", "2", "", ""},
        {"风", "fēng", "风", "4", "", ""},
        {"吹", "chuī", "口", "7", "", ""},
        {"大", "dà dài", "大", "3", "巨", "小"},
        {"熊", "xióng", "灬", "14", "", ""},
        {"猫", "māo", "犭", "11", "", ""},
        {"和", "hé hè huó huò hú", "口", "8", "", ""},
        {"银", "yín", "钅", "11", "", ""},
        {"行", "xíng háng", "彳", "6", "", ""},
        {"美", "měi", "羊", "9", "丽", "丑"},
    });
    f.WritePhraseStore({
        {"大熊猫", "dà xióng māo", "熊猫的一种"},
        {"春天", "chūn tiān", "一年的第一季"},
        {"春风", "chūn fēng", "春天的风"},
        {"熊猫", "xióng māo", "～是国宝"},
        {"银行", "yín háng", "暂无解释"},
        {"天来", "tiān lái", ""},
    });
    f.WriteLevelStore({{"春", 3}, {"天", 1}, {"来", 2}, {"了", 1}, {"风", 2}, {"大", 1}});
    f.WriteLines("AppData/Common/HanZiBasicCiZu.data", {"春", "春天", "天", "天空"});
    f.WriteLines("AppData/Common/HanZiSelectedCiZu.data", {"春天", "春风", "天空", "大熊猫"});
    f.WriteLines("AppData/Common/BiaoDianFuHao.data", {"，", "。", "！", "？", "、", "；", "："});
    f.WriteLines("AppData/Common/PinYinConfuse.data", {"zh z", "ch c"});
    f.WriteLines("AppData/Common/HanZiForm.data", {"春 三人日"});
    f.WriteLines("AppData/Common/HanZiRelation.data", {"春 秋"});
    // Two rows share the key tiān. The table has no key constraint, so both are kept.
    f.WriteBlobStore("AppData/Common/PinYinPng.data", {{"chūn", "PNG-chun"}, {"tiān", "PNG-tian-1"}, {"tiān", "PNG-tian-2"}});
    f.WriteBlobStore("AppData/Common/HanZiWeakGrayPng.data", {{"春", "GRAY-chun"}});
    f.WriteBlobStore("AppData/Common/HanZiBiHuaPng.data", {{"春", "STROKE-chun"}});
    f.WriteBlobStore("AppData/Common/HanZiGif.data", {{"春", "GIF89a-chun"}});
    // This text does not pass through Utf8ToGbk. ihanzilen counts characters (4 for 春天来了), whereas
    // ilength in the phrase store counts bytes. Each key is the text followed by a number.
    f.ExecSql("AppData/Common/HanZiMP3.data",
              "create table tablename(strkeyword text, strhanzi text, ihanzilen integer);"
              "insert into tablename values('春1','春',1);"
              "insert into tablename values('春天2','春天',2);"
              "insert into tablename values('春风3','春风',2);"
              "insert into tablename values('春天来了4','春天来了',4);"
              "insert into tablename values('立春5','立春',2);");
    // Copying is deleted, so f leaves by move or by elision. Either way only one object owns the
    // folder, and a moved-from local, with its empty path, deletes nothing.
    return f;
}

}  // namespace szt
