#pragma once
/// The catalogue pane: the library tree (built-in texts, "用户资料库", "用户数据"), the
/// chosen text in the title and lesson text boxes, saving, deleting and the keyword search.
/// The desktop tree and the CLI are views: they ask for roots and children by path and
/// forward a selection, 保存 (32928), 删除 (32940) and the search to this class.
///
///   CMainPlaylistDlg& pane = RegisterCatalogue(frame);
///   pane.Roots();                                      // 用户资料库, 大纲要求会写汉字, ..., 用户数据
///   pane.Select(gbk("古诗词+唐诗三百首+五言绝句+静夜思"));   // title, text and worksheet title filled
///   frame.OnCommand(32928);                            // the shown text saved under its title
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/TextLibrary.h"

namespace szt {

class CMainFrame;

class CMainPlaylistDlg {
public:
    /// Watches a running import of the unknown-word book.
    static constexpr int kImportWatchTimer = 350900;

    explicit CMainPlaylistDlg(CMainFrame& frame);

    /// The tree's roots, "用户数据" last; only "用户资料库" and "用户数据" (with the reason
    /// posted) when the built-in library cannot be read.
    std::vector<std::string> Roots();
    /// The children of a folder, each with its kind; empty (reason posted) on a store error.
    std::vector<LibraryChild> Children(const std::string& path);

    /// Shows the text of `path`: the title box gets the path, the lesson text box the text,
    /// the worksheet title box the text's own title. A one-character "大纲要求" text sets the
    /// outline list.
    void Select(const std::string& path);

    /// 保存: the lesson text box saved under the title box's title. The saved key, or none.
    std::optional<std::string> Save();
    /// 删除: the user entry `path` and everything below it.
    bool Delete(const std::string& path);
    /// The keyword box's search; none when it posted why there is nothing to show.
    std::optional<std::vector<LibraryMatch>> Search();

    /// Opens an entry: the view opens its tree there and selects it (without a view it is
    /// selected).
    void Open(const std::string& path);

    const std::string& CurrentPath() const { return currentPath_; }

    /// The unknown-word book's entry (用户数据+未掌握汉字) and its menu: 清空, 导出 to a
    /// file the view chose, 导入 of a list's text (GBK, one entry per line) in the
    /// background. The book on show is shown again afterwards.
    static bool IsUnknownWordBook(const std::string& path);
    void ClearUnknownWords();
    void ExportUnknownWords(const std::string& utf8Path);
    void ImportUnknownWords(const std::string& gbkText);

    /// A right click in the text box: the selected text, trimmed, becomes the current word
    /// and is looked up in the dictionary; an empty selection does nothing.
    void LookUpSelection(const std::string& gbkSelection);

    /// The view's hooks: a saved text to select (the tree reloads the user library), and an
    /// entry to open (大纲汉字 opens "大纲要求会写汉字").
    std::function<void(const std::string& key)> onSaved;
    std::function<void(const std::string& path)> onOpen;

private:
    void Notice(int kind, const char* utf8, int seconds);
    std::string UserDataContent(const std::string& path);
    void ShowBookAgain();
    void OnImportWatch();

    CMainFrame& frame_;
    TextLibrary library_;
    std::string currentPath_;
};

/// Creates the catalogue pane of `frame` (it lives as long as the frame's handlers) and
/// registers 保存, 删除 and the opening of the outline entry by 大纲汉字.
CMainPlaylistDlg& RegisterCatalogue(CMainFrame& frame);

}  // namespace szt
