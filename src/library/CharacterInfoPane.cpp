/*
 * Fills the character half of the learning pane for each card. It looks the character up in the
 * app's reference lists to fill the information box and the word list. It then builds the
 * related-words selection, prepares its images, writes the HTML page and points the browser at it.
 * RegisterCharacterInformation creates one pane for the card callback, which always calls
 * ShowCharacterInformation before ShowRelatedWords. Any failure on the way to the page shows the
 * blank page instead.
 */
#include "library/CharacterInfoPane.h"

#include <fstream>
#include <memory>

#include "library/CharacterInformation.h"
#include "library/RelatedWordsImages.h"
#include "library/RelatedWordsPage.h"
#include "shell/CMainFrame.h"
#include "study/CWordManagementDlg.h"
#include "text/Encoding.h"
#include "text/Trim.h"

namespace szt {

void CharacterInfoPane::ShowCharacterInformation(std::string_view rawCharacter) {
    // The text is trimmed once here, so the lookup, the word list and CurrentWord all get the same
    // text; " 清 " becomes 清.
    const std::string character = Trim(rawCharacter);
    // A character without a record gives empty text, which clears the previous card's line.
    information_.SetText(InformationLine(app_.Lists.CharInfoLines, character));
    // The character's first basic word is the example word, and it leads the list only when it
    // holds the character.
    relatedWordList_ = WordsWithCharacter(character, FirstBasicWord(app_.Lists.BasicWordPairs, character),
                                          app_.Lists.PhraseWords);
    app_.CurrentWord = character;
}

void CharacterInfoPane::ShowRelatedWords(std::string_view character) {
    related_ = BuildRelatedWords(app_.Lists, character);
    const PathTable& paths = app_.Paths();
    // Whatever keeps this character's page from being written, the previous character's
    // page must not stay on show under this card: the blank page replaces it.
    if (related_.status == RelatedWordsStatus::Mismatch) app_.PostNotice(1, Utf8ToGbk("获取关联汉字失败！"), 5);
    // PrepareRelatedWordImages returns false only when a section's lines differ in count, and it
    // posts its own notice first.
    if (related_.status != RelatedWordsStatus::Page || !PrepareRelatedWordImages(app_, related_)) {
        browser_.Navigate(Utf8ToGbk(paths.Get(PathId::BlankHtml)));
        return;
    }
    const std::string& page = paths.Get(PathId::CharFormPage);
    {
        // The scope closes the file before the browser is pointed at it. Truncation keeps a longer
        // earlier page from leaving its tail behind.
        std::ofstream out(page, std::ios::binary | std::ios::trunc);
        out << RelatedWordsPageHtml(related_.first.characters, related_.second.characters, PageWidth());
        if (!out) {
            app_.PostNotice(1, Utf8ToGbk("无法写入关联汉字页面 HanZiForm.html。"), 5);
            browser_.Navigate(Utf8ToGbk(paths.Get(PathId::BlankHtml)));
            return;
        }
    }
    browser_.Navigate(Utf8ToGbk(page));
}

void RegisterCharacterInformation(CMainFrame& frame, CWordManagementDlg& pane) {
    const LearningPaneViews& views = frame.Services().learningPane;
    auto info = std::make_shared<CharacterInfoPane>(frame.App(), *views.information, *views.relatedWords);
    // The lambda holds the pane through the shared pointer, so the pane lives as long as the
    // callback does.
    pane.OnCardShown([info](const std::string& character) {
        info->ShowCharacterInformation(character);
        info->ShowRelatedWords(character);
    });
}

}  // namespace szt
