#include "text/ReadingRules.h"

namespace szt {
namespace {

// Numerals, measures and demonstratives: before a polyphone they make it a measure word or
// a noun (一行字 háng, 这种 zhǒng, 两只 zhī, 万重山 chóng).
#define SZT_COUNTING "一二三四五六七八九十两几百千万半每这那哪某各多"

constexpr ReadingRuleText kRules[] = {
    // 长: long when doubled (长长的), grow, head of
    {"长", "cháng", "", "长"},
    {"长", "zhǎng", "", "大高出得成满胖势辈着"},
    {"长", "zhǎng", "生成增助滋家校班队组部市县省院首师兄学厂局处科船机社村乡族官连营团排司草", ""},
    // 行: row, trade
    {"行", "háng", SZT_COUNTING "银同内外本改商行", ""},
    {"行", "háng", "", "列业家情距当"},
    // 重: again, layer
    {"重", "chóng", "", "新复叠阳逢建播来申返写读做现演温整围组洋峦孙"},
    {"重", "chóng", "重万千双几多层", ""},
    // 种: kind after a measure or a numeral, to plant elsewhere (种树, 他种的花, 种在地里)
    {"种", "zhǒng", SZT_COUNTING "品物人兵火良稻麦树菜瓜优杂", ""},
    // 觉: sleep
    {"觉", "jiào", "睡午一觉懒", ""},
    // 发: hair
    {"发", "fà", "头理白毛黑金短长卷秀华银鬓须落散假削染烫剪束鹤", ""},
    {"发", "fà", "", "型丝髻辫卡夹廊际"},
    // 还: give back, also at the end of a clause, where the adverb cannot stand (一日还)
    {"还", "huán", "", "给钱书债原清手击礼价乡魂俗款账。，！？；、"},
    {"还", "huán", "归偿退送交返生借奉", ""},
    // 为: be, act as
    {"为", "wéi", "成作认以称变改分视化选定列评命名结转身难更较最极尤甚颇誉奉封尊拜", ""},
    {"为", "wéi", "", "止主首伍"},
    // 了: be able to (吃不了)
    {"了", "liǎo", "不", ""},
    // 着: touch, catch (睡着, 找着)
    {"着", "zháo", "睡找猜摸够犯见点烧", ""},
    {"着", "zháo", "", "急火迷凉"},
    // 地: adverbial after a doubled character, the ground elsewhere
    {"地", "de", "", "", true},
    {"地", "dì", "土大天田草空本此各满遍落倒在到外内高山陆平荒盆洼营阵基园工墓", ""},
    {"地", "dì", "", "上下里面方球图区点址带势形位震铁毯板"},
    // 得: obtain
    {"得", "dé", "", "到出知奖分意失罪以益"},
    // 都: capital
    {"都", "dū", "首国古建故帝定迁京成旧", ""},
    {"都", "dū", "", "市城会"},
    // 只: measure word for animals and one of a pair
    {"只", "zhī", SZT_COUNTING, ""},
    // 好: like
    {"好", "hào", "", "奇学客胜强动战玩色"},
    {"好", "hào", "爱喜嗜癖所", ""},
    // 数: count
    {"数", "shǔ", "", "一数星着不得了钱到过清"},
    {"数", "shǔ", "一", ""},
    // 教: teach someone
    {"教", "jiāo", "", "我你他她它书给"},
    // 看: watch over
    {"看", "kān", "", "守护门家管"},
    // 空: free time, empty space
    {"空", "kòng", "有没抽闲填", ""},
    {"空", "kòng", "", "白隙儿闲缺"},
    // 当: treat as, suitable
    {"当", "dàng", "上恰妥适稳相典", ""},
    {"当", "dàng", "", "作成做铺"},
    // 背: carry on the back
    {"背", "bēi", "", "着起上包书"},
    // 倒: fall
    {"倒", "dǎo", "摔跌打颠推绊滑", ""},
    {"倒", "dǎo", "", "下塌闭霉"},
    // 中: hit
    {"中", "zhòng", "打射击猜考命切", ""},
    // 少: young (少小离家)
    {"少", "shào", "", "年女先妇爷小"},
    // 干: do
    {"干", "gàn", "", "活嘛吗什部劲事得"},
    {"干", "gān", "", "净燥旱杯枯果粮草脆"},
    // 调: tune, move
    {"调", "diào", "", "查动换子头"},
    // 便: cheap
    {"便", "pián", "", "宜"},
    // 似: like (像…似的)
    {"似", "shì", "", "的"},
    // 处: deal with
    {"处", "chǔ", "", "理分置罚境事世"},
    // 差: errand
    {"差", "chāi", "出", ""},
    {"差", "chà", "", "不点些劲"},
    // 转: turn towards, turn round (风车慢慢地转)
    {"转", "zhuǎn", "", "过身向告变达换弯头眼"},
    {"转", "zhuàn", "", "动圈悠盘起个"},
    {"转", "zhuàn", "团打旋地着车", ""},
    // 藏: treasure house, Tibet
    {"藏", "zàng", "宝西", ""},
    // 朝: morning
    {"朝", "zhāo", "", "阳霞气夕晖辞"},
    {"朝", "zhāo", "今明一", ""},
    // 乐: music
    {"乐", "yuè", "音器声奏", ""},
    {"乐", "yuè", "", "曲器队谱章"},
    // 弹: bullet
    {"弹", "dàn", "子炮导飞", ""},
    {"弹", "tán", "", "琴奏唱跳"},
    // 薄: thin
    {"薄", "báo", "", "饼片"},
    // 血: blood in speech
    {"血", "xiě", "流出吐", ""},
    // 应: answer
    {"应", "yìng", "答回响反适呼照供对", ""},
    // 正: first month
    {"正", "zhēng", "", "月"},
    // 曾: great-grand
    {"曾", "zēng", "", "祖孙"},
    // 散: scatter
    {"散", "sàn", "", "开步发落布心"},
    {"散", "sàn", "分解飘走", ""},
    // 曲: song
    {"曲", "qǔ", "歌乐作名戏舞", ""},
    {"曲", "qǔ", "", "子调谱"},
    // 扇: fan (noun) and its measure
    {"扇", "shàn", SZT_COUNTING "门窗折团羽", ""},
    // 卷: roll up
    {"卷", "juàn", "试答考画书", ""},
    // 缝: sew (密密缝, 缝补)
    {"缝", "féng", "密", ""},
    {"缝", "féng", "", "补衣好上合了针"},
    // 分: share, in 看在…的分上
    {"分", "fèn", "的", "上内"},
    // 结: bear fruit
    {"结", "jiē", "", "得实果籽"},
    // 降: surrender
    {"降", "xiáng", "投", ""},

    // Particles: their fixed reading where no rule decided.
    {"的", "de", "", ""},
    {"了", "le", "", ""},
    {"着", "zhe", "", ""},
    {"得", "de", "", ""},
    {"地", "de", "", ""},
    {"啊", "a", "", ""},
    {"呢", "ne", "", ""},
    {"吗", "ma", "", ""},
    {"吧", "ba", "", ""},
    {"呀", "ya", "", ""},
    {"啦", "la", "", ""},
    {"哇", "wa", "", ""},
    {"嘛", "ma", "", ""},
    {"么", "me", "", ""},
    {"们", "men", "", ""},
    // Not particles, but read one way when they stand alone, whatever the record lists first.
    {"只", "zhǐ", "", ""},
    {"种", "zhòng", "", ""},
};

#undef SZT_COUNTING

}  // namespace

std::span<const ReadingRuleText> ReadingRuleTable() { return kRules; }

}  // namespace szt
