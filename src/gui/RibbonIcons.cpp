#include "gui/RibbonIcons.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace szt {
namespace {

struct IconRow {
    int id;
    const char* name;
};

// Ids repeat across categories (文本换行 in 目录 and 语音): one row serves every place.
constexpr std::array kIcons{
    // 目录
    IconRow{32936, "edit-paste"},              // 导入
    IconRow{32931, "edit-copy"},               // 导出
    IconRow{32928, "document-save"},           // 保存
    IconRow{32875, "format-line-spacing-normal"},  // 文本换行
    IconRow{32937, "insert-text"},             // 汉字
    IconRow{32984, "view-list-text"},          // 词组
    IconRow{32933, "tools-check-spelling"},    // 取词
    IconRow{32946, "media-playlist-shuffle"},  // 乱序
    // 学习
    IconRow{32860, "view-list-details"},       // 汉字列表
    IconRow{32857, "media-playback-start"},    // 自动播放
    IconRow{32979, "draw-freehand"},           // 笔画图
    IconRow{32941, "draw-brush"},              // 描红
    IconRow{32916, "format-justify-fill"},     // 字帖
    IconRow{32942, "games-config-board"},      // 描红字帖
    IconRow{32980, "format-text-bold"},        // 强化字帖
    IconRow{32981, "story-editor"},            // 句子字帖
    // 语音
    IconRow{32873, "edit-paste"},              // 剪贴板
    IconRow{32951, "media-playlist-shuffle"},  // 乱序
    IconRow{32959, "chronometer"},             // 智能间隔
    IconRow{32774, "media-playback-start"},    // 朗读
    IconRow{32957, "media-playback-pause"},    // 暂停
    // 书写
    IconRow{32780, "edit-paste"},              // 剪贴板
    IconRow{32955, "format-justify-left"},     // 合并
    IconRow{32792, "format-text-superscript"}, // 注音
    IconRow{32982, "dialog-ok-apply"},         // 忽略
    IconRow{33010, "format-text-italic"},      // 变调
    IconRow{32948, "edit-select-text"},        // 词组短语
    IconRow{32983, "view-list-tree"},          // 大纲汉字
    IconRow{32924, "tag"},                     // 标记
    IconRow{32804, "document-export"},         // 汉字 (看拼音写汉字) / 中英对照
    IconRow{32805, "document-export"},         // 拼音 (看汉字写拼音) / 英语模式
    IconRow{32956, "document-export"},         // 填空
    IconRow{32871, "document-export"},         // 描红
    // 阅读
    IconRow{32877, "folder-open"},             // 文件夹
    IconRow{32808, "view-media-playlist"},     // 播放列表
    IconRow{32913, "media-playback-start"},    // 播放
    IconRow{32814, "media-seek-forward"},      // 语音速度
    IconRow{32815, "input-mouse"},             // 启用点读
    IconRow{32816, "media-playlist-repeat"},   // 开始复读
    IconRow{32900, "media-skip-forward"},      // 跳过空白
    IconRow{32911, "go-home"},                 // 主页
    IconRow{32806, "text-x-generic"},          // 中文模式
    IconRow{32784, "format-indent-more"},      // 增加边距
    IconRow{32783, "format-indent-less"},      // 减小边距
    IconRow{32813, "format-justify-center"},   // 文本居中
    IconRow{32812, "edit-undo"},               // 默认值 (字体)
    IconRow{32902, "edit-undo"},               // 默认值 (字幕)
    IconRow{32832, "view-fullscreen"},         // 桌面字幕
    IconRow{32771, "media-record"},            // 录音
    IconRow{32772, "media-playback-stop"},     // 停止
    IconRow{32904, "media-playback-start"},    // 播放 (录音)
    IconRow{32905, "document-export"},         // 导出 (录音)
    IconRow{32876, "configure-toolbars"},      // 显示
    IconRow{32910, "format-text-superscript"}, // 汉字注音
    // 配置
    IconRow{32867, "update-none"},             // 更新软件
    IconRow{32861, "help-contents"},           // 查看
    // The quick-access toolbar
    IconRow{57609, "document-print-preview"},
    IconRow{57607, "document-print"},
    IconRow{57608, "document-print-direct"},
    IconRow{57606, "document-properties"},
};

}  // namespace

bool UseIconTheme() {
    // The names of the table are Breeze's; a desktop without Breeze keeps its own theme,
    // and what that lacks shows as text.
    for (const QString& root : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(QDir(root).filePath(QStringLiteral("breeze/index.theme")))) {
            QIcon::setThemeName(QStringLiteral("breeze"));
            return true;
        }
    }
    return QIcon::hasThemeIcon(QStringLiteral("document-export"));
}

const char* RibbonIconName(int commandId) {
    for (const IconRow& row : kIcons)
        if (row.id == commandId) return row.name;
    return nullptr;
}

QIcon RibbonIcon(int commandId) {
    const char* name = RibbonIconName(commandId);
    return name ? QIcon::fromTheme(QString::fromLatin1(name)) : QIcon();
}

}  // namespace szt
