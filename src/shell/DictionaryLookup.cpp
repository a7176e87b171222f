/*
 * Looks words up in the dictionary window, choosing on each call between an online site named in
 * DictionarySites.txt and a local page written to the temp folder. The sites file is read again on
 * every lookup, so an edited file takes effect on the next call. A Chinese word fills most of the
 * screen. An English word gets a popup whose rectangle is kept in popup_, so the timer-driven
 * CheckPopup can hide it once the mouse has left. Navigate records each address in lastAddress_
 * even when there is no window.
 */
#include "shell/DictionaryLookup.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "shell/CMainFrame.h"
#include "shell/ChineseDictionaryPage.h"
#include "shell/EnglishDictionary.h"
#include "shell/EnglishWord.h"
#include "store/CharacterRecords.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

namespace {

// Before an online Chinese lookup, the URL table is loaded again whenever it holds fewer than this
// many entries.
constexpr size_t kUrlTableKept = 1000;
// The popup check runs at this interval, so the popup stays up at least this long and hides on the
// first check that finds the mouse outside it.
constexpr int kPopupCheckMs = 4000;
constexpr size_t kCharactersShown = 24;

// Rejects empty hosts and any byte other than letters, digits, '.', '-' and ':', so
// "evil.example.com/x?y=" is refused and the site is left unset.
bool PlainHost(const std::string& host) {
    if (host.empty()) return false;
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':')) return false;
    return true;
}

}  // namespace

// A missing file gives no lines, so both hosts stay empty; a repeated key keeps the last value
// that passes PlainHost.
DictionarySites LoadDictionarySites(const std::string& path) {
    DictionarySites sites;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        // Empty lines, lines starting with '#' and lines without '=' are skipped; the key is
        // everything before the first '='.
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        // The line is first cut at its first '#' so a trailing comment is dropped, then the part
        // after the '=' is trimmed.
        std::string value = Trim(line.substr(0, line.find('#')).substr(eq + 1));
        if (!PlainHost(value)) continue;
        if (key == "chinese-host") sites.chineseHost = value;
        if (key == "english-host") sites.englishHost = value;
    }
    return sites;
}

DictionaryLookup::DictionaryLookup(CMainFrame& frame) : frame_(frame) {}

DictionaryWindow* DictionaryLookup::Window() { return frame_.Services().dictionary; }

void DictionaryLookup::Navigate(const std::string& address) {
    lastAddress_ = address;
    if (auto* window = Window()) window->Browser().Navigate(address);
}

std::string DictionaryLookup::BuildChineseDictPage(std::string_view gbkWord) {
    CKadoHanZiApp& app = frame_.App();
    const std::string word = Trim(gbkWord);
    // LookupPhrase leaves its results in the app's shared PhrasePinyin and PhraseExplanation, so
    // the word's entry is copied here before the per-character lookups below overwrite them.
    app.LookupPhrase(word);
    WordEntry entry{app.PhrasePinyin, app.PhraseExplanation};
    std::vector<CharacterEntry> characters;
    const auto& lines = app.Lists.CharInfoLines;
    for (const auto& c : LookupCharacters(word, kCharactersShown)) {
        CharacterEntry ce;
        ce.character = c;
        ce.readings = CharacterRecordLine(lines, c, RecordLine::Readings);
        ce.radical = CharacterRecordLine(lines, c, RecordLine::Radical);
        ce.strokes = CharacterRecordLine(lines, c, RecordLine::Strokes);
        ce.synonyms = CharacterRecordLine(lines, c, RecordLine::Synonyms);
        ce.antonyms = CharacterRecordLine(lines, c, RecordLine::Antonyms);
        // When the character is the whole word, its explanation is left empty rather than looked
        // up a second time.
        if (c != word) {
            app.LookupPhrase(c);
            ce.explanation = app.PhraseExplanation;
        }
        characters.push_back(std::move(ce));
    }
    const std::string folder = frame_.App().Paths().Get(PathId::TempFolder);
    // The TempFolder path is joined with no separator, so it must already end in one; the test
    // expects AppData/temp/zidian.html.
    const std::string path = folder + "zidian.html";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Truncation makes each lookup replace the previous page instead of appending to it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ChineseDictPage(word, entry, characters);
    // An empty result means the page could not be written; LookupChineseWord then posts a notice
    // instead of navigating.
    return out.flush() ? path : std::string();
}

