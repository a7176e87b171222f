/*
 * Checks the command table against itself and against the state rules. It covers the category
 * order and start visibility, that each id keeps one idName, that combo and colour elements match
 * their spec tables, the prompts, the initial values that land in a RibbonModel, and a table of
 * EvaluateState cases. Expectations are UTF-8 literals, or GBK through gbk() where they are
 * compared with ribbon model text.
 */
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "shell/CommandState.h"
#include "shell/RibbonModel.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(CommandTableTest, NineCategoriesAndOnlyThreeVisibleAtStart) {
    std::vector<std::string> names, visible;
    for (const RibbonCategory& c : RibbonCategories()) {
        names.push_back(c.name);
        if (!c.hiddenAtStart) visible.push_back(c.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"目录", "学习", "练习", "考试", "游戏", "语音", "书写", "阅读", "配置"}));
    EXPECT_EQ(visible, (std::vector<std::string>{"目录", "学习", "阅读"}));
}

TEST(CommandTableTest, IdsNamesCombosAndColoursAgree) {
    std::map<int, std::string> nameOfId;
    std::set<int> combos, colors;
    size_t elements = 0;
    for (const RibbonCategory& c : RibbonCategories())
        for (const RibbonPanel& p : c.panels)
            for (const RibbonElement& e : p.elements) {
                ++elements;
                // emplace keeps the first idName seen for an id. A later element with the same id
                // passes only if its idName is identical, which is how shared ids such as 32804
                // get through.
                auto [it, fresh] = nameOfId.emplace(e.id, e.idName);
                EXPECT_TRUE(fresh || it->second == e.idName) << e.id << " is both " << it->second << " and " << e.idName;
                if (e.kind == ElementKind::ComboBox) combos.insert(e.id);
                if (e.kind == ElementKind::ColorButton) colors.insert(e.id);
            }
    // Counts every element, including menu items and repeated ids, so adding or removing any
    // element changes this number.
    EXPECT_EQ(elements, 130u);  // with 变调 beside 忽略
    std::set<int> comboSpecs, colorSpecs;
    for (const ComboSpec& s : ComboSpecs()) comboSpecs.insert(s.id);
    for (const ColorButtonSpec& s : ColorButtonSpecs()) colorSpecs.insert(s.id);
    EXPECT_EQ(combos, comboSpecs);
    EXPECT_EQ(colors, colorSpecs);
    // Shared ids: the worksheet exports also sit in 阅读, 断句 in 目录 and 语音.
    EXPECT_EQ(FindElements(32804).size(), 2u);
    EXPECT_EQ(FindElements(32875).size(), 2u);
}

TEST(CommandTableTest, PromptsAndInitialValues) {
    ASSERT_NE(FindPrompt(32933), nullptr);
    EXPECT_STREQ(FindPrompt(32933)->title, "取词");
    EXPECT_STREQ(FindPrompt(32933)->description, "获取汉字对应的词组");
    EXPECT_STREQ(FindPrompt(32771)->title, "开始");
    EXPECT_STREQ(FindPrompt(32984)->title, "提取词组");
    // 33936 is not a prompt id, so the lookup falls through to nullptr.
    EXPECT_EQ(FindPrompt(32936 + 1000), nullptr);
    EXPECT_EQ(FindPrompt(32862), nullptr) << "ids without a prompt show only their text";

    RibbonModel ribbon;
    ApplyInitialRibbonValues(ribbon);
    // Combo texts are stored as GBK, so the expectation goes through gbk(). 32809's "32" is ASCII
    // and compares as written.
    EXPECT_EQ(ribbon.ComboText(32943), gbk("1个"));
    EXPECT_EQ(ribbon.ComboText(32836), gbk("句末标点"));
    EXPECT_EQ(ribbon.ComboText(32898), gbk("2次"));
    EXPECT_EQ(ribbon.ComboText(32901), gbk("句间不停顿"));
    EXPECT_EQ(ribbon.ComboText(32809), "32");
    EXPECT_EQ(ribbon.Color(32810), (Rgb{255, 255, 255}));
    // 12 count labels plus the trailing empty entry.
    EXPECT_EQ(FindCombo(32945)->items.size(), 13u);
}

TEST(CommandStateTest, RulesAndMissingHandlers) {
    // Only hasHandler, studyMode, paneMode and lastCountCombo are set. The flag, word, recording,
    // subtitle and recognition inputs keep their defaults, which is why those cases expect
    // unchecked or disabled.
    CommandStateInputs in;
    in.hasHandler = true;
    in.studyMode = 31;
    in.paneMode = 0;
    in.lastCountCombo = 3;
    struct Case {
        StateRule rule;
        int value;
        ElementState expected;
    } cases[] = {
        {StateRule::Always, 0, {true, false}},
        {StateRule::CheckedWhenStudyMode, 31, {true, true}},
        {StateRule::CheckedWhenStudyMode, 32, {true, false}},
        {StateRule::CheckedWhenPaneMode, 0, {true, true}},
        {StateRule::CheckedWhenLastCount, 3, {true, true}},
        {StateRule::CheckedWhenLastCount, 2, {true, false}},
        {StateRule::CheckedFlag, 0, {true, false}},
        {StateRule::EnabledWithCurrentWord, 0, {false, false}},
        {StateRule::EnabledWhileRecording, 0, {false, false}},
        {StateRule::EnabledWhileNotRecording, 0, {true, false}},
        {StateRule::EnabledWhileSubtitles, 0, {false, false}},
        {StateRule::CheckedFlagInPaneMode, 4, {false, false}},  // 朗读 outside the voice pane
        {StateRule::CheckedFlagInPaneMode, 0, {true, false}},
        {StateRule::EnabledWhileRecognitionReady, 0, {false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateState(c.rule, c.value, in), c.expected) << static_cast<int>(c.rule) << "/" << c.value;

    // Only enabled is forced off; the study-mode match still sets checked, giving {false, true}.
    in.hasHandler = false;
    EXPECT_EQ(EvaluateState(StateRule::CheckedWhenStudyMode, 31, in), (ElementState{false, true}))
        << "no handler: disabled, whatever the rule";
}

}  // namespace
}  // namespace szt
