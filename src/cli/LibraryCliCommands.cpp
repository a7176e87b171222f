// library list/show/save/delete/search/import/export: the text library from the shell, so a
// teacher's lesson files go in and out of "用户资料库".
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/CliCommands.h"
#include "store/TextLibrary.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

namespace fs = std::filesystem;

// Library keys and texts pass through these two conversions at every edge: G turns shell arguments
// into GBK, and U turns GBK keys and names back into UTF-8 for printing.
std::string U(std::string_view gbk) { return GbkToUtf8(gbk); }
std::string G(const std::string& utf8) { return Utf8ToGbk(utf8); }

int Fail(CliContext& c, const std::string& what) {
    c.err << "shizitie-cli: library: " << what << "\n";
    return 1;
}

// With no path it prints the roots, each followed by "/". With a path it prints that path's
// children, with folders marked by "/". A path with no children prints nothing and returns 1.
int List(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    std::string error;
    if (a.empty()) {
        auto roots = library.Roots(&error);
        if (!roots) return Fail(c, error);
        for (const auto& r : *roots) c.out << U(r) << "/\n";
        return 0;
    }
    auto children = library.Children(G(a[0]), &error);
    if (!children) return Fail(c, error);
    for (const auto& child : *children) c.out << U(child.name) << (child.folder ? "/" : "") << "\n";
    return children->empty() ? 1 : 0;
}

int Show(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    std::string error;
    auto text = library.ExactContent(G(a[0]), &error);
    // An empty error is reported as no text at that path; otherwise the store's own error is
    // shown.
    if (!text) return error.empty() ? Fail(c, "no text " + a[0]) : Fail(c, error);
    c.out << *text;
    // A newline is added only when the text lacks one, so output ends on a line break. An empty
    // text prints nothing.
    if (!text->empty() && text->back() != '\n') c.out << "\n";
    return 0;
}

int Save(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    std::string text;
    // The text comes from the file in the second argument if one is given, and otherwise from
    // standard input. A failed read is status 2.
    if (!(a.size() > 1 ? c.ReadFile(a[1], text) : c.ReadStandardInput(text))) return 2;
    std::string key, error;
    // Each outcome gets its own message. Only Saved prints the key the library chose; in the
    // tests, the title "春天的课2" becomes "用户资料库+春天的课2".
    switch (library.Save(G(a[0]), text, &key, &error)) {
    case LibrarySave::EmptyTitle: return Fail(c, "the title is empty");
    case LibrarySave::EmptyText: return Fail(c, "the text is empty");
    case LibrarySave::Failed: return Fail(c, "not saved: " + error);
    case LibrarySave::Saved: break;
    }
    c.out << "saved " << U(key) << "\n";
    return 0;
}

int Delete(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    std::string error;
    // No value means the store failed, and 0 means nothing matched. Both give status 1.
    auto n = library.Delete(G(a[0]), &error);
    if (!n) return Fail(c, "not deleted: " + error);
    if (*n == 0) return Fail(c, "nothing stored under " + a[0]);
    c.out << "deleted " << *n << (*n == 1 ? " text" : " texts") << " under " << a[0] << "\n";
    return 0;
}

int Search(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    std::string words;
    // All arguments are joined by spaces into one string, converted to GBK, and then handed to
    // SplitKeywords.
    for (const auto& w : a) words += w + " ";
    std::string error;
    auto matches = library.Search(SplitKeywords(G(words)), &error);
    if (!matches) return Fail(c, error);
    for (const auto& m : *matches) c.out << U(m.key) << "\n";
    // No match prints nothing and returns 1.
    return matches->empty() ? 1 : 0;
}

/// True when `bytes` is text a teacher's lesson file holds: valid UTF-8 without NUL bytes.
bool IsTextFile(const std::string& bytes) {
    if (bytes.find('\0') != std::string::npos) return false;
    // Only replacements that start with "\x" reject the file. Replacements of any other form leave
    // it accepted.
    Replacements lost;
    Utf8ToGbk(bytes, &lost);
    for (const auto& piece : lost.first)
        if (piece.rfind("\\x", 0) == 0) return false;  // bytes that are not UTF-8
    return true;
}

int Import(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    // lexically_normal keeps a trailing slash as an empty file name, so the next step falls back
    // to the parent path. For example, "/tmp/课文/" still yields the folder "课文".
    const fs::path dir = fs::path(a[0]).lexically_normal();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Fail(c, a[0] + ": not a folder");
    const std::string folder = (dir.filename().empty() ? dir.parent_path() : dir).filename().string();
    std::vector<fs::path> files;
    // The scan is not recursive: only regular files directly inside the folder and ending in
    // ".txt" are taken. Other files, such as a ".md", are passed over without a message and are
    // not counted as skipped.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    if (ec) return Fail(c, a[0] + ": " + ec.message());
    // Sorting fixes the order of import and of the "saved" lines, whatever order the directory
    // lists its entries in.
    std::sort(files.begin(), files.end());
    int saved = 0, skipped = 0;
    for (const auto& f : files) {
        std::string bytes, error;
        const std::string title = f.stem().string();
        // A file that cannot be read, or is larger than the input limit, is reported and counted
        // as skipped. The import then goes on with the next file.
        if (!ReadInputFile(f.string(), c.inputLimit, bytes, error)) {
            c.err << "shizitie-cli: library import: skipped " << error << "\n";
            ++skipped;
            continue;
        }
        // For example, 课文/春天.txt becomes the key 用户资料库+课文+春天. The file's raw bytes are stored
        // below without trimming.
        const std::string key = std::string(kUserLibraryRoot) + "+" + G(folder) + "+" + G(title);
        if (!IsTextFile(bytes) || Trim(bytes).empty()) {
            c.err << "shizitie-cli: library import: skipped " << f.string()
                  << (Trim(bytes).empty() ? ": empty" : ": not UTF-8 text") << "\n";
            ++skipped;
            continue;
        }
        // A folder or title GBK cannot hold is refused. So is any key that UserKey would change,
        // which ensures the stored key is exactly the one built here.
        if (!FitsGbk(folder) || !FitsGbk(title) || TextLibrary::UserKey(key) != key) {
            c.err << "shizitie-cli: library import: skipped " << f.string() << ": the name cannot be a title\n";
            ++skipped;
            continue;
        }
        // A store failure ends the whole import with status 1, unlike the per-file skips above.
        if (!library.StoreExact(key, bytes, &error)) return Fail(c, "not saved: " + error);
        c.out << "saved " << U(key) << "\n";
        ++saved;
    }
    c.out << saved << (saved == 1 ? " text" : " texts") << " imported";
    if (skipped) c.out << ", " << skipped << " skipped";
    c.out << "\n";
    // Skips alone do not fail the import. For example, 3 saved and 2 skipped returns 0, while 0
    // saved returns 1.
    return saved > 0 ? 0 : 1;
}

