#pragma once
/// Ribbon command ids and the timer ids of the main frame.

namespace szt {

namespace CommandIds {
inline constexpr int ID_GETHZ_FROMTXT = 32937;  // 提取汉字
inline constexpr int ID_GETCZ_FROMTXT = 32984;  // 提取词组
// Word expansion, pinyin annotation and the line tools.
inline constexpr int ID_KUOCI_1 = 32943;              // 二字 (combo)
inline constexpr int ID_KUOCI_2 = 32944;              // 三字 (combo)
inline constexpr int ID_KUOCI_3 = 32945;              // 四字 (combo)
inline constexpr int ID_CIZU_DONE = 32933;            // 取词
inline constexpr int ID_CIZU_LUANXU = 32946;          // 乱序
inline constexpr int ID_GETPINYIN_FROMHANZI = 32792;  // 注音
// The reading view's font and colours, and the desktop subtitles.
inline constexpr int ID_FONT_FONTSIZE = 32809;     // size (combo)
inline constexpr int ID_FONT_COLOR = 32810;        // 字体颜色
inline constexpr int ID_BACK_COLOR = 32811;        // 背景颜色
inline constexpr int ID_UI_DEFAULT = 32812;        // 默认值 (reading view)
inline constexpr int ID_LYRICS_ENGCHN = 32833;     // 中英双语
inline constexpr int ID_LYRICS_ENG = 32834;        // 英文字幕
inline constexpr int ID_LYRICS_CHN = 32835;        // 中文字幕
inline constexpr int ID_LYRICS_FONTCOLOR = 32837;  // 字幕颜色
inline constexpr int ID_LYLIC_DEFAULT = 32902;     // 默认值 (subtitles)
inline constexpr int ID_USER_RESFOLDER = 32877;    // 文件夹
inline constexpr int ID_SHOW_MAINPAGE = 32911;     // 主页
inline constexpr int ID_CREATE_SCRIPT = 32910;        // 汉字注音
inline constexpr int ID_PASS_DUOYINZI = 32982;        // 忽略
/// 变调: 一 and 不 take the tones of running text on the pinyin sheets and in 汉字注音.
inline constexpr int ID_TONE_CHANGE = 33010;          // 变调
inline constexpr int ID_HZLIIST_PASTEHZ = 32936;      // 导入
inline constexpr int ID_HZLIIST_COPYHZ = 32931;       // 导出
inline constexpr int ID_REALSCENE_AUDIO = 32875;      // 文本换行
inline constexpr int ID_LYRICS_FONTSIZE = 32836;      // split-symbol combo
inline constexpr int ID_PINYIN_TRAINING = 32780;      // 剪贴板
inline constexpr int ID_FILL_HANZI_PART = 32955;      // 合并
inline constexpr int ID_HZLIIST_UNKOWN = 32924;       // 标记
inline constexpr int ID_TEXT_CIYU = 32948;            // 词组短语
inline constexpr int ID_HANZI_OUTLINE = 32983;        // 大纲汉字
// The catalogue pane (目录).
inline constexpr int ID_HZLIST_SAVEHZ = 32928;  // 保存
// The library tree's popup menu (383), item 32940 删除. The ribbon's 随机 has the same
// number, so the menu's item runs under the menu's number in front.
inline constexpr int ID_PST_DELETE = 38332940;
inline constexpr int ID_LOOKUP_WORD = 32985;    // 查字典 (the lookup menu): the current word
// Worksheet export (书写) and the stroke-picture switch.
inline constexpr int ID_PYHZ_MODE = 32804;        // 汉字: 看拼音写汉字
inline constexpr int ID_PINYIN_MODE = 32805;      // 拼音: 看汉字写拼音
inline constexpr int ID_USE_HANZI_BIHUA = 32979;  // 笔画图
// Copybooks and tracing sheets (书写 and 学习 › 汉字书法练习).
inline constexpr int ID_TEXT_MIAOHONG = 32871;   // 描红 (书写)
inline constexpr int ID_FILL_TEXT_CIYU = 32956;  // 填空
inline constexpr int ID_HANZI_MIAOHONG = 32941;  // 描红 (学习)
inline constexpr int ID_HANZI_CIZI_TIE = 32916;  // 字帖
inline constexpr int ID_HANZI_ZTMH = 32942;      // 描红字帖
inline constexpr int ID_NAME_ZITIE = 32980;      // 强化字帖
inline constexpr int ID_SENTENCE_ZITIE = 32981;  // 句子字帖
// Dictation (语音).
inline constexpr int ID_BEGIN_REALSCENE_TALK = 32873;  // 剪贴板
inline constexpr int ID_VOICE_TEXT_RANDOM = 32951;     // 乱序
inline constexpr int ID_VOICE_TEXT_PLAYTIMES = 32954;  // 次数 (combo)
inline constexpr int ID_VOICE_TEXT_INTERNAL = 32953;   // 间隔 (combo)
inline constexpr int ID_AUTO_INTERVAL = 32959;         // 智能间隔
inline constexpr int ID_LSN_INTERVAL1 = 32960;         // 快; 32961–32964: 普通, 慢1, 慢2, 慢3
inline constexpr int ID_LSN_INTERVAL5 = 32964;
inline constexpr int ID_TTS = 32774;                   // 朗读
inline constexpr int ID_PAUSE_LISTENING = 32957;       // 暂停
inline constexpr int ID_BEGIN_DIALOGUE = 32996;        // 开始对话
// Spoken drills of the reading view (阅读 › 口语练习).
inline constexpr int ID_ARITHMETIC_DRILL = 32997;     // 口算
inline constexpr int ID_ARITHMETIC_MAXIMUM = 32998;   // 最大和 (combo)
inline constexpr int ID_REPEAT_DRILL = 32999;         // 跟读
inline constexpr int ID_DIALOGUE_LINE_DRILL = 33000;  // 接句
// Reading aloud in the reading view (阅读 › 播放控制, 文本显示, 段落控制).
inline constexpr int ID_PLAY_PAUSE = 32913;          // 播放
inline constexpr int ID_MEDIA_RATE = 32814;          // 语音速度
inline constexpr int ID_RATE_FAST3 = 32817;          // 快速播放3; 32818–32823: 快速播放2 … 慢速播放3
inline constexpr int ID_MEDIA_NORMAL = 32820;        // 正常速度
inline constexpr int ID_RATE_SLOW3 = 32823;          // 慢速播放3
inline constexpr int ID_CLICKMODE = 32815;           // 启用点读
inline constexpr int ID_CLICKMODE_PAUSE = 32830;     // 点读后暂停
inline constexpr int ID_CLICKMODE_CONTINUE = 32831;  // 点读后继续播放
inline constexpr int ID_BEGIN_REPEAT = 32816;        // 开始复读
inline constexpr int ID_REPEAT1 = 32824;             // 复读3次; 32825–32829: 6, 10, 20, 50, 100次
inline constexpr int ID_REPEAT6 = 32829;
inline constexpr int ID_JUMP_BLANK = 32900;          // 跳过空白
inline constexpr int ID_SENTENCE_INTERVAL = 32901;   // 句间间隔 (combo)
inline constexpr int ID_HANZI_MODE = 32806;          // 中文模式
inline constexpr int ID_INCRESE_INDENT = 32784;      // 增加边距
inline constexpr int ID_DECRESE_INDENT = 32783;      // 减小边距
inline constexpr int ID_TEXT_CENTER = 32813;         // 文本居中
// Recording (阅读 › 录音).
inline constexpr int ID_BEGIN_RECORD = 32771;   // 录音
inline constexpr int ID_STOP_RECORD = 32772;    // 停止
inline constexpr int ID_RECORD_REPLAY = 32904;  // 播放
inline constexpr int ID_RECORD_EXPORT = 32905;  // 导出
inline constexpr int ID_USER_PLAYLIST = 32808;  // 播放列表
// Study (学习).
inline constexpr int ID_SHOW_HANZI_STROKE = 32920;  // 演示
// Tests (考试).
inline constexpr int ID_ALL_TEST = 32958;     // 综合
inline constexpr int ID_TEST_SUBMIT = 32967;  // 交卷
inline constexpr int ID_RETEST = 32968;       // 重做
// Games (游戏).
inline constexpr int ID_LLK_CIYU = 32969;          // 词语 (词语连连看)
inline constexpr int ID_GAME_HELP = 32970;         // 提示
inline constexpr int ID_LLK_CIYU_2 = 32971;        // 二字
inline constexpr int ID_LLK_CIYU_3 = 32972;        // 三字
inline constexpr int ID_LLK_CIYU_4 = 32973;        // 四字
inline constexpr int ID_CIYU_JIELONG = 32974;      // 开始 (词语接龙)
inline constexpr int ID_HANZI_LLK = 32977;         // 汉字 (汉字拼装)
inline constexpr int ID_COMBINE_SENTENCE = 32978;  // 开始 (句子拼装)
// Exercises (练习, 考试).
inline constexpr int ID_HZEXERCISE_PART = 32950;     // 部件
inline constexpr int ID_HZEXERCISE_BIHUA = 32949;    // 笔画
inline constexpr int ID_HZEXERCISE_HANZI = 32918;    // 整字
inline constexpr int ID_HANZIQST_NEXT = 32919;       // 下一个
inline constexpr int ID_HANZI_REVIEW = 32938;        // 复习
inline constexpr int ID_CIZUMODE_BASIC = 32939;      // 基本
inline constexpr int ID_CIZUMODE_RANDOM = 32940;     // 随机
inline constexpr int ID_BISHUN_CLICK = 32922;        // 点击
inline constexpr int ID_BISHUN_ASR = 32921;          // 语音
inline constexpr int ID_BISHUN_HANDWRITING = 32923;  // 手写
inline constexpr int ID_BISHUN_NUMINPUT = 32899;     // 数字
inline constexpr int ID_SENTENCE_EXERCISE = 32965;   // 句子
inline constexpr int ID_IMPORT_TTS_TEXT = 32872;     // 导入汉字
inline constexpr int ID_EXCERSIZE_WORD = 32881;      // 断句
inline constexpr int ID_SINGLE_WORD = 32847;         // 小图
inline constexpr int ID_MULTI_WORD = 32849;          // 适中
inline constexpr int ID_SENTENCE_PARTEN = 32908;     // 大图
}  // namespace CommandIds

namespace TimerIds {
inline constexpr int LinkCommandPoll = 666;
inline constexpr int StartStage1 = 1001;
inline constexpr int StartStage2 = 1002;
inline constexpr int DisplayTick = 1006;
inline constexpr int ClearSubtitle = 1007;
inline constexpr int HideCaption = 1008;
inline constexpr int DialogueOutputPoll = 4100;
inline constexpr int ExportPage = 5100;
inline constexpr int ExportWatch = 5200;
inline constexpr int AnswerPage = 5300;
inline constexpr int AnswerConvert = 5400;
inline constexpr int ShowChosenWords = 6100;
inline constexpr int RunAnnotation = 6200;
}  // namespace TimerIds

}  // namespace szt
