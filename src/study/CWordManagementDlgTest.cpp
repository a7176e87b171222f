#include "study/CWordManagementDlg.h"
#include "study/StudyModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

namespace T = WordManagementTimers;
namespace C = LearningCommandIds;

/// One colour request of a movie host: which call, the clip address and the colour.
struct ColorCall {
    std::string name, address;
    int r = 0, g = 0, b = 0, a = 0;
};

std::vector<ColorCall> ColorCalls(const std::vector<std::string>& calls) {
    static const std::regex request(
        R"re(<invoke name="(\w+)" returntype="xml"><arguments><string>(\d+)</string><string>(\d+)</string>)re"
        R"re(<string>(\d+)</string><string>(\d+)</string><string>(\d+)</string></arguments></invoke>)re");
    std::vector<ColorCall> out;
    for (const std::string& c : calls) {
        std::smatch m;
        if (std::regex_match(c, m, request))
            out.push_back({m[1], m[2], std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])});
    }
    return out;
}

/// The movie as a story: "load X", "grey" (a grey reset), "clear" (a clear reset), and
/// "Sadr r,g,b" for every other segment colour ("G" for a gap), grey and clear runs folded.
std::vector<std::string> Story(const std::vector<std::string>& calls) {
    std::vector<std::string> story;
    auto colors = ColorCalls(calls);
    size_t ci = 0;
    for (const std::string& c : calls) {
        if (c.rfind("load ", 0) == 0) {
            story.push_back(c.substr(c.rfind('/') + 1));
            continue;
        }
        if (ci >= colors.size()) continue;
        const ColorCall& k = colors[ci++];
        const bool grey = k.r == 160 && k.g == 160 && k.b == 160;
        const bool clear = k.a == 0 && k.address != "1001";
        if (grey || clear) {
            const char* word = grey ? "grey" : "clear";
            if (k.address == "000" && k.name == "SetMovieColor") story.push_back(word);
            continue;
        }
        story.push_back((k.name == "SetGapColor" ? "G" : "S") + k.address + " " + std::to_string(k.r) + "," +
                        std::to_string(k.g) + "," + std::to_string(k.b));
    }
    return story;
}

class WordManagementTest : public ::testing::Test {
protected:
    WordManagementTest() {
        f.WriteCharInfo({{"林", "lín", "木", "8", "", ""}, {"口", "kǒu", "口", "3", "", ""}});
        // Short stroke lists keep the passes short: 林 is drawn as 2 strokes, 口 as 1.
        f.WriteLines("AppData/Common/HanZiBiHuaName.data", {"林", "横  竖", "口", "竖"});
        f.WriteLines("AppData/Common/HanZiForm.data", {"林", "木,木", "[1][2]"});
        app.LoadReferenceLists();
        pane = &RegisterStudyModule(frame);
        app.CurrentCharList = {gbk("林"), gbk(" 口 ")};
    }

    /// Runs the clock in 10 ms steps, collecting every status text shown.
    void Run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            platform.timers.Advance(10);
            if (auto s = app.Notices().TakeStatusText()) statuses.push_back(*s);
        }
    }

    FixtureFolder f;
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    CWordManagementDlg* pane = nullptr;
    std::vector<std::string> statuses;
};

TEST_F(WordManagementTest, TheListOpensOnTheFirstCharactersCard) {
    frame.OnCommand(C::ID_UNKOWNWORD);
    EXPECT_EQ(app.PaneMode, 3);
    EXPECT_EQ(app.StudyMode, 21);
    ASSERT_EQ(platform.learningList.RowCount(), 2u);
    EXPECT_EQ(platform.learningList.RowText(1), gbk("口"));
    EXPECT_EQ(app.Notices().TakeStatusText(), gbk("第0行/共2行"));
    Run(200);
    EXPECT_EQ(app.CurrentWord, gbk("林"));
    EXPECT_EQ(statuses, (std::vector<std::string>{gbk("第1个/共2个")}));
    EXPECT_EQ(app.UserWords().StudiedWords(), (std::vector<std::string>{gbk("林")}));
    // Both movies: blank first, then the character's, the grid hidden, a clear and a grey
    // reset with the shadow shown over each.
    const std::vector<std::string> opening = {"Blank.swf", "HanZi.swf", "S1001 204,204,204", "clear",
                                              "S1003 207,207,207", "grey", "S1003 207,207,207"};
    EXPECT_EQ(Story(platform.strokeMovie.calls), opening);
    EXPECT_EQ(Story(platform.componentMovie.calls), opening);
}

