// The unknown-word book (未掌握汉字) as a whole: clearing, reading, notes, export and the
// background import.
#include <cstdio>
#include <fstream>

#include "app/CKadoHanZiApp.h"
#include "text/Encoding.h"
#include "text/GbkSearch.h"
#include "text/Trim.h"

namespace szt {

bool CKadoHanZiApp::ClearUnknownWords() {
    const bool cleared = userWords_.ClearUnknownWords();
    if (cleared) PostNotice(3, Utf8ToGbk("成功删除！"), 3);
    else PostNotice(1, Utf8ToGbk("删除失败！"), 3);
    return cleared;
}

bool CKadoHanZiApp::ReadUnknownWords() {
    auto words = userWords_.UnknownWords();
    UnknownWordList.clear();
    if (!words) return false;
    for (const auto& w : *words) UnknownWordList.push_back(Trim(w));
    return true;
}

std::optional<std::string> CKadoHanZiApp::ReadUnknownWordNote(std::string_view key) {
    auto note = userWords_.UnknownWordNote(key);
    if (!note) PostNotice(1, Utf8ToGbk("获取汉字列表失败！"), 5);
    return note;
}

bool CKadoHanZiApp::ExportUnknownWords(const std::string& utf8Path) {
    auto words = userWords_.UnknownWordsSorted();
    if (!words) {
        PostNotice(1, Utf8ToGbk("无法读取生词库文件 UserUnkownWord.data。"), 5);
        return false;
    }
    std::string text;
    for (std::string w : *words) {
        ReplaceAll(w, "*", "'");
        text += GbkToUtf8(w) + "\n";
    }
    // Written beside the target and renamed, so a full disk never leaves half a list where a
    // whole one was.
    const std::string part = utf8Path + ".part";
    bool written = false;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        written = out && (out << text) && out.flush();
    }
    if (!written || std::rename(part.c_str(), utf8Path.c_str()) != 0) {
        std::remove(part.c_str());
        PostNotice(1, Utf8ToGbk("无法写入文件：") + Utf8ToGbk(utf8Path), 5);
        return false;
    }
    return true;
}

bool CKadoHanZiApp::StartUnknownWordImport(std::vector<std::string> entries) {
    for (auto& e : entries) {
        e = Trim(e);
        ReplaceAll(e, "'", "*");
    }
    SetWordImportWork([this, entries = std::move(entries)] {
        const size_t count = entries.size();
        auto added = userWords_.ImportUnknownWords(entries, [&](size_t index) {
            char progress[64];
            std::snprintf(progress, sizeof progress, "%zu", index * 100 / count);
            PostNotice(3, Utf8ToGbk("正在导入数据，进度:") + progress + "%", 3);
        });
        if (!added) PostNotice(1, Utf8ToGbk("无法写入生词库文件 UserUnkownWord.data，没有导入。"), 5);
    });
    if (!StartWordImportJob()) return false;
    // The study key and its list are reset here, on the caller's thread, not by the job.
    CurrentWord.clear();
    CurrentCharList.clear();
    return true;
}

}  // namespace szt
