/*
 * Turns a fixed catalogue of paths relative to the program folder into absolute paths. kCatalogue
 * holds one Entry per PathId, and a compile-time check requires its order to match the enum's
 * numbering, so an id cast to size_t indexes both the catalogue and paths_ directly. The
 * constructor builds paths_ once by prefixing the program folder to each relative path. Override
 * later replaces a single entry, while RelativePath always answers from the catalogue. Folder
 * entries keep their trailing "/".
 */
#include "store/PathTable.h"

#include <array>
#include <utility>

namespace szt {
namespace {

// One catalogue row: the id it belongs to and its path relative to the program folder, written
// with "/" separators.
struct Entry {
    PathId id;
    // Views string literals, which live for the whole program, so the catalogue owns no memory and
    // can be constexpr.
    std::string_view relative;
};

// The catalogue keeps the original names and tree; only the separator is "/".
constexpr std::array kCatalogue{
    Entry{PathId::PhraseStore, "AppData/Common/HanZiCiZu.data"},
    Entry{PathId::LevelStore, "AppData/Common/HanZiLevel.data"},
    Entry{PathId::AudioStore, "AppData/Common/HanZiMP3.data"},
    Entry{PathId::GifStore, "AppData/Common/HanZiGif.data"},
    Entry{PathId::StrokeImageStore, "AppData/Common/HanZiBiHuaPng.data"},
    Entry{PathId::EnglishDialogueStore, "Resource/EngDialogSenInfo.data"},
    Entry{PathId::EnglishDictionary, "AppData/Common/EngBaseDict.data"},
    Entry{PathId::UserUnknownWords, "AppData/UserData/UserUnkownWord.data"},
    Entry{PathId::UserDoneChars, "AppData/UserData/UserDoneHanZi.data"},
    Entry{PathId::MainTextLibrary, "AppData/Common/MainText.data"},
    Entry{PathId::UserTextLibrary, "AppData/UserData/UserTxtDbFile.data"},
    Entry{PathId::PinYinPng, "AppData/Common/PinYinPng.data"},
    Entry{PathId::HanZiWeakGrayPng, "AppData/Common/HanZiWeakGrayPng.data"},
    Entry{PathId::HanZiWeakBlackPng, "AppData/Common/HanZiWeakBlackPng.data"},
    Entry{PathId::HanZiGreenPng, "AppData/Common/HanZiGreenPng.data"},
    Entry{PathId::HanZiRedPng, "AppData/Common/HanZiRedPng.data"},
    Entry{PathId::PinYinBlackShowPng, "AppData/Common/PinYinBlackShowPng.data"},
    Entry{PathId::HZOnePartFormGreenPng, "AppData/Common/HZOnePartFormGreenPng.data"},
    Entry{PathId::HZEryPartFormPng, "AppData/Common/HZEryPartFormPng.data"},
    Entry{PathId::HZOnePartOneBlackPng, "AppData/Common/HZOnePartOneBlackPng.data"},
    Entry{PathId::BookHanZiPartPng, "AppData/Common/BookHanZiPartPng.data"},
    Entry{PathId::BookHanZiBlackHaveGrid, "AppData/Common/BookHanZiBlackHaveGrid.data"},
    Entry{PathId::HZWeakBlackNoGridPng, "AppData/Common/HZWeakBlackNoGridPng.data"},
    Entry{PathId::HZGreenNoGridPng, "AppData/Common/HZGreenNoGridPng.data"},
    Entry{PathId::HZBlueNoGridPng, "AppData/Common/HZBlueNoGridPng.data"},
    Entry{PathId::HZBlackBoldNoGridPng, "AppData/Common/HZBlackBoldNoGridPng.data"},
    Entry{PathId::BookWeakBlackHanZiPng, "AppData/Common/BookWeakBlackHanZiPng.data"},
    Entry{PathId::BookWeakGrayHanZiPng, "AppData/Common/BookWeakGrayHanZiPng.data"},
    Entry{PathId::StrokeMovieStore, "AppData/Common/SWF.data"},
    Entry{PathId::CharInfo, "AppData/Common/HanZiInfo.data"},
    Entry{PathId::BasicWords, "AppData/Common/HanZiBasicCiZu.data"},
    Entry{PathId::SelectedWords, "AppData/Common/HanZiSelectedCiZu.data"},
    Entry{PathId::Punctuation, "AppData/Common/BiaoDianFuHao.data"},
    Entry{PathId::ConfusablePinyin, "AppData/Common/PinYinConfuse.data"},
    Entry{PathId::CharForm, "AppData/Common/HanZiForm.data"},
    Entry{PathId::CharRelation, "AppData/Common/HanZiRelation.data"},
    Entry{PathId::SimilarWords, "AppData/Common/HanZiSimilarWords.data"},
    Entry{PathId::SamePronunciation, "AppData/Common/SamePronoHanZi.data"},
    Entry{PathId::WordChain2, "AppData/Common/HanZiJieLong2.data"},
    Entry{PathId::WordChain4, "AppData/Common/HanZiJieLong4.data"},
    Entry{PathId::StrokeNames, "AppData/Common/HanZiBiHuaName.data"},
    Entry{PathId::Utf8Urls, "AppData/Common/UTF8Url.data"},
    Entry{PathId::DisplaySettings, "AppData/UserData/UI.data"},
    Entry{PathId::PinyinFont, "AppData/Resource/HYPY.ttf"},
    Entry{PathId::BlankPng, "AppData/Common/png/blank.png"},
    Entry{PathId::HanZiGridPng, "AppData/Common/png/HanZiGrid.png"},
    Entry{PathId::QuestionPng, "AppData/Common/png/HZQuestion.png"},
    Entry{PathId::GrayBlankMiZiGePng, "AppData/Common/png/GrayBlankMiZiGe.png"},
    Entry{PathId::SoftPinyinQuestionPng, "AppData/Common/png/SoftPYGreenQst.png"},
    Entry{PathId::GrayBlankPng, "AppData/Common/png/GrayBlank.png"},
    Entry{PathId::PinYinGridPng, "AppData/Common/png/PinYinGrid.png"},
    Entry{PathId::GrayBlankHtml, "AppData/Common/GrayBlank.html"},
    Entry{PathId::BlankHtml, "AppData/Common/blank.html"},
    Entry{PathId::BlankMovie, "AppData/Common/Blank.swf"},
    Entry{PathId::BlankSubtitleScript, "AppData/Common/BlankScript.kadosub"},
    Entry{PathId::ComponentClickPage, "AppData/Resource/HanZiPartClick.html"},
    Entry{PathId::TestQuestionPage, "AppData/Resource/Test/TestQstTempNo.html"},
    Entry{PathId::TestQuestionImage, "AppData/Resource/Test/png/-TestNo--TestQst--TempPngNo-.png"},
    Entry{PathId::GamePage, "AppData/Resource/Game/HanZiGame-TempNo.html"},
    Entry{PathId::GameImage, "AppData/Resource/Game/png/GameNo-TempPngNo.png"},
    Entry{PathId::SpeechGrammarWords, "AppData/Common/ASRGramma.txt"},
    Entry{PathId::RecogniserDictionary, "AppData/WinApp/ASR/KadoAsr.dict"},
    Entry{PathId::AudioFolder, "MP3Res/"},
    Entry{PathId::GifFolder, "GIFRes/"},
    Entry{PathId::HelpPdf, "Help.pdf"},
    // The converter keeps its catalogue name; on this system it is our own front end.
    Entry{PathId::PdfConverter, "AppData/Tools/wkhtmltopdf"},
    Entry{PathId::AudioConverter, "AppData/Tools/ffmpeg"},
    Entry{PathId::Recogniser, "AppData/Tools/kadoasr"},
    Entry{PathId::RecogniserLanguageModel, "AppData/Tools/kadosoft.lm"},
    Entry{PathId::RecogniserToolDictionary, "AppData/Tools/kadosoft.dict"},
    Entry{PathId::RecogniserModel, "AppData/Tools/model"},
    Entry{PathId::TempFolder, "AppData/temp/"},
    Entry{PathId::TempPngFolder, "AppData/temp/png/"},
    Entry{PathId::TempPinYinImage, "AppData/temp/png/PinYinTempNo.png"},
    Entry{PathId::TempHanZiImage, "AppData/temp/png/HanZiTempNo.png"},
    Entry{PathId::TempStrokeImage, "AppData/temp/png/BiHuaTempNo.png"},
    Entry{PathId::TempQuestionPinYinImage, "AppData/temp/png/HanZiQSTPinYinTempNo.png"},
    Entry{PathId::TempQuestionHanZiImage, "AppData/temp/png/HanZiQSTHanZiTempNo.png"},
    Entry{PathId::WorksheetPage, "AppData/temp/HanZiTie.html"},
    Entry{PathId::QuestionPage, "AppData/temp/HZQuetion.html"},
    // The related-words page and its images have a folder of their own: their image names
    // (PinYin0.png, HanZi0.png …) are those of a worksheet export's images, which a card
    // shown during an export would otherwise overwrite.
    Entry{PathId::CharFormPage, "AppData/temp/HanZiForm/HanZiForm.html"},
    Entry{PathId::DictionaryWordPage, "AppData/temp/dictword.html"},
    Entry{PathId::TempGif, "AppData/temp/HanZi.gif"},
    Entry{PathId::TempGifPage, "AppData/temp/HanZiGif.html"},
    Entry{PathId::TempMovie, "AppData/temp/HanZi.swf"},
    Entry{PathId::TempShowMovie, "AppData/temp/HanZiShow.swf"},
    Entry{PathId::InputPinYin, "AppData/temp/InputPinYin.txt"},
    Entry{PathId::FormatTmpFile, "AppData/temp/FormatTmpFile.txt"},
    Entry{PathId::TempScratch, "AppData/temp/Temp.data"},
    Entry{PathId::CommonScratch, "AppData/Common/temp.data"},
    Entry{PathId::TestTempText, "AppData/Common/TestTempTxt.data"},
    Entry{PathId::RecordWave, "AppData/temp/record.wav"},
    Entry{PathId::LogFile, "logfile.txt"},
    Entry{PathId::TestPngFolder, "AppData/Resource/Test/png/"},
    Entry{PathId::ExportFolder, "ExportFileFolder/"},
    Entry{PathId::CharFormFolder, "AppData/temp/HanZiForm/"},
    Entry{PathId::CharFormPngFolder, "AppData/temp/HanZiForm/png/"},
    Entry{PathId::CharFormSeparatorPng, "AppData/temp/HanZiForm/BlankDarkBlue.png"},
    Entry{PathId::BlankDarkBluePng, "AppData/temp/BlankDarkBlue.png"},
};

// Evaluated at compile time: the catalogue must have exactly as many entries as PathId::Count_,
// and entry i must carry the id numbered i.
constexpr bool CatalogueIsComplete() {
    // A missing or extra entry changes the size and fails here, before the order is checked.
    if (kCatalogue.size() != static_cast<size_t>(PathId::Count_)) return false;
    // Checking each position also catches two swapped entries or an id listed twice, since either
    // puts a wrong number at some index.
    for (size_t i = 0; i < kCatalogue.size(); ++i)
        if (static_cast<size_t>(kCatalogue[i].id) != i) return false;
    return true;
}
// Adding a PathId without its entry, or inserting one out of enum order, stops the build here;
// this keeps indexing by id into kCatalogue and paths_ in range for every id below Count_.
static_assert(CatalogueIsComplete(), "every PathId has exactly one catalogue entry, in order");

}  // namespace

// Takes the folder by value and moves it in, so a caller passing a temporary pays for no copy.
PathTable::PathTable(std::string programFolder) : programFolder_(std::move(programFolder)) {
    // Appends "/" unless the folder already ends in one: "/opt/szt" becomes "/opt/szt/", so
    // HanZiCiZu.data resolves to "/opt/szt/AppData/Common/HanZiCiZu.data". An empty folder becomes
    // "/", so every path then starts at the root. Catalogue paths never begin with "/", so each
    // join has a single separator.
    if (programFolder_.empty() || programFolder_.back() != '/') programFolder_ += '/';
    // Reserving once avoids regrowth while every entry is appended.
    paths_.reserve(kCatalogue.size());
    // Appending in catalogue order makes paths_[i] belong to the id numbered i, which the
    // compile-time check above guarantees.
    for (const Entry& e : kCatalogue) paths_.push_back(programFolder_ + std::string(e.relative));
}

// Reads only the catalogue, so the result carries no program folder and ignores any Override.
std::string_view PathTable::RelativePath(PathId id) { return kCatalogue[static_cast<size_t>(id)].relative; }

// The id must be below PathId::Count_, because the vector index is not range-checked.
void PathTable::Override(PathId id, std::string absolutePath) {
    // The path is stored exactly as given: no program folder is prefixed and no "/" is appended,
    // unlike the constructor's folder entries, which end in "/" as catalogued.
    paths_[static_cast<size_t>(id)] = std::move(absolutePath);
}

}  // namespace szt
