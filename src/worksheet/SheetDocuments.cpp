/*
 * Adapts the sheet page builders to the application object by passing its character list. It also
 * registers the two pinyin sheets in the document table, each with a GBK title suffix, its page
 * writer, the job kind of its answer and the answer's writer.
 */
#include "worksheet/SheetDocuments.h"

#include "shell/JobCodes.h"
#include "text/Encoding.h"
#include "worksheet/SheetPages.h"

namespace szt {

std::string WriteLookPinyinPage(CKadoHanZiApp& app) { return LookPinyinHtml(app.CharacterList); }
std::string WriteLookCharacterPage(CKadoHanZiApp& app) { return LookCharacterHtml(app.CharacterList); }
std::string WriteSmallCharacterPage(CKadoHanZiApp& app) { return SmallCharacterHtml(app.CharacterList); }
std::string WritePinyinAnswerPage(CKadoHanZiApp& app) { return PinyinAnswerHtml(app.CharacterList); }

void AddSheetDocuments(DocumentTable& documents) {
    // The look-pinyin answer reuses the 28-pixel small character page.
    documents.Add(JobKinds::LookPinyin, {Utf8ToGbk("_看拼音写汉字"), WriteLookPinyinPage, JobKinds::LookPinyinAnswer,
                                         WriteSmallCharacterPage});
    documents.Add(JobKinds::LookCharacter, {Utf8ToGbk("_汉字注音"), WriteLookCharacterPage,
                                            JobKinds::LookCharacterAnswer, WritePinyinAnswerPage});
}

}  // namespace szt
