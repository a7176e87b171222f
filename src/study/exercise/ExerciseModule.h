#pragma once
/// Installs the character exercises on the main frame: the commands of 练习 (部件, 笔画,
/// 整字, 下一个, 复习, the context-word modes, the answer indicators and 手写), the exercise
/// window's timers and its palette links, and the input of its views.
#include <memory>

namespace szt {

class CMainFrame;
class CHanZiExerciseDlg;
struct StudyContext;

CHanZiExerciseDlg& RegisterExerciseModule(CMainFrame& frame, std::shared_ptr<StudyContext> study);

}  // namespace szt
