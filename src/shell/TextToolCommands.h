#pragma once
/// The line tools and the clipboard exchange of the lesson text box (目录) and the worksheet
/// workspace (书写): 导入, 导出, 文本换行, 剪贴板, 合并, 标记, 词组短语, 大纲汉字.
#include <string>

namespace szt {

class CMainFrame;
class Clipboard;

/// Empties the clipboard and puts `gbk` on it as plain text; false when it cannot be written.
bool CopyToClipboard(Clipboard& clipboard, const std::string& gbk);
/// The clipboard's plain text, trimmed; empty when there is none or it cannot be read.
std::string ReadClipboard(const Clipboard& clipboard);

/// 标记: normalises pane 1003 and highlights each of its items in pane 1001.
void MarkItems(CMainFrame& frame);
/// 大纲汉字's marking: the outline characters found in pane 1001 added to pane 1003 and
/// marked; nothing while the outline list is empty.
void MarkOutlineCharacters(CMainFrame& frame);

void RegisterTextToolCommands(CMainFrame& frame);

}  // namespace szt