TEST_F(WordManagementTest, AnEmptyListIsRefused) {
    app.CurrentCharList.clear();
    platform.learningList.AddRow("old");
    frame.OnCommand(C::ID_UNKOWNWORD);
    EXPECT_EQ(platform.learningList.RowCount(), 0u);
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, gbk("请先选择要学习的汉字！"));
    EXPECT_EQ(app.PaneMode, 0);
}

TEST_F(WordManagementTest, AutoPlayDrawsEachCharacterReadTimesTimesAndWrapsToTheFirstRow) {
    frame.Ribbon().SetComboText(C::ID_WOED_READTIMES, gbk("2次"));
    frame.OnCommand(C::ID_UNKOWNWORD);
    Run(200);
    platform.strokeMovie.calls.clear();
    platform.componentMovie.calls.clear();
    statuses.clear();
    frame.OnCommand(C::ID_WORD_AUTOPLAY);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_WORD_AUTOPLAY));

    // Auto play starts on the row on show. 林: two passes of strokes 00–02, a stroke every
    // 700 ms, the pass end taking a tick of its own; then 口: two passes of 00–01; then 林.
    Run(110 + 7 * 700 + 20 + 5 * 700 + 20 + 700 + 50);
    EXPECT_EQ(statuses, (std::vector<std::string>{gbk("第1个/共2个"), gbk("第2个/共2个"), gbk("第1个/共2个")}));
    EXPECT_EQ(platform.learningList.FirstSelected(), 0u);
    EXPECT_EQ(platform.learningList.VisibleRow(), 0u);

    // The stroke movie: every stroke in 11 steps in palette colour 3, a grey reset between
    // the two passes of a character.
    std::vector<std::string> strokes;
    for (const std::string& s : Story(platform.strokeMovie.calls))
        if (s == "grey" || s == "HanZi.swf" || (s[0] == 'S' && s.find(" 128,0,0") != std::string::npos &&
                                                 (s.size() > 4 && s[3] == '0')))
            strokes.push_back(s.substr(0, s.find(' ')));
    const std::vector<std::string> expected = {
        // the first character again: its movie with a grey reset, first pass, the grey reset
        // between the passes, second pass
        "HanZi.swf", "grey", "S000", "S010", "S020", "grey", "S000", "S010", "S020",
        // the next card loads the movie (with its own grey reset), two passes of 00–01
        "HanZi.swf", "grey", "S000", "S010", "grey", "S000", "S010",
        // back to the first row
        "HanZi.swf", "grey", "S000"};
    EXPECT_EQ(strokes, expected);
    // A stroke's steps: addresses 000 … 0010 in order, segment then gap.
    const auto story = Story(platform.strokeMovie.calls);
    auto start = std::find(story.begin(), story.end(), "S000 128,0,0");
    ASSERT_GE(story.end() - start, 22);
    std::vector<std::string> firstStroke(start, start + 22);
    EXPECT_EQ(firstStroke.front(), "S000 128,0,0");
    EXPECT_EQ(firstStroke[1], "G000 128,0,0");
    EXPECT_EQ(firstStroke[21], "G0010 128,0,0");
}

TEST_F(WordManagementTest, ComponentsLightInTurnInPaletteColoursThenStartAgainFromGrey) {
    frame.OnCommand(C::ID_UNKOWNWORD);
    Run(200);
    platform.componentMovie.calls.clear();
    Run(2700);
    std::vector<std::string> lit;
    for (const std::string& s : Story(platform.componentMovie.calls))
        if (s == "grey" || s.rfind("S", 0) == 0) lit.push_back(s);
    // Component 1 (stroke 1 → clip 00) in palette 0, component 2 (stroke 2 → clip 01) in
    // palette 1, each over its ten segments, one a second; then grey and palette 0 again.
    ASSERT_EQ(lit.size(), 10u + 10u + 1u + 10u);
    EXPECT_EQ(lit[0], "S000 47,79,150");
    EXPECT_EQ(lit[9], "S009 47,79,150");
    EXPECT_EQ(lit[10], "S010 0,139,139");
    EXPECT_EQ(lit[19], "S019 0,139,139");
    EXPECT_EQ(lit[20], "grey");
    EXPECT_EQ(lit[21], "S000 47,79,150");
}

