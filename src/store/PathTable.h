#pragma once
/// Absolute path (file-system encoding, UTF-8) of every data, resource, tool and temporary
/// file, built once at start from
/// the program folder and never changed afterwards.
///
///   PathTable paths("/opt/shizitie/");
///   paths.Get(PathId::PhraseStore);   // "/opt/shizitie/AppData/Common/HanZiCiZu.data"
#include <string>
#include <string_view>
#include <vector>

namespace szt {

enum class PathId {
    // Reference databases
    PhraseStore, LevelStore, AudioStore, GifStore, StrokeImageStore, EnglishDialogueStore,
    EnglishDictionary, UserUnknownWords, UserDoneChars, MainTextLibrary, UserTextLibrary,
    // Image databases of the ImageKind table
    PinYinPng, HanZiWeakGrayPng, HanZiWeakBlackPng, HanZiGreenPng, HanZiRedPng,
    PinYinBlackShowPng, HZOnePartFormGreenPng, HZEryPartFormPng, HZOnePartOneBlackPng,
    BookHanZiPartPng, BookHanZiBlackHaveGrid, HZWeakBlackNoGridPng, HZGreenNoGridPng,
    HZBlueNoGridPng, HZBlackBoldNoGridPng, BookWeakBlackHanZiPng, BookWeakGrayHanZiPng,
    StrokeMovieStore,
    // Line lists
    CharInfo, BasicWords, SelectedWords, Punctuation, ConfusablePinyin, CharForm,
    CharRelation, SimilarWords, SamePronunciation, WordChain2, WordChain4, StrokeNames,
    Utf8Urls, DisplaySettings,
    // Fixed resources
    PinyinFont, BlankPng, HanZiGridPng, QuestionPng, GrayBlankMiZiGePng, SoftPinyinQuestionPng,
    GrayBlankPng, PinYinGridPng, GrayBlankHtml, BlankHtml, BlankMovie, BlankSubtitleScript,
    ComponentClickPage, TestQuestionPage, TestQuestionImage, GamePage, GameImage,
    SpeechGrammarWords, RecogniserDictionary, AudioFolder, GifFolder, HelpPdf,
    // External tools
    PdfConverter, AudioConverter, Recogniser, RecogniserLanguageModel, RecogniserToolDictionary,
    RecogniserModel,
    // Generated and temporary files
    TempFolder, TempPngFolder, TempPinYinImage, TempHanZiImage, TempStrokeImage,
    TempQuestionPinYinImage, TempQuestionHanZiImage, WorksheetPage, QuestionPage, CharFormPage,
    DictionaryWordPage, TempGif, TempGifPage, TempMovie, TempShowMovie, InputPinYin,
    FormatTmpFile, TempScratch, CommonScratch, TestTempText, RecordWave, LogFile,
    TestPngFolder, ExportFolder, CharFormFolder, CharFormPngFolder, CharFormSeparatorPng, BlankDarkBluePng,
    Count_
};

class PathTable {
public:
    /// `programFolder` is the folder of the executable; a missing trailing "/" is added.
    explicit PathTable(std::string programFolder);

    const std::string& ProgramFolder() const { return programFolder_; }
    const std::string& Get(PathId id) const { return paths_[static_cast<size_t>(id)]; }
    /// The catalogue's relative name of an entry, with "/" as separator.
    static std::string_view RelativePath(PathId id);

    /// Points an entry elsewhere (a configured converter, a test double).
    void Override(PathId id, std::string absolutePath);

private:
    std::string programFolder_;
    std::vector<std::string> paths_;
};

}  // namespace szt
