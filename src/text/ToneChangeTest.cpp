#include "text/ToneChange.h"

#include <gtest/gtest.h>

#include "testing/GbkLiteral.h"
#include "text/Annotation.h"

namespace szt {
namespace {

class ToneChangeTest : public ::testing::Test {
protected:
    ToneChangeTest() {
        for (auto [c, r] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"一", "yī"}, {"不", "bù"}, {"个", "gè ge"}, {"起", "qǐ"}, {"是", "shì"}, {"要", "yào"},
                 {"好", "hǎo hào"}, {"样", "yàng"}, {"第", "dì"}, {"月", "yuè"}, {"十", "shí"}, {"二", "èr"},
                 {"三", "sān"}, {"九", "jiǔ"}, {"八", "bā"}, {"统", "tǒng"}, {"唯", "wéi"}, {"的", "de dí dì"},
                 {"看", "kàn kān"}, {"百", "bǎi"}, {"万", "wàn"}, {"下", "xià"}, {"同", "tóng"}, {"点", "diǎn"},
                 {"五", "wǔ"}, {"天", "tiān"}, {"年", "nián"}, {"级", "jí"}, {"楼", "lóu"}, {"分", "fēn fèn"},
                 {"之", "zhī"}, {"我", "wǒ"}}) {
            info.push_back(gbk(c));
            info.push_back(gbk(r));
            for (int i = 0; i < 4; ++i) info.emplace_back();
        }
    }

    /// The lesson's readings as a sheet prints them: the first of several, then the changes.
    std::string Printed(const char* lesson) {
        const PinyinSources sources{info, words, pinyins, marks};
        std::vector<std::string> readings;
        auto items = *SplitItems(gbk(lesson), sources, &readings);
        auto p = PinyinOfItems(items, sources, nullptr, &readings);
        for (auto& r : p) r = r.substr(0, r.find('*'));
        ApplyToneChanges(items, p, sources);
        std::string out;
        for (const auto& r : p) out += (out.empty() ? "" : " ") + GbkToUtf8(r);
        return out;
    }

    std::vector<std::string> info;
    std::vector<std::string> words = {gbk("一个"), gbk("一样"), gbk("统一"), gbk("唯一"), gbk("同一"), gbk("百分")};
    std::vector<std::string> pinyins = {gbk("yī gè"),   gbk("yī yàng"), gbk("tǒng yī"),
                                        gbk("wéi yī"), gbk("tóng yī"), gbk("bǎi fēn")};
    std::vector<std::string> marks = {gbk("，"), gbk("。")};
};

// One row per rule of the tone changes, the borderline ones included.
TEST_F(ToneChangeTest, YiAndBuChangeTheirTonesInRunningText) {
    struct Case {
        const char* lesson;
        const char* printed;
    } cases[] = {
        {"一个", "yí gè"},             // 一 before a fourth tone
        {"一下", "yí xià"},
        {"一起", "yì qǐ"},             // …before the other tones
        {"一天", "yì tiān"},
        {"一年", "yì nián"},
        {"不是", "bú shì"},            // 不 before a fourth tone
        {"不要", "bú yào"},
        {"不好", "bù hǎo"},            // …keeps bù before the others
        {"不一样", "bù yí yàng"},      // the next tone is the dictionary's, before its own change
        {"一百", "yì bǎi"},            // a number's 一 before 百 千 万 changes too
        {"一万", "yí wàn"},
        {"第一", "dì yī"},             // ordinals and numbers keep yī
        {"一月", "yī yuè"},
        {"一楼", "yī lóu"},
        {"一年级", "yī nián jí"},
        {"十一", "shí yī"},
        {"一二三", "yī èr sān"},
        {"一九九八", "yī jiǔ jiǔ bā"},
        {"1998年", "yī jiǔ jiǔ bā nián"},  // a year read digit by digit
        {"1.5", "yī diǎn wǔ"},
        {"3.1", "sān diǎn yī"},
        {"1%", "bǎi fēn zhī yī"},
        {"统一", "tǒng yī"},           // the end of a word
        {"唯一的", "wéi yī de"},
        {"同一个", "tóng yí gè"},      // …unless 一 also starts a word
        {"一", "yī"},                  // alone
        {"我一。", "wǒ yī 。"},
        {"一 个", "yī & gè"},
        {"看一看", "kàn yi kàn"},      // between a doubled word: neutral
        {"好不好", "hǎo bu hǎo"},
    };
    for (const auto& c : cases) EXPECT_EQ(Printed(c.lesson), c.printed) << c.lesson;
}

TEST_F(ToneChangeTest, OnlyTheDictionaryReadingsChange) {
    const PinyinSources sources{info, words, pinyins, marks};
    const std::vector<std::string> items = {gbk("一"), gbk("个"), gbk("不"), gbk("是"), gbk("一"), gbk("个")};
    // A neutral 个 counts as its record's first reading gè; a 一 the teacher set to yì stays.
    std::vector<std::string> p = {gbk("yī"), "ge", gbk("bù*fǒu"), gbk("shì"), gbk("yì"), gbk("gè")};
    ApplyToneChanges(items, p, sources);
    EXPECT_EQ(p, (std::vector<std::string>{gbk("yí"), "ge", gbk("bú"), gbk("shì"), gbk("yì"), gbk("gè")}));
    EXPECT_EQ(ToneOf(gbk("lǜ")), 4);
    EXPECT_EQ(ToneOf("le"), 0);
}

}  // namespace
}  // namespace szt
