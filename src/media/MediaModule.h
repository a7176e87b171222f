#pragma once
namespace szt {
class CMainFrame;
class CHanZiVoiceDlg;
/// Installs the voice and media module on the main frame: the speech output, dictation in
/// the voice pane and its 语音 commands, recording, and reading aloud in the reading view. Returns the voice pane's dialog, whose keys the
/// desktop program forwards.
CHanZiVoiceDlg& RegisterMediaModule(CMainFrame& frame);
}  // namespace szt
