#include "worksheet/copybook/CopybookJobs.h"

#include <filesystem>

#include "text/Encoding.h"
#include "text/Extraction.h"
#include "text/GbkChars.h"
#include "text/NumberReading.h"
#include "text/Trim.h"
#include "worksheet/ExampleWords.h"
#include "worksheet/ImageChains.h"
#include "worksheet/ImageNames.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/MarkFlags.h"
#include "worksheet/PreparationProgress.h"

namespace szt {
namespace {

/// The name practised by 强化字帖 has at most this many characters.
constexpr size_t kNameLength = 4;

/// A program folder laid out without the temporary image folder would lose every image.
void EnsureTempImageFolder(const CKadoHanZiApp& app) {
    std::error_code ec;
    std::filesystem::create_directories(app.Paths().Get(PathId::TempPngFolder), ec);
}

const std::string& ItemAt(const std::vector<std::string>& list, size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

std::string HanZi(const CKadoHanZiApp& app, const std::string& number) {
    return TempImage(app.Paths(), PathId::TempHanZiImage, number);
}
std::string PinYin(const CKadoHanZiApp& app, const std::string& number) {
    return TempImage(app.Paths(), PathId::TempPinYinImage, number);
}

void WriteStrokeSteps(CKadoHanZiApp& app, const StrokeCounts& strokes, int i, const std::string& character) {
    const int count = strokes.GetStrokeCount(character);
    for (int j = 1; j <= count; ++j)
        RunStrokeChain(app, character + std::to_string(j),
                       TempImage(app.Paths(), PathId::TempStrokeImage, StrokeNo(i, j)));
}

/// The example word's two characters and two syllables. Without a two-character word the
/// four cells are blank: an earlier export's word would be another character's, and no
/// file at all a broken image.
void WriteExampleWord(CKadoHanZiApp& app, const ExampleWords& words, const std::vector<std::string>& lessonWords,
                      int i, const std::string& character, const std::string& pinyin,
                      const ImageChain& characterChain) {
    // Chosen the same way every time, from the lesson first: a child learns 绦 from 丝绦 of
    // the poem, not from a random dictionary word.
    const std::string word = words.ChooseExampleWord(character, pinyin, lessonWords);
    if (word.empty()) {
        const std::string& blank = app.Paths().Get(PathId::BlankPng);
        for (const std::string& number : {WordFirstNo(i), WordSecondNo(i)}) {
            CopyStaticImage(blank, HanZi(app, number));
            CopyStaticImage(blank, PinYin(app, number));
        }
        return;
    }
    RunChain(app, word.substr(0, 2), HanZi(app, WordFirstNo(i)), characterChain);
    RunChain(app, word.substr(2, 2), HanZi(app, WordSecondNo(i)), characterChain);
    const WordSyllables syllables = SplitWordSyllables(words.GetWordPinyin(word));
    RunChain(app, syllables.first, PinYin(app, WordFirstNo(i)), Chains::PinyinWord);
    RunChain(app, syllables.second, PinYin(app, WordSecondNo(i)), Chains::PinyinWord);
}

}  // namespace

void PrepareTracingRows(CKadoHanZiApp& app) {
    EnsureTempImageFolder(app);
    const auto& characters = app.CharacterList;
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, characters.size()));
        RunChain(app, characters[i], HanZi(app, MainNo(static_cast<int>(i))), Chains::Tracing);
    }
}

void PrepareFillIn(CKadoHanZiApp& app) {
    EnsureTempImageFolder(app);
    const ItemPredicates is(app.Lists);
    const auto& characters = app.CharacterList;
    int known = -1;
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, characters.size()));
        const std::string hanzi = HanZi(app, MainNo(static_cast<int>(i)));
        const bool isKnown = is.KnownCharacters(characters[i]);
        if (isKnown) ++known;
        if (isKnown && IsBlankCell(app.MarkFlags, known)) CopyStaticImage(app.Paths().Get(PathId::HanZiGridPng), hanzi);
        else RunChain(app, characters[i], hanzi, Chains::FillInText);
    }
}