/// A title part as a file or folder name; empty when it could leave its folder.
std::string FileName(const std::string& utf8Part) {
    // An empty part, ".", "..", or a part containing "/" could escape or merge folders. The empty
    // result makes Export skip that text.
    if (utf8Part.empty() || utf8Part == "." || utf8Part == ".." || utf8Part.find('/') != std::string::npos)
        return {};
    return utf8Part;
}

int Export(CliContext& c, TextLibrary& library, const std::vector<std::string>& a) {
    const std::string path = G(a[0]);
    const fs::path dir(a[1]);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) return Fail(c, a[1] + ": not a folder");
    std::string error;
    // The path itself when it is a text, else every text below it, in folders of their own.
    std::vector<std::pair<std::string, std::string>> texts;  // GBK key, relative file name
    // base is the path up to and including its last "+". For "用户资料库+课文+秋天", base is "用户资料库+课文+",
    // so the text itself is written as just 秋天.txt.
    const size_t plus = path.rfind('+');
    const std::string base = plus == std::string::npos ? std::string() : path.substr(0, plus + 1);
    if (library.ExactContent(path, &error)) texts.push_back({path, ""});
    auto below = library.KeysBelow(path, &error);
    if (!below) return Fail(c, error);
    for (const auto& k : *below) texts.push_back({k, ""});
    int written = 0;
    for (auto& [key, name] : texts) {
        fs::path file = dir;
        // A key below the path loses the path and its "+", while the path itself loses only base.
        // For example, with path "用户资料库+课文", the key "用户资料库+课文+春天" leaves "春天".
        std::string rest = key.substr(key == path ? base.size() : path.size() + 1);
        bool ok = true;
        // Each "+"-separated part becomes one level of the file path. The <= bound lets an empty
        // rest, or a trailing "+", produce an empty part, which marks the text as skipped.
        for (size_t from = 0; from <= rest.size();) {
            size_t end = rest.find('+', from);
            if (end == std::string::npos) end = rest.size();
            const std::string part = FileName(U(rest.substr(from, end - from)));
            ok = ok && !part.empty();
            file /= part;
            from = end + 1;
        }
        auto text = library.ExactContent(key, &error);
        if (!ok || !text) {
            c.err << "shizitie-cli: library export: skipped " << U(key) << "\n";
            continue;
        }
        // The extension is added after the loop, so only the last part, the file, gets ".txt".
        file += ".txt";
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << *text;
        out.close();
        // The stream is checked after close, so a failed final write also counts. It stops the
        // export with status 1.
        if (!out) return Fail(c, file.string() + ": cannot be written");
        c.out << "wrote " << file.string() << "\n";
        ++written;
    }
    // A path that names no text and has none below it writes nothing and returns 1.
    if (written == 0) return Fail(c, "no text under " + a[0]);
    return 0;
}

// One library action: the word typed after "library", the allowed count of the arguments that
// follow it, and the function run with those arguments.
struct Action {
    const char* name;
    size_t minArgs, maxArgs;
    int (*run)(CliContext&, TextLibrary&, const std::vector<std::string>&);
};

// Every action except list needs at least one argument, so those actions may read a[0] without
// checking.
constexpr Action kActions[] = {
    {"list", 0, 1, List},     {"show", 1, 1, Show},     {"save", 1, 2, Save},       {"delete", 1, 1, Delete},
    {"search", 1, 64, Search}, {"import", 1, 1, Import}, {"export", 2, 2, Export},
};

int Library(CliContext& c) {
    const auto& args = c.options.arguments;
    if (args.empty()) return c.UsageError("needs list, show, save, delete, search, import or export");
    for (const Action& action : kActions) {
        if (args[0] != action.name) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (rest.size() < action.minArgs || rest.size() > action.maxArgs)
            return c.UsageError(std::string(action.name) + ": wrong number of arguments");
        // The library is opened only after the argument count passes, so a usage error never
        // touches the store.
        TextLibrary library(c.session.App().Paths());
        return action.run(c, library, rest);
    }
    return c.UsageError("unknown action " + args[0]);
}

}  // namespace

void AddLibraryCliCommands(CliCommandTable& table) {
    table["library"] = {"library list [PATH] | show PATH | save TITLE [FILE] | delete PATH | search WORDS... | "
                        "import DIR | export PATH DIR   the text library (用户资料库)",
                        Library, false};
}

}  // namespace szt
