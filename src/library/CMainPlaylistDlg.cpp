/*
 * Implements the catalogue pane over TextLibrary: tree roots and children, showing a text in the
 * title, lesson and worksheet title boxes, and saving, deleting and searching. It also serves a
 * virtual 用户数据 folder from UserWordStore. Paths are GBK strings whose parts are joined by "+", and
 * Select records the current path that 删除 and the unknown-word book refresh rely on.
 * RegisterCatalogue ties the pane's lifetime to the frame's command handlers, and a frame timer
 * watches a background import until it finishes.
 */
#include "library/CMainPlaylistDlg.h"

#include <memory>

#include "shell/CMainFrame.h"
#include "shell/DictionaryLookup.h"
#include "shell/CommandIds.h"
#include "shell/TextToolCommands.h"
#include "store/UserWordStore.h"
#include "text/Annotation.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {
namespace {

// Converted to GBK once, because the paths and box texts handled here are GBK and are compared
// byte for byte.
const std::string kUserData = Utf8ToGbk("用户数据");
const std::string kStudied = Utf8ToGbk("已学汉字");
const std::string kNotMastered = Utf8ToGbk("未掌握汉字");
const std::string kOutline = Utf8ToGbk("大纲要求");
const std::string kOutlineEntry = Utf8ToGbk("大纲要求会写汉字");

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

/// The text after the last "+": the text's own title.
std::string OwnTitle(const std::string& path) {
    const size_t plus = path.rfind('+');
    // Example: 古诗词+唐诗+静夜思 gives 静夜思; a path without "+" is returned whole.
    return plus == std::string::npos ? path : path.substr(plus + 1);
}

// Each word is followed by a newline; a missing list gives empty text.
std::string Lines(const std::optional<std::vector<std::string>>& words) {
    std::string text;
    if (words)
        for (const auto& w : *words) text += w + "\n";
    return text;
}

}  // namespace

CMainPlaylistDlg::CMainPlaylistDlg(CMainFrame& frame) : frame_(frame), library_(frame.App().Paths()) {}

void CMainPlaylistDlg::Notice(int kind, const char* utf8, int seconds) {
    frame_.App().PostNotice(kind, Utf8ToGbk(utf8), seconds);
}

std::vector<std::string> CMainPlaylistDlg::Roots() {
    std::string error;
    auto roots = library_.Roots(&error);
    if (!roots) {
        frame_.App().PostNotice(1, Utf8ToGbk("无法读取内置文本库：" + error), 5);
        // After the notice, the tree still offers the user library root.
        roots = std::vector<std::string>{std::string(kUserLibraryRoot)};
    }
    // The study lists sit below the library, where the teacher finds them by name.
    roots->push_back(kUserData);
    return *roots;
}

std::vector<LibraryChild> CMainPlaylistDlg::Children(const std::string& path) {
    // 用户数据 is not in the library, so its two study lists are answered here.
    if (path == kUserData) return {{kStudied, false}, {kNotMastered, false}};
    std::string error;
    auto children = library_.Children(path, &error);
    if (!children) {
        frame_.App().PostNotice(1, Utf8ToGbk("无法读取文本库：" + error), 5);
        return {};
    }
    return *children;
}

std::string CMainPlaylistDlg::UserDataContent(const std::string& path) {
    UserWordStore words(frame_.App().Paths());
    // Reached only with paths starting with 用户数据; a fresh UserWordStore reads the lists as they
    // are at this moment.
    const std::string rest = path.substr(kUserData.size());
    if (rest.find(kStudied) != std::string::npos) return Lines(words.StudiedWords());
    if (rest.find(kNotMastered) != std::string::npos) return Lines(words.UnknownWords());
    return {};
}

void CMainPlaylistDlg::Select(const std::string& path) {
    CKadoHanZiApp& app = frame_.App();
    const PlatformServices& s = frame_.Services();
    currentPath_ = path;
    std::string content;
    if (StartsWith(path, kUserData)) {
        content = UserDataContent(path);
    } else {
        std::string error;
        auto text = library_.Content(path, &error);
        // A read error posts a notice and shows empty text, and the boxes are still updated below.
        if (!text) app.PostNotice(1, Utf8ToGbk("无法读取文本库：" + error), 5);
        content = text.value_or("");
        if (StartsWith(path, kOutline)) {
            std::string bare;
            for (char c : content)
                if (c != '\n' && c != '\t' && c != '\r') bare += c;
            bare = Trim(bare);
            // Line breaks and tabs are removed and the rest is trimmed; two bytes with a lead byte
            // of 0x81 or more form one GBK double-byte character. Example: "\n来\n" becomes 来 and
            // sets the outline, while a longer text sets nothing.
            if (bare.size() == 2 && static_cast<unsigned char>(bare[0]) >= 0x81) {
                app.OutlineText = app.GetCharactersUpToLevel(bare);
                Notice(3, "成功设定用户的大纲要求会写汉字!", 3);
            }
        }
    }
    // The title box is optional, but the lesson and worksheet title boxes must exist.
    if (s.catalogueTitle) s.catalogueTitle->SetText(path);
    s.lessonTextBox->SetText(content);
    s.lessonTextBox->SetCaret(0);
    s.worksheetTitle->SetText(OwnTitle(path));
}

void CMainPlaylistDlg::Open(const std::string& path) {
    if (onOpen)
        onOpen(path);
    else
        Select(path);
}

