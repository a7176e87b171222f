#pragma once
/// The learning pane's half that shows what is known about the character on show: the
/// information line (box 1028), the words with the character (hidden list 1030) and the
/// related-words page in the pane's browser (1008).
///
///   CharacterInfoPane info(app, informationBox, browser);
///   info.SetPageWidth(850);                    // on every resize of the pane
///   info.ShowCharacterInformation(gbk("清"));  // also makes 清 the current word
///   info.ShowRelatedWords(gbk("清"));          // writes HanZiForm.html and shows it
#include <string>
#include <string_view>
#include <vector>

#include "app/CKadoHanZiApp.h"
#include "library/RelatedWords.h"
#include "platform/BrowserHost.h"
#include "platform/TextBox.h"

namespace szt {

class CharacterInfoPane {
public:
    CharacterInfoPane(CKadoHanZiApp& app, TextBox& information, BrowserHost& browser)
        : app_(app), information_(information), browser_(browser) {}

    /// The page's cells are sized from the browser's width; this width stands in while the
    /// browser has no view.
    void SetPageWidth(int pixels) { pageWidth_ = pixels; }
    int PageWidth() const {
        const int view = browser_.ViewWidth();
        return view > 0 ? view : pageWidth_;
    }

    void ShowCharacterInformation(std::string_view character);
    /// Shows the page of related words, or blank.html when there are none. Lines that do
    /// not pair up give a notice and the blank page too, never the previous character's.
    void ShowRelatedWords(std::string_view character);

    /// The words with the character on show, for the dictionary popup.
    const std::vector<std::string>& RelatedWordList() const { return relatedWordList_; }
    /// What the last ShowRelatedWords chose.
    const RelatedWords& LastRelatedWords() const { return related_; }

private:
    CKadoHanZiApp& app_;
    TextBox& information_;
    BrowserHost& browser_;
    int pageWidth_ = 850;
    std::vector<std::string> relatedWordList_;
    RelatedWords related_;
};

class CMainFrame;
class CWordManagementDlg;

/// Shows the information and related words of every card the learning pane shows.
void RegisterCharacterInformation(CMainFrame& frame, CWordManagementDlg& pane);

}  // namespace szt
