#pragma once
/// 查字典: looking words up in the dictionary window. The program works offline: a Chinese
/// word gets a local page built from the dictionary and character stores, an English word
/// the local English dictionary's page. Only when the user names a dictionary site in
/// AppData/UserData/DictionarySites.txt do lookups go online:
///
///   chinese-host=hanyu.example.com      # https://HOST/s?wd=KEYWORD&ptype=zici
///   english-host=dict.example.com       # http://HOST/dict/search?q=WORD
///
///   DictionaryLookup& lookup = frame.Dictionary();
///   lookup.LookupChineseWord(gbk("春天"));          // the window shows zidian.html
///   lookup.ShowEnglishWordPopup(client, "apples.", 450);   // popup with the entry of apple
#include <string>
#include <string_view>
#include <vector>

#include "platform/DictionaryWindow.h"

namespace szt {

class CMainFrame;

struct DictionarySites {
    std::string chineseHost;  ///< empty: the local page
    std::string englishHost;
};

/// The sites of DictionarySites.txt; both empty when the file is absent. Hosts holding
/// anything but letters, digits, '.', '-' and ':' are ignored, so a setting cannot change
/// the address's path or query.
DictionarySites LoadDictionarySites(const std::string& path);

class DictionaryLookup {
public:
    explicit DictionaryLookup(CMainFrame& frame);

    /// Shows the dictionary window over most of the screen with the word's page. An empty
    /// word does nothing.
    void LookupChineseWord(std::string_view gbkText);

    /// Cleans the selection to an English word and shows its page in a 700 × 500 popup
    /// beside the mouse; while the mouse stays inside, the check on timer `checkTimer`
    /// (every 4 s) keeps it open. False, showing nothing, for a selection that is no English
    /// word or a word the dictionary lacks (that gets a notice).
    bool ShowEnglishWordPopup(const ScreenRect& callerClient, std::string_view gbkSelection, int checkTimer);

    /// The local Chinese page: written to AppData/temp/zidian.html; its path, or empty when it
    /// cannot be written.
    std::string BuildChineseDictPage(std::string_view gbkWord);

    /// Where the last lookup sent the window.
    const std::string& LastAddress() const { return lastAddress_; }

private:
    DictionaryWindow* Window();
    void Navigate(const std::string& address);
    void CheckPopup(int checkTimer);

    CMainFrame& frame_;
    std::vector<std::string> urlTable_;
    ScreenRect popup_;
    std::string lastAddress_;
};

}  // namespace szt