std::optional<std::string> CMainPlaylistDlg::Save() {
    const PlatformServices& s = frame_.Services();
    const std::string title = s.catalogueTitle ? Trim(s.catalogueTitle->GetText()) : std::string();
    std::string key, error;
    switch (library_.Save(title, s.lessonTextBox->GetText(), &key, &error)) {
    case LibrarySave::EmptyTitle: Notice(1, "请给文档添加标题！", 5); return std::nullopt;
    case LibrarySave::EmptyText: Notice(1, "请给文档添加内容！", 5); return std::nullopt;
    case LibrarySave::Failed:
        frame_.App().PostNotice(1, Utf8ToGbk("保存失败！" + error), 3);
        return std::nullopt;
    case LibrarySave::Saved: break;
    }
    Notice(3, "保存成功！", 3);
    // Only a successful save moves the current path to the returned key and tells the view. Each
    // refusal has already returned none after its notice.
    currentPath_ = key;
    if (s.catalogueTitle) s.catalogueTitle->SetText(key);
    if (onSaved) onSaved(key);
    return key;
}

bool CMainPlaylistDlg::Delete(const std::string& path) {
    std::string error;
    // Only entries below the user library root can be deleted; the root itself and built-in texts
    // fail before the library is touched.
    if (!StartsWith(path, std::string(kUserLibraryRoot) + "+") || !library_.Delete(path, &error)) {
        Notice(1, "删除失败！", 3);
        return false;
    }
    Notice(3, "删除成功！", 3);
    return true;
}

std::optional<std::vector<LibraryMatch>> CMainPlaylistDlg::Search() {
    const PlatformServices& s = frame_.Services();
    const std::string text = s.catalogueKeywords ? Trim(s.catalogueKeywords->GetText()) : std::string();
    if (text.empty()) {
        Notice(1, "请输入关键字！", 5);
        return std::nullopt;
    }
    std::string error;
    // The trimmed keyword text is split into keywords. A store error and an empty result both give
    // none, each with its own notice.
    auto matches = library_.Search(SplitKeywords(text), &error);
    if (!matches) {
        frame_.App().PostNotice(1, Utf8ToGbk("无法读取文本库：" + error), 5);
        return std::nullopt;
    }
    if (matches->empty()) {
        Notice(1, "没有检索到数据！", 5);
        return std::nullopt;
    }
    return matches;
}

bool CMainPlaylistDlg::IsUnknownWordBook(const std::string& path) {
    return path == kUserData + "+" + kNotMastered;
}

void CMainPlaylistDlg::ShowBookAgain() {
    // Refreshes only while the unknown-word book is the text on show, so other texts are left
    // alone.
    if (IsUnknownWordBook(currentPath_)) Select(currentPath_);
}

void CMainPlaylistDlg::ClearUnknownWords() {
    frame_.App().ClearUnknownWords();
    ShowBookAgain();
}

void CMainPlaylistDlg::ExportUnknownWords(const std::string& utf8Path) {
    if (frame_.App().ExportUnknownWords(utf8Path)) Notice(3, ("已导出到 " + utf8Path).c_str(), 3);
}

void CMainPlaylistDlg::ImportUnknownWords(const std::string& gbkText) {
    std::vector<std::string> entries = TrimmedLines(gbkText);
    if (entries.empty()) {
        Notice(1, "文件里没有可以导入的字词。", 3);
        return;
    }
    // If no import was started, no timer is set; otherwise the pane polls every 200 milliseconds.
    if (!frame_.App().StartUnknownWordImport(std::move(entries))) return;
    frame_.SetTimerStage(kImportWatchTimer, [this] { OnImportWatch(); });
    frame_.SetTimer(kImportWatchTimer, 200);
}

void CMainPlaylistDlg::OnImportWatch() {
    // The flag is read atomically because the import runs in the background, and the timer stops
    // as soon as the flag is set.
    if (frame_.App().ImportDone.load() == 0) return;
    frame_.KillTimer(kImportWatchTimer);
    ShowBookAgain();
}

void CMainPlaylistDlg::LookUpSelection(const std::string& gbkSelection) {
    std::string word = Trim(gbkSelection);
    if (word.empty()) return;
    // Stored before the lookup so ID_LOOKUP_WORD can look the same word up again later.
    frame_.App().CurrentWord = word;
    frame_.Dictionary().LookupChineseWord(word);
}

CMainPlaylistDlg& RegisterCatalogue(CMainFrame& frame) {
    // Each handler lambda holds a copy of the shared pointer, so the returned reference stays
    // valid while the frame keeps them. The lookup handler captures only the frame, by reference.
    auto pane = std::make_shared<CMainPlaylistDlg>(frame);
    // The frame's handlers hold the pane; it lives as long as they do.
    frame.SetCommandHandler(CommandIds::ID_HZLIST_SAVEHZ, [pane] { pane->Save(); });
    frame.SetCommandHandler(CommandIds::ID_PST_DELETE, [pane] { pane->Delete(pane->CurrentPath()); });
    frame.SetCommandHandler(CommandIds::ID_LOOKUP_WORD,
                            [&frame] { frame.Dictionary().LookupChineseWord(frame.App().CurrentWord); });
    frame.SetCommandHandler(CommandIds::ID_HANZI_OUTLINE, [&frame, pane] {
        MarkOutlineCharacters(frame);
        // The outline characters are marked first, then the entry is opened through Open, so a
        // view's onOpen takes effect.
        pane->Open(kOutlineEntry);
    });
    return *pane;
}

}  // namespace szt