void PrepareFillInAnswer(CKadoHanZiApp& app) {
    EnsureTempImageFolder(app);
    const ItemPredicates is(app.Lists);
    const auto& characters = app.CharacterList;
    int known = -1;
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string hanzi = HanZi(app, MainNo(static_cast<int>(i)));
        const bool isKnown = is.KnownCharacters(characters[i]);
        if (isKnown) ++known;
        const bool blank = isKnown && IsBlankCell(app.MarkFlags, known);
        RunChain(app, characters[i], hanzi, blank ? Chains::FillInAnswerDark : Chains::FillInAnswerLight);
    }
}

void PrepareCopybook(CKadoHanZiApp& app, CopybookStyle style, std::string_view lessonText) {
    EnsureTempImageFolder(app);
    const ExampleWords words(app.Lists);
    const std::vector<std::string> lessonWords = words.TwoCharacterWords(lessonText);
    const auto& pinyins = app.PinyinList;
    const auto& characters = app.CharacterList;
    const ImageChain& wordCharacter =
        style == CopybookStyle::Copybook ? Chains::CopybookWordCharacter : Chains::WordCharacter;

    for (size_t i = 0; i < pinyins.size(); ++i) {
        PostPreparationProgress(app, ThreePassPercent(0, i, pinyins.size()));
        RunChain(app, pinyins[i], PinYin(app, MainNo(static_cast<int>(i))), Chains::PinyinWord);
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, ThreePassPercent(1, i, characters.size()));
        const int n = static_cast<int>(i);
        RunChain(app, characters[i], HanZi(app, MainNo(n)), Chains::Model);
        if (style != CopybookStyle::Copybook) RunChain(app, characters[i], HanZi(app, TracingNo(n)), Chains::Tracing);
        WriteExampleWord(app, words, lessonWords, n, characters[i], ItemAt(pinyins, i), wordCharacter);
    }
    if (!app.UseStrokePictures) return;
    const StrokeCounts strokes = StrokeCounts::Load(app.Paths().Get(PathId::StrokeNames));
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, ThreePassPercent(2, i, characters.size()));
        WriteStrokeSteps(app, strokes, static_cast<int>(i), characters[i]);
    }
}

void PrepareNameCopybook(CKadoHanZiApp& app, std::string_view lessonText) {
    const std::string text = Trim(lessonText);
    if (text.empty()) {
        app.PostNotice(1, Utf8ToGbk("请先导入文本！"), 5);
        return;
    }
    // A number counts with the characters it is read as, as on every other sheet.
    std::vector<std::string> name = ExtractCharacters(ReadNumbers(text), app.Lists.CharInfoLines);
    if (name.size() > kNameLength) name.resize(kNameLength);
    app.CharacterList = std::move(name);
    EnsureTempImageFolder(app);

    // The name copybook always shows the stroke build-up, so the steps are written whatever
    // the 笔画图 switch says.
    const StrokeCounts strokes = StrokeCounts::Load(app.Paths().Get(PathId::StrokeNames));
    const auto& characters = app.CharacterList;
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, characters.size()));
        const int n = static_cast<int>(i);
        RunChain(app, characters[i], HanZi(app, MainNo(n)), Chains::Model);
        RunChain(app, characters[i], HanZi(app, TracingNo(n)), Chains::Tracing);
        WriteStrokeSteps(app, strokes, n, characters[i]);
    }
}

void PrepareSentenceCopybook(CKadoHanZiApp& app) {
    EnsureTempImageFolder(app);
    // The sheet shows the images the previous export left; a character that has none yet
    // gets its model image, so a first export still prints the text.
    const auto& characters = app.CharacterList;
    for (size_t i = 0; i < characters.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, characters.size()));
        if (characters[i] == "#") continue;
        const std::string hanzi = HanZi(app, MainNo(static_cast<int>(i)));
        std::error_code ec;
        if (!std::filesystem::exists(hanzi, ec)) RunChain(app, characters[i], hanzi, Chains::Model);
    }
}

}  // namespace szt
