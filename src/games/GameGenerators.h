#pragma once
/// The games' background work: the pictures of every board cell out of the image stores
/// and, for word matching, the board pages. Each runs on the job's worker thread and only
/// touches the pane's lists, which nobody else touches until the job has finished.
#include "games/Shuffle.h"

namespace szt {

class CHanZiGameDlg;
class CKadoHanZiApp;

void PrepareMatchingBoard(CKadoHanZiApp& app, CHanZiGameDlg& game, const ShuffleDraw& draw);
void PrepareAssemblyBoard(CKadoHanZiApp& app, CHanZiGameDlg& game);
/// The word chain and sentence assembly: the page of the current board is written too.
void PrepareChainBoard(CKadoHanZiApp& app, CHanZiGameDlg& game, const ShuffleDraw& draw);
void PrepareSentenceBoard(CKadoHanZiApp& app, CHanZiGameDlg& game);

/// Board page `page` (from 0) of the running game, written to its file; false when it could
/// not be written. Word matching shows the "Black" pictures, the other games "HZUI".
bool WriteGamePage(CKadoHanZiApp& app, const CHanZiGameDlg& game, int page);

}  // namespace szt