TEST_F(WordManagementTest, WithoutAutoPlayAClickShowsOneCardAndTheKeypadOnlyMovesTheSelection) {
    frame.OnCommand(C::ID_UNKOWNWORD);
    Run(200);
    platform.learningList.Click(1);
    Run(190);
    EXPECT_EQ(app.CurrentWord, gbk("林"));
    Run(10);
    EXPECT_EQ(app.CurrentWord, gbk("口"));
    // ReadTimes passes of 口, then nothing more: the next row waits for auto play.
    Run(5 * 700 + 100);
    EXPECT_FALSE(platform.timers.IsArmed(T::NextStroke));
    EXPECT_FALSE(platform.timers.IsArmed(T::NextRow));
    EXPECT_EQ(app.CurrentWord, gbk("口"));

    platform.learningList.PressKeypad(-1);
    EXPECT_EQ(platform.learningList.FirstSelected(), 0u);
    EXPECT_TRUE(platform.learningList.Focused());
    Run(1000);
    EXPECT_EQ(app.CurrentWord, gbk("口"));
}

TEST_F(WordManagementTest, AutoPlayOffStopsTheRowsButNotTheComponents) {
    frame.OnCommand(C::ID_WORD_AUTOPLAY);
    frame.OnCommand(C::ID_UNKOWNWORD);
    Run(300);
    frame.OnCommand(C::ID_WORD_AUTOPLAY);
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_WORD_AUTOPLAY));
    EXPECT_FALSE(platform.timers.IsArmed(T::NextStroke));
    EXPECT_TRUE(platform.timers.IsArmed(T::NextComponent) || platform.timers.IsArmed(T::ColorComponent));
}

TEST_F(WordManagementTest, AHiddenPaneHoldsItsTimersAndTheCardGoesOnWhenItIsBack) {
    frame.OnCommand(C::ID_WORD_AUTOPLAY);
    frame.OnCommand(C::ID_UNKOWNWORD);
    Run(1000);  // the card of 林, its first stroke drawn, a component lit
    platform.learningPaneVisibility.SetShown(false);
    for (int id : {T::ShowSelected, T::NextRow, T::NextStroke, T::StrokeStep, T::NextComponent, T::ColorComponent})
        EXPECT_FALSE(platform.timers.IsArmed(id)) << id;
    const size_t strokeCalls = platform.strokeMovie.calls.size();
    const size_t componentCalls = platform.componentMovie.calls.size();
    statuses.clear();
    Run(20000);
    EXPECT_EQ(platform.strokeMovie.calls.size(), strokeCalls);
    EXPECT_EQ(platform.componentMovie.calls.size(), componentCalls);
    EXPECT_TRUE(statuses.empty()) << "auto play waits as well";

    platform.learningPaneVisibility.SetShown(true);
    EXPECT_TRUE(platform.timers.IsArmed(T::NextStroke));
    Run(6000);
    EXPECT_GT(platform.strokeMovie.calls.size(), strokeCalls);
    EXPECT_GT(platform.componentMovie.calls.size(), componentCalls);
    EXPECT_EQ(statuses, (std::vector<std::string>{gbk("第2个/共2个")})) << "auto play has moved on";
}

TEST_F(WordManagementTest, AutoPlayOverAnEmptyListSaysSo) {
    frame.OnCommand(C::ID_WORD_AUTOPLAY);
    Run(100);
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, gbk("没有可以播放的汉字。"));
    EXPECT_FALSE(platform.timers.IsArmed(T::NextRow));
}

TEST_F(WordManagementTest, SaveAndDeleteWorkOnTheCurrentWord) {
    app.CurrentWord = gbk("林");
    frame.OnCommand(C::ID_JUDGEUNKOWN);
    frame.OnCommand(C::ID_JUDGEUNKOWN);
    EXPECT_EQ(app.UserWords().UnknownWords(), (std::vector<std::string>{gbk("林")}));
    app.CurrentWord = gbk("口");
    frame.OnCommand(C::ID_JUDGEKOWN);
    EXPECT_EQ(app.UserWords().UnknownWords(), (std::vector<std::string>{gbk("林")}));
    app.CurrentWord = gbk("林");
    frame.OnCommand(C::ID_JUDGEKOWN);
    EXPECT_TRUE(app.UserWords().UnknownWords()->empty());
    EXPECT_FALSE(app.Notices().TakeNotice());

    f.WriteBytes("AppData/UserData/UserUnkownWord.data", "this is no database");
    frame.OnCommand(C::ID_JUDGEUNKOWN);
    auto notice = app.Notices().TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, 1);
    EXPECT_EQ(notice->text, gbk("无法写入生词库文件 UserUnkownWord.data，生词没有保存。"));
}

TEST(ReadTimesTest, TheLeadingNumberOfTheComboText) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"2次", 2}, {"100次", 100}, {"3个", 3}, {" 5", 5}, {"次", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(ReadTimesOf(gbk(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace szt
