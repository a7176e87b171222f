/*
 * Fills the temporary image folder with one pinyin or character image per item for the two pinyin
 * sheets and their answers, and registers these fillers as preparation work by job kind. Each job
 * walks a list of the application object by index and names its file by MainNo of that index. For
 * each item it either runs an image chain or copies a fixed grid image. Only the two sheet jobs
 * post progress.
 */
#include "worksheet/SheetJobs.h"

#include "shell/JobCodes.h"
#include "worksheet/ImageChains.h"
#include "worksheet/ImageNames.h"
#include "worksheet/ItemPredicates.h"
#include "worksheet/MarkFlags.h"
#include "worksheet/PreparationProgress.h"

namespace szt {
namespace {

// Past the end a shared empty string is returned, so a character list shorter than the pinyin list
// is never read out of range.
const std::string& ItemAt(const std::vector<std::string>& list, size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

}  // namespace

void PrepareLookPinyinSheet(CKadoHanZiApp& app) {
    const PathTable& paths = app.Paths();
    const ItemPredicates is(app.Lists);
    const auto& pinyins = app.PinyinList;
    // Counts known characters only, starting at -1 so the first known one is flag position 0;
    // other items do not advance it. With 春, 天, ，, 来 the positions are 0, 1, none, 2.
    int known = -1;
    for (size_t i = 0; i < pinyins.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, pinyins.size()));
        const int n = static_cast<int>(i);
        RunChain(app, pinyins[i], TempImage(paths, PathId::TempPinYinImage, MainNo(n)), Chains::Pinyin);
        const std::string& character = ItemAt(app.CharacterList, i);
        const std::string hanzi = TempImage(paths, PathId::TempHanZiImage, MainNo(n));
        const bool isKnown = is.KnownCharacters(character);
        if (isKnown) ++known;
        // IsBlankCell is asked only for known characters, with their own count rather than i.
        if (isKnown && IsBlankCell(app.MarkFlags, known)) CopyStaticImage(paths.Get(PathId::HanZiGridPng), hanzi);
        else RunChain(app, character, hanzi, Chains::TracingOrGrid);
    }
}

// Posts no progress; every character gets HanZi{i} from the dark chain.
void PrepareLookPinyinAnswer(CKadoHanZiApp& app) {
    const auto& characters = app.CharacterList;
    for (size_t i = 0; i < characters.size(); ++i)
        RunChain(app, characters[i], TempImage(app.Paths(), PathId::TempHanZiImage, MainNo(static_cast<int>(i))),
                 Chains::Dark);
}

void PrepareLookCharacterSheet(CKadoHanZiApp& app) {
    const PathTable& paths = app.Paths();
    const auto& pinyins = app.PinyinList;
    for (size_t i = 0; i < pinyins.size(); ++i) {
        PostPreparationProgress(app, OnePassPercent(i, pinyins.size()));
        const int n = static_cast<int>(i);
        // Pinyin cells are always the empty pinyin grid; characters are taken by the same index as
        // the pinyin list.
        CopyStaticImage(paths.Get(PathId::PinYinGridPng), TempImage(paths, PathId::TempPinYinImage, MainNo(n)));
        RunChain(app, ItemAt(app.CharacterList, i), TempImage(paths, PathId::TempHanZiImage, MainNo(n)),
                 Chains::Tracing);
    }
}

void PrepareLookCharacterAnswer(CKadoHanZiApp& app) {
    const auto& pinyins = app.PinyinList;
    for (size_t i = 0; i < pinyins.size(); ++i)
        RunChain(app, pinyins[i], TempImage(app.Paths(), PathId::TempPinYinImage, MainNo(static_cast<int>(i))),
                 Chains::Pinyin);
}

// The lambdas hold app by reference, so app must outlive the registered work.
void RegisterSheetJobs(CKadoHanZiApp& app) {
    app.SetPreparationWork(JobKinds::LookPinyin, [&app] { PrepareLookPinyinSheet(app); });
    app.SetPreparationWork(JobKinds::LookPinyinAnswer, [&app] { PrepareLookPinyinAnswer(app); });
    app.SetPreparationWork(JobKinds::LookCharacter, [&app] { PrepareLookCharacterSheet(app); });
    app.SetPreparationWork(JobKinds::LookCharacterAnswer, [&app] { PrepareLookCharacterAnswer(app); });
}

}  // namespace szt
