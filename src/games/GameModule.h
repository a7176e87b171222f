#pragma once
namespace szt {
class CMainFrame;
class CHanZiGameDlg;
/// Installs the games (游戏) on the main frame: 词语连连看, 汉字拼装, 词语接龙, 句子拼装, the word
/// lengths 二字/三字/四字, 提示 and the page commands of the pending-command slot. Returns the
/// game pane, which lives as long as the frame's handlers.
CHanZiGameDlg& RegisterGameModule(CMainFrame& frame);
}  // namespace szt
