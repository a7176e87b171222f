#pragma once
/// The preparation jobs of the two pinyin sheets and their answer sheets. Each runs on the
/// job worker, reads the character and pinyin lists (and the mark flags) of the application
/// object, and writes the item images into the temporary image folder:
///
/// | job | writes for item i |
/// |-----|-------------------|
/// | 1   | PinYin{i} (pinyin chain); HanZi{i}: an empty grid for a known character that is a blank cell, else the tracing-or-grid chain |
/// | 101 | HanZi{i} by the dark chain |
/// | 3   | PinYin{i} an empty pinyin grid; HanZi{i} by the tracing chain |
/// | 103 | PinYin{i} by the pinyin chain |
#include "app/CKadoHanZiApp.h"

namespace szt {

void PrepareLookPinyinSheet(CKadoHanZiApp& app);        // job 1
void PrepareLookPinyinAnswer(CKadoHanZiApp& app);       // job 101
void PrepareLookCharacterSheet(CKadoHanZiApp& app);     // job 3
void PrepareLookCharacterAnswer(CKadoHanZiApp& app);    // job 103

/// Registers the four jobs on the application object by their job kinds.
void RegisterSheetJobs(CKadoHanZiApp& app);

}  // namespace szt
