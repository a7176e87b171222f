/*
 * Holds the whole ribbon and its side tables as static data, built by anonymous-namespace helpers
 * and exposed through accessors that build each table once on first call and hand out references
 * or pointers into it. Lookups are linear scans by command id or by UTF-8 category name. Ids can
 * repeat across categories, so element lookup collects every match, while combo, colour and prompt
 * lookups return the first. ApplyInitialRibbonValues is the one step that writes into a
 * RibbonModel, and it converts combo texts to GBK on the way.
 */
#include "shell/CommandTable.h"

#include "shell/RibbonModel.h"
#include "text/Encoding.h"

namespace szt {
namespace {

using K = ElementKind;
using R = StateRule;

// Brace-initialises RibbonElement in its member order: label, kind, idName, id, rule, ruleValue,
// inMenu. Both label and idName are const char*, so swapping those two fields in the struct would
// silently exchange them here. A plain button sits on the panel itself, so inMenu is false.
RibbonElement Button(const char* label, const char* idName, int id, R rule = R::Always, int value = 0) {
    return {label, K::Button, idName, id, rule, value, false};
}
// Also an ElementKind::Button, told apart only by inMenu. It joins the drop-down of the button
// before it in the panel, so moving a MenuItem within the element list moves it into another
// button's menu. For example, the rate items in 阅读 follow 语音速度, and the 复读 items follow 开始复读.
RibbonElement MenuItem(const char* label, const char* idName, int id, R rule = R::Always, int value = 0) {
    return {label, K::Button, idName, id, rule, value, true};
}
// Each combo element takes its items and initial text from BuildCombos by the same id. The test
// checks that the set of ComboBox ids here equals the set of ComboSpec ids.
RibbonElement Combo(const char* label, const char* idName, int id, R rule = R::Always, int value = 0) {
    return {label, K::ComboBox, idName, id, rule, value, false};
}
// Colour buttons take no rule value, so ruleValue is 0; their starting colour comes from
// ColorButtonSpecs by id.
RibbonElement Color(const char* label, const char* idName, int id, R rule = R::Always) {
    return {label, K::ColorButton, idName, id, rule, 0, false};
}

// Rules that another module owns ("its handler decides") show the check flag its handler
// keeps in the ribbon model.
constexpr R Owned = R::CheckedFlag;

// Builds the nine categories in tab order, each with its hiddenAtStart flag and its panels in
// display order. Only 目录, 学习 and 阅读 pass false, so only they show at start. Rule values are
// compared with CommandStateInputs by equality. The 练习 buttons carry study modes 31 to 34. The 游戏
// buttons carry 51 to 54, and 2 to 4 for word length. The 获取词组 combos carry 2, 3 and 4 against the
// last count combo.
std::vector<RibbonCategory> BuildCategories() {
    // Some ids appear twice with different labels and one idName: 32875 is 文本换行 in 目录 and 断句 in
    // 语音, and 32804 and 32805 sit in both 书写 and 阅读. Elements marked Owned use CheckedFlag under
    // another name, so they evaluate exactly like the CheckedFlag ones.
    return {
        {"目录", false,
         {{"导入文本", {Button("导入", "ID_HZLIIST_PASTEHZ", 32936)}},
          {"导出文本", {Button("导出", "ID_HZLIIST_COPYHZ", 32931)}},
          {"收藏文本", {Button("保存", "ID_HZLIST_SAVEHZ", 32928)}},
          {"文本断句", {Combo("", "ID_LYRICS_FONTSIZE", 32836), Button("文本换行", "ID_REALSCENE_AUDIO", 32875)}},
          {"提取汉字和词组", {Button("汉字", "ID_GETHZ_FROMTXT", 32937), Button("词组", "ID_GETCZ_FROMTXT", 32984)}},
          {"获取词组",
           {Combo("二字", "ID_KUOCI_1", 32943, R::CheckedWhenLastCount, 2),
            Combo("三字", "ID_KUOCI_2", 32944, R::CheckedWhenLastCount, 3),
            Combo("四字", "ID_KUOCI_3", 32945, R::CheckedWhenLastCount, 4), Button("取词", "ID_CIZU_DONE", 32933)}},
          {"乱序", {Button("乱序", "ID_CIZU_LUANXU", 32946)}}}},
        {"学习", false,
         {{"当前列表", {Button("汉字列表", "ID_UNKOWNWORD", 32860)}},
          {"播放控制",
           {Button("自动播放", "ID_WORD_AUTOPLAY", 32857, R::CheckedFlag), Combo("", "ID_WOED_READTIMES", 32898)}},
          {"汉字书法练习",
           {Button("笔画图", "ID_USE_HANZI_BIHUA", 32979, R::CheckedFlag), Button("描红", "ID_HANZI_MIAOHONG", 32941),
            Button("字帖", "ID_HANZI_CIZI_TIE", 32916), Button("描红字帖", "ID_HANZI_ZTMH", 32942),
            Button("强化字帖", "ID_NAME_ZITIE", 32980), Button("句子字帖", "ID_SENTENCE_ZITIE", 32981)}}}},
        {"练习", true,
         {{"汉字练习",
           {Button("部件", "ID_HZEXERCISE_PART", 32950, R::CheckedWhenStudyMode, 31),
            Button("笔画", "ID_HZEXERCISE_BIHUA", 32949, R::CheckedWhenStudyMode, 32),
            Button("整字", "ID_HZEXERCISE_HANZI", 32918, R::CheckedWhenStudyMode, 33)}},
          {"短语句子", {Button("句子", "ID_SENTENCE_EXERCISE", 32965, R::CheckedWhenStudyMode, 34)}},
          {"下一个", {Button("下一个", "ID_HANZIQST_NEXT", 32919)}},
          {"演示", {Button("演示", "ID_SHOW_HANZI_STROKE", 32920)}},
          {"词组模式", {Button("基本", "ID_CIZUMODE_BASIC", 32939, Owned), Button("随机", "ID_CIZUMODE_RANDOM", 32940, Owned)}},
          {"手写输入",
           {Button("点击", "ID_BISHUN_CLICK", 32922, Owned), Button("语音答题(试用)", "ID_BISHUN_ASR", 32921, Owned),
            Button("手写", "ID_BISHUN_HANDWRITING", 32923), Button("数字", "ID_BISHUN_NUMINPUT", 32899, Owned)}},
          {"词语练习", {Button("复习", "ID_HANZI_REVIEW", 32938)}},
          {"生词库",
           {Button("保存", "ID_JUDGEUNKOWN", 32859, R::EnabledWithCurrentWord),
            Button("删除", "ID_JUDGEKOWN", 32858, R::EnabledWithCurrentWord)}}}},
        {"考试", true,
         {{"试题类型", {Button("综合", "ID_ALL_TEST", 32958)}},
          {"交卷", {Button("交卷", "ID_TEST_SUBMIT", 32967, R::EnabledWhileTestOpen)}},
          {"错题重做", {Button("重做", "ID_RETEST", 32968, R::EnabledWhileTestSubmitted)}},
          {"汉字笔顺图",
           {Button("导入汉字", "ID_IMPORT_TTS_TEXT", 32872, R::CheckedWhenPaneMode, 7),
            Button("断句", "ID_EXCERSIZE_WORD", 32881)}},
          {"字体大小",
           {Button("小图", "ID_SINGLE_WORD", 32847, R::CheckedFlag), Button("适中", "ID_MULTI_WORD", 32849, R::CheckedFlag),
            Button("大图", "ID_SENTENCE_PARTEN", 32908, R::CheckedFlag)}}}},
        {"游戏", true,
         {{"汉字拼装", {Button("汉字", "ID_HANZI_LLK", 32977, R::CheckedWhenStudyMode, 52)}},
          {"词语连连看",
           {Button("二字", "ID_LLK_CIYU_2", 32971, R::CheckedWhenWordLength, 2),
            Button("三字", "ID_LLK_CIYU_3", 32972, R::CheckedWhenWordLength, 3),
            Button("四字", "ID_LLK_CIYU_4", 32973, R::CheckedWhenWordLength, 4),
            Button("词语", "ID_LLK_CIYU", 32969, R::CheckedWhenStudyMode, 51)}},
          {"词语接龙", {Button("开始", "ID_CIYU_JIELONG", 32974, R::CheckedWhenStudyMode, 53)}},
          {"句子拼装", {Button("开始", "ID_COMBINE_SENTENCE", 32978, R::CheckedWhenStudyMode, 54)}},
          {"帮助", {Button("提示", "ID_GAME_HELP", 32970)}}}},
        {"语音", true,
         {{"导入文档", {Button("剪贴板", "ID_BEGIN_REALSCENE_TALK", 32873, R::EnabledWhileRecognitionReady)}},
          {"断句", {Button("断句", "ID_REALSCENE_AUDIO", 32875)}},
          {"乱序", {Button("乱序", "ID_VOICE_TEXT_RANDOM", 32951)}},
          {"播放次数和间隔",
           {Combo("次数", "ID_VOICE_TEXT_PLAYTIMES", 32954), Combo("间隔", "ID_VOICE_TEXT_INTERNAL", 32953),
            Button("智能间隔", "ID_AUTO_INTERVAL", 32959, R::CheckedFlag),
            MenuItem("快", "ID_LSN_INTERVAL1", 32960, R::CheckedFlag),
            MenuItem("普通", "ID_LSN_INTERVAL2", 32961, R::CheckedFlag),
            MenuItem("慢1", "ID_LSN_INTERVAL3", 32962, R::CheckedFlag),
            MenuItem("慢2", "ID_LSN_INTERVAL4", 32963, R::CheckedFlag),
            MenuItem("慢3", "ID_LSN_INTERVAL5", 32964, R::CheckedFlag), Button("朗读", "ID_TTS", 32774, R::CheckedFlagInPaneMode, 4),
            Button("暂停", "ID_PAUSE_LISTENING", 32957, R::CheckedFlag)}},
          {"英语对话", {Button("开始对话", "ID_BEGIN_DIALOGUE", 32996, R::CheckedFlag)}}}},
        {"书写", true,
         {{"导入文本", {Button("剪贴板", "ID_PINYIN_TRAINING", 32780)}},
          {"合并成行", {Button("合并", "ID_FILL_HANZI_PART", 32955)}},
          {"汉字注音", {Button("注音", "ID_GETPINYIN_FROMHANZI", 32792)}},
          {"多音字",
           {Button("忽略", "ID_PASS_DUOYINZI", 32982, R::CheckedFlag),
            Button("变调", "ID_TONE_CHANGE", 33010, R::CheckedFlag)}},
          {"选择填空内容",
           {Button("词组短语", "ID_TEXT_CIYU", 32948), Button("大纲汉字", "ID_HANZI_OUTLINE", 32983),
            Button("标记", "ID_HZLIIST_UNKOWN", 32924)}},
          {"导出练习文档",
           {Button("汉字", "ID_PYHZ_MODE", 32804), Button("拼音", "ID_PINYIN_MODE", 32805),
            Button("填空", "ID_FILL_TEXT_CIYU", 32956), Button("描红", "ID_TEXT_MIAOHONG", 32871)}}}},
        {"阅读", false,
         {{"用户目录",
           {Button("文件夹", "ID_USER_RESFOLDER", 32877),
            Button("播放列表", "ID_USER_PLAYLIST", 32808, R::CheckedWhenStudyMode, 12)}},
          {"播放控制",
           {Button("播放", "ID_PLAY_PAUSE", 32913, Owned), Button("语音速度", "ID_MEDIA_RATE", 32814),
            MenuItem("快速播放3", "ID_RATE_FAST3", 32817, R::CheckedFlag),
            MenuItem("快速播放2", "ID_RATE_FAST2", 32818, R::CheckedFlag),
            MenuItem("快速播放1", "ID_RATE_FAST1", 32819, R::CheckedFlag),
            MenuItem("正常速度", "ID_MEDIA_NORMAL", 32820, R::CheckedFlag),
            MenuItem("慢速播放1", "ID_RATE_SLOW1", 32821, R::CheckedFlag),
            MenuItem("慢速播放2", "ID_RATE_SLOW2", 32822, R::CheckedFlag),
            MenuItem("慢速播放3", "ID_RATE_SLOW3", 32823, R::CheckedFlag),
            Button("启用点读", "ID_CLICKMODE", 32815, Owned),
            MenuItem("点读后暂停", "ID_CLICKMODE_PAUSE", 32830, Owned),
            MenuItem("点读后继续播放", "ID_CLICKMODE_CONTINUE", 32831, Owned),
            Button("开始复读", "ID_BEGIN_REPEAT", 32816, Owned), MenuItem("复读3次", "ID_REPEAT1", 32824),
            MenuItem("复读6次", "ID_REPEAT2", 32825), MenuItem("复读10次", "ID_REPEAT3", 32826),
            MenuItem("复读20次", "ID_REPEAT4", 32827), MenuItem("复读50次", "ID_REPEAT5", 32828),
            MenuItem("复读100次", "ID_REPEAT6", 32829), Button("跳过空白", "ID_JUMP_BLANK", 32900, Owned),
            Combo("", "ID_SENTENCE_INTERVAL", 32901)}},
          {"文本显示",
           {Button("主页", "ID_SHOW_MAINPAGE", 32911, R::CheckedWhenPaneMode, 0),
            Button("中英对照", "ID_PYHZ_MODE", 32804), Button("英语模式", "ID_PINYIN_MODE", 32805),
            Button("中文模式", "ID_HANZI_MODE", 32806, Owned)}},
          {"段落控制",
           {Button("增加边距", "ID_INCRESE_INDENT", 32784, Owned), Button("减小边距", "ID_DECRESE_INDENT", 32783, Owned),
            Button("文本居中", "ID_TEXT_CENTER", 32813, Owned)}},
          {"字体与颜色",
           {Button("默认值", "ID_UI_DEFAULT", 32812), Combo("", "ID_FONT_FONTSIZE", 32809),
            Color("字体颜色", "ID_FONT_COLOR", 32810), Color("背景颜色", "ID_BACK_COLOR", 32811)}},
          {"桌面字幕",
           {Button("默认值", "ID_LYLIC_DEFAULT", 32902), Button("桌面字幕", "ID_LYRICS", 32832, R::CheckedFlag),
            MenuItem("中英双语", "ID_LYRICS_ENGCHN", 32833, Owned), MenuItem("英文字幕", "ID_LYRICS_ENG", 32834, Owned),
            MenuItem("中文字幕", "ID_LYRICS_CHN", 32835, Owned),
            Color("字幕颜色", "ID_LYRICS_FONTCOLOR", 32837, R::EnabledWhileSubtitles)}},
          {"录音",
           {Button("录音", "ID_BEGIN_RECORD", 32771, R::EnabledWhileNotRecording),
            Button("停止", "ID_STOP_RECORD", 32772, R::EnabledWhileRecording),
            Button("播放", "ID_RECORD_REPLAY", 32904, R::EnabledWhileNotRecording),
            Button("导出", "ID_RECORD_EXPORT", 32905, R::EnabledWhileNotRecording)}},
          {"口语练习",
           {Button("口算", "ID_ARITHMETIC_DRILL", 32997, R::CheckedFlag), Combo("最大和", "ID_ARITHMETIC_MAXIMUM", 32998),
            Button("跟读", "ID_REPEAT_DRILL", 32999, R::CheckedFlag),
            Button("接句", "ID_DIALOGUE_LINE_DRILL", 33000, R::CheckedFlag)}},
          {"工具条", {Button("显示", "ID_SHOW_TOOLBAR", 32876, R::CheckedFlag)}},
          {"汉字注音", {Button("汉字注音", "ID_CREATE_SCRIPT", 32910, R::CheckedWhenStudyMode, 51)}}}},
        {"配置", true,
         {{"软件更新", {Button("更新软件", "ID_UPDATE_SOFT", 32867)}},
          {"帮助", {Button("查看", "ID_SHOW_HELP", 32861)}}}},
    };
}

// Pairs each combo id with its drop-down items, in display order, and with the initial text that
// ApplyInitialRibbonValues writes. Each initial text is one of its items; for example, 32898
// starts at 2次, the second of nine. Most lists end with an empty entry, and that entry still
// counts toward items.size().
std::vector<ComboSpec> BuildCombos() {
    // One list shared by the three 获取词组 combos. Each ComboSpec stores its own copy of the vector,
    // so all three hold the same literal pointers: 12 labels plus the trailing empty entry, which
    // makes 13 items, as the test checks.
    std::vector<const char*> counts = {"0个", "1个", "2个", "3个", "4个", "5个", "6个",
                                       "8个", "10个", "20个", "100个", "1000个", ""};
    return {
        {32836, {"句末标点", "空格", " ", ""}, "句末标点"},
        {32943, counts, "1个"},
        {32944, counts, "1个"},
        {32945, counts, "1个"},
        {32898, {"1次", "2次", "3次", "5次", "8次", "10次", "20次", "100次", ""}, "2次"},
        {32954, {"1次", "2次", "3次", "5次", "10次", "20次", "100次", "200次", ""}, "3次"},
        {32953, {"1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "50秒", "500秒", ""}, "3秒"},
        {32901,
         {"句间不停顿", "停顿1倍对白时长", "停顿2倍对白时长", "停顿3倍对白时长", "停顿3秒", "停顿6秒", "停顿9秒",
          "停顿1倍对白时长+3秒", "停顿1倍对白时长+6秒"},
         "句间不停顿"},
        {32809, {"16", "20", "24", "28", "32", "36", "40", "46", "50", "60", "70", "80", ""}, "32"},
        {32998, {"10", "20", "50", "100", ""}, "10"},
    };
}

// Tooltip texts keyed by command id, stored as {id, description, title}, the reverse of how a
// tooltip shows them. Entries may name ids that no ribbon element uses, such as 32776.
const std::vector<CommandPrompt> kPrompts = {
    {32771, "开始录音", "开始"},
    {32772, "停止录音", "停止"},
    {32774, "是否将系统消息转化成语音并播放。", "语音提醒"},
    {32776, "是否将系统消息转化成语音并播放", "学习汉字"},
    {32777, "是否将系统消息转化成语音并播放", "语音提醒"},
    {32778, "是否需要语音提示信息服务", "语音提醒"},
    {32780, "从剪贴板导入文本", "导入文本"},
    {32783, "减少文本的页边距", "减少页边距"},
    {32784, "增加文本的页边距", "增加页边距"},
    {32792, "根据汉字提取对应的拼音", "汉字注音"},
    {32793, "显示软件系统的目录", "系统目录"},
    {32796, "从生词库中随机抽出20个单词", "随机分组"},
    {32804, "导出看拼音写汉字练习文档", "汉字"},
    {32805, "导出看汉字写拼音练习文档", "拼音"},
    {32806, "根据拼音，写出对应的汉字", "汉字默写"},
    {32808, "显示用户课件目录", "播放列表"},
    {32810, "设置文本字体颜色", "字体颜色"},
    {32811, "设置文本背景颜色", "背景颜色"},
    {32812, "恢复到字体大小颜色的默认值", "默认值"},
    {32813, "文本中间对齐", "文本居中"},
    {32814, "调节媒体的语音速度", "语音速度"},
    {32815, "启用点读功能", "启用点读"},
    {32816, "开始复读选择的句子或段落", "复读"},
    {32832, "启用或者关闭桌面字幕", "桌面字幕"},
    {32836, "设置桌面字幕字体大小", "字体大小"},
    {32837, "设置桌面字幕字体颜色", "字体颜色"},
    {32847, "动画图片偏小", "小图"},
    {32849, "动画图片大小适中", "普通"},
    {32851, "当前单元的单词列表", "单词"},
    {32853, "当前单元的词组等等", "短句"},
    {32857, "自动播放汉字及词组", "自动播放"},
    {32858, "掌握的知识点从知识点库删除", "删除"},
    {32860, "查看我保存的生字", "生字库"},
    {32861, "查看帮助文件", "Help"},
    {32867, "更新软件", "Update"},
    {32871, "导出汉字描红练习文档", "描红"},
    {32872, "批量导入汉字，最多30个。", "导入汉字"},
    {32873, "导入文本到朗读区", "导入文本"},
    {32875, "根据指定符号，将文本分割成行。", "换行"},
    {32876, "是否显示上端工具条", "工具条"},
    {32877, "打开用户课件所在的文件夹", "文件夹"},
    {32878, "使用中文语音辅助", "中文语音"},
    {32879, "自动播放知识点对应的例句", "自动播放"},
    {32880, "使用中文语音辅助", "中文语音"},
    {32881, "批量生成笔顺图", "生成"},
    {32882, "开始句子朗读练习", "句子朗读"},
    {32883, "根据中文意思说出对应的英语单词", "单词"},
    {32885, "下一个英语英语单词", "下一个"},
    {32886, "上一个英语英语单词", "上一个"},
    {32887, "开始单词听写练习", "单词听写"},
    {32888, "开始句子听写练习", "句子听写"},
    {32889, "听中文语音后，写出英文句子", "中文语音"},
    {32890, "听英文语音后，写出英语句子", "英文语音"},
    {32891, "听中英文语音后，写出英语句子", "中英语音"},
    {32894, "听中文语音后，说出对应的英语句子", "中译英"},
    {32895, "听英语语音后，说出对应额中文句子", "英译中"},
    {32896, "开始单词听译练习", "单词听译"},
    {32897, "开始句子听译练习", "句子听译"},
    {32898, "最多显示汉字对应词汇的个数", "词汇个数"},
    {32900, "跳过音频没有文本的部分", "跳过空白"},
    {32901, "设置每句停顿的时间", "句间间隔"},
    {32902, "恢复到桌面字幕的默认值", "默认值"},
    {32903, "暂停听写练习", "暂停"},
    {32904, "播放录音", "播放"},
    {32905, "导出录制的音频", "导出"},
    {32906, "朗读角色A的台词", "角色A"},
    {32907, "朗读角色B的台词", "角色B"},
    {32908, "动画图片偏大", "大图"},
    {32909, "查看当前单元的句型等等", "句型"},
    {32910, "制作用户自己的课件", "制作课件"},
    {32911, "显示文本主页", "主页"},
    {32912, "结束听写练习", "结束"},
    {32913, "在播放与暂停之间切换", "播放"},
    {32921, "说出笔画的名称作答（试用：中文语音识别还不准确）", "语音答题"},
    {32924, "在文档中标记出汉字填空内容", "标记"},
    {32928, "将当前窗口文本保存到用户资料库", "保存"},
    {32931, "将文本导出到剪贴板", "导出文本"},
    {32933, "获取汉字对应的词组", "取词"},
    {32936, "从剪贴板导入文本", "导入文本"},
    {32937, "从当前窗口文本中提取汉字", "提取汉字"},
    {32946, "将词组进行乱序排列", "乱序"},
    {32948, "将文本中的词组短语作为填空内容", "词组短语"},
    {32955, "将词组合并成行", "合并"},
    {32956, "导出课文内容填空练习文档", "填空"},
    {32982, "汉字有多个拼音时，默认取第一个拼音", "忽略多音字"},
    {32983, "将大纲汉字作为填空内容", "大纲汉字"},
    {32984, "从当前窗口文本中提取词组", "提取词组"},
    {32996, "与程序进行英语对话：程序先说一句，再听您的回答", "开始对话"},
    {32997, "口算练习：说出算式的得数（试用：中文语音识别还不准确）", "口算"},
    {32998, "口算题的得数都小于这个数", "最大和"},
    {32999, "跟读练习：说出屏幕上显示的句子，句子取自阅读视图（试用）", "跟读"},
    {33000, "接句练习：说出阅读视图中对话的一句，程序接着说下一句（试用）", "接句"},
};

}  // namespace

// Built on first call from BuildCategories and never changed afterwards, so the pointers that
// FindCategory and FindElements return stay valid for the rest of the program.
const std::vector<RibbonCategory>& RibbonCategories() {
    static const std::vector<RibbonCategory> categories = BuildCategories();
    return categories;
}

// Compares the UTF-8 name with each category's literal name as a whole string, in ribbon order. A
// GBK-encoded or partial name matches nothing and yields nullptr.
const RibbonCategory* FindCategory(std::string_view utf8Name) {
    for (const RibbonCategory& c : RibbonCategories())
        if (utf8Name == c.name) return &c;
    return nullptr;
}

// Walks every category, panel and element in ribbon order and keeps each match. An id used in two
// categories gives two pointers: for example, 32875 gives 目录's 文本换行, then 语音's 断句. An unknown id
// gives an empty vector.
std::vector<const RibbonElement*> FindElements(int id) {
    std::vector<const RibbonElement*> found;
    for (const RibbonCategory& c : RibbonCategories())
        for (const RibbonPanel& p : c.panels)
            for (const RibbonElement& e : p.elements)
                if (e.id == id) found.push_back(&e);
    return found;
}

// Uses the same build-once pattern as RibbonCategories. FindCombo below returns the first spec
// with the id, or nullptr for an id that is not a combo.
const std::vector<ComboSpec>& ComboSpecs() {
    static const std::vector<ComboSpec> combos = BuildCombos();
    return combos;
}

const ComboSpec* FindCombo(int id) {
    for (const ComboSpec& c : ComboSpecs())
        if (c.id == id) return &c;
    return nullptr;
}

const std::vector<ColorButtonSpec>& ColorButtonSpecs() {
    // Starting colours as Rgb triples: 32810 (字体颜色) starts at 255, 255, 255, while 32811 and 32837
    // start at 0, 0, 0. These ids must match the ColorButton elements of the table, and the test
    // compares the two sets.
    static const std::vector<ColorButtonSpec> buttons = {
        {32810, {255, 255, 255}}, {32811, {0, 0, 0}}, {32837, {0, 0, 0}}};
    return buttons;
}

// Linear scan that returns nullptr unless the id is one of the three colour buttons.
const ColorButtonSpec* FindColorButton(int id) {
    for (const ColorButtonSpec& c : ColorButtonSpecs())
        if (c.id == id) return &c;
    return nullptr;
}

// Scans kPrompts in order and returns the first entry with this id. The pointer refers into
// kPrompts, which lives for the whole program.
const CommandPrompt* FindPrompt(int id) {
    for (const CommandPrompt& p : kPrompts)
        if (p.id == id) return &p;
    return nullptr;
}

// Plain {label, id} pairs built once. The '&' in a label marks the letter that serves as the
// item's access key.
const std::vector<MenuCommand>& ApplicationMenu() {
    static const std::vector<MenuCommand> menu = {{"关于识字帖(&A)...", 57664}, {"退出(&X)", 57665}};
    return menu;
}

// The six look ids run consecutively from 215 to 220, in menu order.
const std::vector<MenuCommand>& LookMenu() {
    static const std::vector<MenuCommand> looks = {
        {"Office 2007 (蓝色样式)(&B)", 215}, {"Office 2007 (黑色样式)(&L)", 216},
        {"Office 2007 (银色样式)(&S)", 217}, {"Office 2007 (水绿色样式)(&A)", 218}, {"Windows 7(&D)", 219},
        {"跟随系统(&Y)", 220}};
    return looks;
}

const std::vector<MenuCommand>& QuickAccessCommands() {
    static const std::vector<MenuCommand> quick = {
        {"打印预览", 57609}, {"打印", 57607}, {"快速打印", 57608}, {"打印设置", 57606}};
    return quick;
}

// Several keys map to one id: Ctrl+Z and Alt+Backspace share 57643, and Ctrl+C and Ctrl+Ins share
// 57634. Code that looks up keys by id must therefore expect more than one.
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> keys = {
        {"Ctrl+N", 57600},       {"Ctrl+O", 57601},      {"Ctrl+S", 57603},        {"Ctrl+P", 57607},
        {"Ctrl+Z", 57643},       {"Alt+Backspace", 57643}, {"Ctrl+X", 57635},      {"Shift+Del", 57635},
        {"Ctrl+C", 57634},       {"Ctrl+Ins", 57634},    {"Ctrl+V", 57637},        {"Shift+Ins", 57637},
        {"Ctrl+A", 57642},       {"Ctrl+F", 57636},      {"F3", 57640},            {"Ctrl+H", 57641},
        {"Alt+Return", 57860},   {"F6", 57680},          {"Shift+F6", 57681},      {"Esc", 32768}};
    return keys;
}

// Writes each combo's initial text, converted from UTF-8 to GBK, and each colour button's starting
// colour into the model. Plain-ASCII texts such as the font size "32" come out byte-for-byte
// unchanged.
void ApplyInitialRibbonValues(RibbonModel& ribbon) {
    for (const ComboSpec& c : ComboSpecs()) ribbon.SetComboText(c.id, Utf8ToGbk(c.initial));
    for (const ColorButtonSpec& c : ColorButtonSpecs()) ribbon.SetColor(c.id, c.initial);
}

}  // namespace szt