void DictionaryLookup::LookupChineseWord(std::string_view gbkText) {
    const std::string word = Trim(gbkText);
    if (word.empty()) return;
    DictionaryWindow* window = Window();
    // The window keeps margins of 150 at the sides and 100 at the top and bottom: on a 1920 × 1080
    // screen it is 1620 × 880 at (150, 100).
    if (window)
        window->ShowAt({150, 100, window->ScreenWidth() - 300, window->ScreenHeight() - 200});
    const auto& paths = frame_.App().Paths();
    const DictionarySites sites = LoadDictionarySites(paths.ProgramFolder() + "/AppData/UserData/DictionarySites.txt");
    if (!sites.chineseHost.empty()) {
        if (urlTable_.size() < kUrlTableKept) urlTable_ = LoadUrlTable(paths.Get(PathId::Utf8Urls));
        // The keyword comes from the URL table, so "春天" becomes "%E6%98%A5%E5%A4%A9" in wd=.
        Navigate("https://" + sites.chineseHost + "/s?wd=" + ChineseDictionaryKeyword(urlTable_, word) + "&ptype=zici");
        return;
    }
    // With no usable Chinese host, the page is built locally from the dictionary and character
    // stores.
    const std::string page = BuildChineseDictPage(word);
    if (page.empty()) {
        frame_.App().PostNotice(1, Utf8ToGbk("无法写入查字典页面 zidian.html。"), 5);
        return;
    }
    Navigate(page);
}

bool DictionaryLookup::ShowEnglishWordPopup(const ScreenRect& callerClient, std::string_view gbkSelection,
                                            int checkTimer) {
    const std::string word = CleanEnglishWord(gbkSelection);
    DictionaryWindow* window = Window();
    if (word.empty() || !window) return false;
    const auto& paths = frame_.App().Paths();
    const DictionarySites sites = LoadDictionarySites(paths.ProgramFolder() + "/AppData/UserData/DictionarySites.txt");
    std::string address;
    if (!sites.englishHost.empty()) {
        static const char* hex = "0123456789ABCDEF";
        std::string query;
        for (unsigned char c : word) {
            // Letters, digits and '-' pass unchanged; every other byte becomes '%' and two
            // upper-case hex digits, so "ice cream" gives "ice%20cream".
            if (std::isalnum(c) || c == '-') {
                query += static_cast<char>(c);
            } else {
                query += '%';
                query += hex[c >> 4];
                query += hex[c & 15];
            }
        }
        address = "http://" + sites.englishHost + "/dict/search?q=" + query;
    } else if (BuildEnglishDictPage(paths, word)) {
        address = EnglishDictPagePath(paths);
    } else {
        frame_.App().PostNotice(1, Utf8ToGbk("词典里没有找到“") + word + Utf8ToGbk("”。"), 3);
        return false;
    }
    // popup_ is stored so that CheckPopup later tests the mouse against the same rectangle that
    // was shown.
    popup_ = EnglishPopupPlace(window->CursorPosition(), callerClient);
    window->ShowAt(popup_);
    Navigate(address);
    // The stage callback is registered before the timer starts; it captures this, so this object
    // must outlive the timer.
    frame_.SetTimerStage(checkTimer, [this, checkTimer] { CheckPopup(checkTimer); });
    frame_.SetTimer(checkTimer, kPopupCheckMs);
    return true;
}

void DictionaryLookup::CheckPopup(int checkTimer) {
    DictionaryWindow* window = Window();
    // A mouse inside the popup keeps the timer running; otherwise, or with no window, the timer is
    // killed so the check stops repeating.
    if (window && popup_.Contains(window->CursorPosition())) return;
    frame_.KillTimer(checkTimer);
    if (window) window->Hide();
}

}  // namespace szt
