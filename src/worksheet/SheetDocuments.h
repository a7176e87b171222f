#pragma once
/// The page builders of the two pinyin sheets and their answer sheets, over the item lists
/// of the application object, and their rows in the document table.
#include <string>

#include "app/CKadoHanZiApp.h"
#include "worksheet/DocumentTable.h"

namespace szt {

std::string WriteLookPinyinPage(CKadoHanZiApp& app);       ///< job kind 1
std::string WriteLookCharacterPage(CKadoHanZiApp& app);    ///< job kind 3
std::string WriteSmallCharacterPage(CKadoHanZiApp& app);   ///< job kinds 101 and 109 (28-pixel cells)
std::string WritePinyinAnswerPage(CKadoHanZiApp& app);     ///< job kind 103

/// 看拼音写汉字 (job 1, answer 101) and 看汉字写拼音 (job 3, answer 103).
void AddSheetDocuments(DocumentTable& documents);

}  // namespace szt
