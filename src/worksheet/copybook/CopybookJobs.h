#pragma once
/// The preparation jobs of the copybook and tracing documents. Each runs on the job worker,
/// reads the item lists of the application object (and the mark flags, the stroke-picture
/// switch) and writes the item images into the temporary image folder:
///
/// | job     | writes for item i |
/// |---------|-------------------|
/// | 2       | HanZi{i} by the tracing chain |
/// | 9       | HanZi{i}: an empty grid for a known character that is a blank cell, else kind 201 |
/// | 109     | HanZi{i}: kind 200 for a blank cell, else 201; else blank.png |
/// | 5, 6, 7 | pass 0 PinYin{i}; pass 1 the model HanZi{i}, (6, 7) the tracing copy HanZi{i:04d}, the example word's characters and syllables; pass 2 the stroke steps while 笔画图 is on |
/// | 10      | rebuilds the character list as the first four characters of the lesson text; the model, the tracing copy and the stroke steps of each |
/// | 12      | HanZi{i} by the model chain where no earlier export left one |
#include <string>
#include <string_view>

#include "app/CKadoHanZiApp.h"

namespace szt {

enum class CopybookStyle {
    Copybook,        ///< 字帖, job 5
    Tracing,         ///< 描红 of the study tab, job 6
    TracingGrid,     ///< 描红字帖, job 7
};

void PrepareTracingRows(CKadoHanZiApp& app);                        // job 2
void PrepareFillIn(CKadoHanZiApp& app);                             // job 9
void PrepareFillInAnswer(CKadoHanZiApp& app);                       // job 109
/// Jobs 5, 6, 7. `lessonText` is the lesson the list was made from (read before the job
/// started): its own words come first as example words.
void PrepareCopybook(CKadoHanZiApp& app, CopybookStyle style, std::string_view lessonText = {});
/// Job 10. `lessonText` is the worksheet's lesson text, read before the job started; an
/// empty one gives the notice "请先导入文本！" and changes nothing.
void PrepareNameCopybook(CKadoHanZiApp& app, std::string_view lessonText);
void PrepareSentenceCopybook(CKadoHanZiApp& app);                   // job 12

}  // namespace szt
