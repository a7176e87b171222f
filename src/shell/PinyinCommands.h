#pragma once
/// Pinyin annotation on the worksheet workspace and the reading view: 注音, 汉字注音 and the
/// 忽略 switch.
#include "app/CKadoHanZiApp.h"
#include "text/PinyinSources.h"

namespace szt {

class CMainFrame;

/// The reference lists the pinyin functions read.
PinyinSources PinyinSourcesOf(const CKadoHanZiApp& app);

/// Annotates pane 1001 into the character list, the pinyin list and pane 1002, then checks
/// for unsettled polyphones (notice and every "*" highlighted) unless IgnorePolyphones is on.
/// False, with the notice "请先导入文本！", when pane 1001 is empty; nothing changes then.
bool AnnotateLesson(CMainFrame& frame);

/// The same annotation into the two lists only: pane 1002 stays and there is no polyphone
/// check; progress notices are posted instead. False when pane 1001 is empty.
bool AnnotateItems(CMainFrame& frame);

/// 注音 (deferred by timer 6200 so its notice shows first), 汉字注音 and 忽略.
void RegisterPinyinCommands(CMainFrame& frame);

}  // namespace szt
