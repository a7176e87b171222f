#pragma once
/// The text library: the built-in texts of MainText.data (read only) and the user's texts of
/// UserTxtDbFile.data ("用户资料库"). A text's key is its place in the tree, the folder
/// names and its title joined by "+"; every user key begins with "用户资料库+".
///
/// Keys and texts are GBK here and UTF-8 in the stores, and always reach SQL as bound
/// parameters: a title with ' % _ " or \ is saved, found and deleted exactly.
///
///   TextLibrary library(paths);
///   library.Roots();                                  // 用户资料库, 大纲要求会写汉字, 国学经典, ...
///   library.Children(gbk("古诗词"));                  // {唐诗三百首, folder}, ...
///   library.Save(gbk("春天"), gbk("春天来了"));        // key 用户资料库+春天
///   library.Search({gbk("春")});                      // every title holding 春, user ones first
///   library.Delete(gbk("用户资料库+春"));             // 用户资料库+春 and 用户资料库+春+…, never 春天
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/PathTable.h"

namespace szt {

/// "用户资料库", the root of the user's texts.
inline constexpr std::string_view kUserLibraryRoot = "\xD3\xC3\xBB\xA7\xD7\xCA\xC1\xCF\xBF\xE2";

struct LibraryChild {
    std::string name;  ///< GBK
    bool folder = false;
    bool operator==(const LibraryChild&) const = default;
};

/// One match of a search: the key's first part, the rest of the key, and the whole key.
struct LibraryMatch {
    std::string root, name, key;
    bool operator==(const LibraryMatch&) const = default;
};

enum class LibrarySave {
    Saved,
    EmptyTitle,  ///< no title left once trimmed and its empty "+" parts dropped
    EmptyText,   ///< no line left once trimmed
    Failed,      ///< the store could not be opened or written; the old text is kept
};

class TextLibrary {
public:
    explicit TextLibrary(const PathTable& paths) : paths_(paths) {}

    /// The tree's roots: "用户资料库" first, then the built-in top-level folders from the
    /// last found back to the first. None (with the reason) when the built-in store
    /// cannot be read.
    std::optional<std::vector<std::string>> Roots(std::string* error = nullptr) const;

    /// The folders and texts right below `path`, each once, in the store's order (the
    /// built-in texts by their sort number). None when the store cannot be read.
    std::optional<std::vector<LibraryChild>> Children(std::string_view path, std::string* error = nullptr) const;

    /// The stored text of `path`, trimmed; empty when there is none. None when the store
    /// cannot be read.
    std::optional<std::string> Content(std::string_view path, std::string* error = nullptr) const;

    /// The user key a title is saved under: "用户资料库+" + title, its "+" parts trimmed,
    /// empty parts and a doubled prefix dropped. Empty when no title is left.
    static std::string UserKey(std::string_view title);
    /// The text as it is saved: each line trimmed and without tabs, empty lines dropped,
    /// every line ended by "\n".
    static std::string SavedText(std::string_view text);

    /// Saves `text` under UserKey(title), replacing a text of the same key in one
    /// transaction. `key` (may be null) receives the key.
    LibrarySave Save(std::string_view title, std::string_view text, std::string* key = nullptr,
                     std::string* error = nullptr) const;

    /// Stores `utf8Text` exactly as given under the user key `gbkKey` (which must begin with
    /// "用户资料库+"), replacing a text of the same key in one transaction: a file imported
    /// as it is comes back byte for byte.
    bool StoreExact(std::string_view gbkKey, std::string_view utf8Text, std::string* error = nullptr) const;
    /// The stored text of `path` exactly as stored (UTF-8); none when there is none or the
    /// store cannot be read (then with the reason).
    std::optional<std::string> ExactContent(std::string_view path, std::string* error = nullptr) const;
    /// Every key below `path` (path + "+" …) that holds a text, in store order.
    std::optional<std::vector<std::string>> KeysBelow(std::string_view path, std::string* error = nullptr) const;

    /// Deletes the user entry `path` and every entry below it (`path` + "+" …), nothing
    /// else. The number deleted; none when the store cannot be written.
    std::optional<int> Delete(std::string_view path, std::string* error = nullptr) const;

    /// Every key (user keys first, then built-in ones, outline entries left out) holding
    /// all `keywords`. None when the user store cannot be read. The built-in keys are read
    /// once and kept.
    std::optional<std::vector<LibraryMatch>> Search(const std::vector<std::string>& keywords,
                                                    std::string* error = nullptr) const;

    /// Every user key in store order; none when the store cannot be read.
    std::optional<std::vector<std::string>> UserKeys(std::string* error = nullptr) const;

private:
    const PathTable& paths_;
    mutable std::optional<std::vector<std::string>> builtInKeys_;
};

/// Splits keywords at blanks: pieces trimmed, empty and repeated ones dropped.
std::vector<std::string> SplitKeywords(std::string_view text);

}  // namespace szt
