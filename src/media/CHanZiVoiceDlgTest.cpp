/*
 * Drives the dictation through the frame's commands on a headless platform whose timers advance by
 * hand and whose fake voice records each utterance with its start, end and whether it was cut
 * short. Each test reads back the spoken texts, their timing, ribbon checks, box text, notices and
 * status line. The fixture registers the media module before starting the frame and puts the app
 * in pane mode 4, so importing the clipboard neither switches modes nor clears the box.
 */
#include "media/CHanZiVoiceDlg.h"

#include <gtest/gtest.h>

#include "media/MediaModule.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

namespace C = CommandIds;
using Utterance = FakeSpeechVoice::Utterance;

class DictationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dlg = &RegisterMediaModule(frame);
        frame.Start();
        app.PaneMode = 4;
    }
    // Sets the GBK combo text and then sends its command, so the handler reads it as it would from
    // the ribbon.
    void Combo(int id, const char* utf8) {
        frame.Ribbon().SetComboText(id, gbk(utf8));
        frame.OnCommand(id);
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Utterance& u : platform.voice.Utterances()) texts.push_back(GbkToUtf8(u.text));
        return texts;
    }
    std::string Notice() {
        // Empty when no notice is waiting.
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }
    /// Runs the dictation until it has said its last word.
    void RunToEnd() {
        // At most 2000 steps of 100 ms, which is 200 s of fake time; it also stops if the pane
        // leaves mode 4.
        for (int i = 0; i < 2000 && frame.App().PaneMode == 4; ++i) {
            platform.timers.Advance(100);
            const auto u = platform.voice.Utterances();
            if (!u.empty() && GbkToUtf8(u.back().text) == "听写已经完成。") break;
        }
    }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    CHanZiVoiceDlg* dlg = nullptr;
};

TEST_F(DictationTest, ThreeSentencesTwiceEachWithThreeSecondsBetween) {
    // The smart level starts at 2, so this press turns it off and the combo values are used.
    frame.OnCommand(C::ID_AUTO_INTERVAL);  // smart interval off: the combos hold
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_AUTO_INTERVAL));
    Combo(C::ID_VOICE_TEXT_PLAYTIMES, "2次");
    Combo(C::ID_VOICE_TEXT_INTERNAL, "3秒");
    // Holds a pinyin line and an empty line, which the start filters out.
    platform.dictationBox.SetText(gbk("春天来了。\nchūn tiān lái le\n小草绿了。\n\n花儿开了。"));

    frame.OnCommand(C::ID_TTS);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_TTS));
    EXPECT_TRUE(platform.dictationBox.ReadOnly());
    EXPECT_EQ(platform.dictationBox.GetText(), gbk("春天来了。\n小草绿了。\n花儿开了。\n")) << "the pinyin line is gone";
    RunToEnd();

    EXPECT_EQ(Texts(), (std::vector<std::string>{"现在开始听写。一共有3句。", "第1句。春天来了。", "春天来了。",
                                                 "第2句。小草绿了。", "小草绿了。", "第3句。花儿开了。", "花儿开了。",
                                                 "听写已经完成。"}));
    const std::vector<Utterance> u = platform.voice.Utterances();
    // Only the sentence readings between the announcement and the completion must be heard in
    // full.
    for (size_t i = 1; i + 1 < u.size(); ++i) EXPECT_FALSE(u[i].skipped) << i;
    // The first sentence waits two seconds, then for the announcement to end.
    EXPECT_GE(u[1].startMs, u[0].endMs);
    EXPECT_LE(u[1].startMs, u[0].endMs + 2000);
    // Indices 1, 3 and 5 are the numbered readings; s + 1 is their repetition, s + 2 the next
    // reading or the completion.
    for (size_t s : {1u, 3u, 5u}) {
        // The repetition comes three seconds (and one poll) after the reading ends …
        EXPECT_GE(u[s + 1].startMs - u[s].endMs, 3000) << s;
        // The 200 allows for the 200 ms poll of the utterance timer.
        EXPECT_LE(u[s + 1].startMs - u[s].endMs, 3200) << s;
        // … and the next sentence right after the repetition.
        EXPECT_GT(u[s + 2].startMs - u[s + 1].endMs, 0) << s;
        // One 200 ms utterance poll plus one 200 ms sentence tick give at most 400.
        EXPECT_LE(u[s + 2].startMs - u[s + 1].endMs, 400) << s;
    }
    platform.timers.Advance(200);
    EXPECT_EQ(GbkToUtf8(platform.status.Text()), "听写已完成，共3句") << "no sentence is still to come";
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_TTS)) << "finished, still marked running";

    // A second press stops the finished run.
    frame.OnCommand(C::ID_TTS);
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_TTS));
    EXPECT_FALSE(platform.dictationBox.ReadOnly());
    platform.timers.Advance(200);
    EXPECT_EQ(GbkToUtf8(platform.status.Text()), "听写已停止");
}

TEST_F(DictationTest, SmartIntervalSetsCountAndPauseForEachSentence) {
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_AUTO_INTERVAL)) << "level 2 at start";
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_LSN_INTERVAL1 + 1));
    platform.dictationBox.SetText(gbk("一二三四五六七八九十"));
    frame.OnCommand(C::ID_TTS);
    RunToEnd();
    // "第1句一二三四五六七八九十": 25 bytes at level 2 give 4 readings 4 s apart.
    const std::vector<Utterance> u = platform.voice.Utterances();
    // Announcement, numbered reading, three repetitions and the completion make six.
    ASSERT_EQ(u.size(), 6u);
    EXPECT_GE(u[2].startMs - u[1].endMs, 4000);
    EXPECT_LE(u[2].startMs - u[1].endMs, 4200);

    // Choosing level 5 moves the check away from level 2.
    frame.OnCommand(C::ID_LSN_INTERVAL1 + 4);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_LSN_INTERVAL1 + 4));
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_LSN_INTERVAL1 + 1));
}

TEST_F(DictationTest, PauseFreezesTheLoopAndKeypadPlusMovesOn) {
    frame.OnCommand(C::ID_AUTO_INTERVAL);
    Combo(C::ID_VOICE_TEXT_PLAYTIMES, "3次");
    Combo(C::ID_VOICE_TEXT_INTERNAL, "5秒");
    platform.dictationBox.SetText(gbk("春天来了。\n小草绿了。"));
    frame.OnCommand(C::ID_TTS);
    // 2 s to the first sentence plus its reading fit in 6 s, leaving the 5 s pause running.
    platform.timers.Advance(6000);  // the first reading has ended; the pause runs
    ASSERT_EQ(platform.voice.Utterances().size(), 2u);

    frame.OnCommand(C::ID_PAUSE_LISTENING);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_PAUSE_LISTENING));
    platform.timers.Advance(60000);
    EXPECT_EQ(platform.voice.Utterances().size(), 2u) << "nothing is said while paused";
    frame.OnCommand(C::ID_PAUSE_LISTENING);

    // The keypad's + during the pause: that repetition is still said, then sentence 2.
    platform.dictationLook.keypadPlus();
    RunToEnd();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"现在开始听写。一共有2句。", "第1句。春天来了。", "春天来了。",
                                                 "第2句。小草绿了。", "小草绿了。", "小草绿了。", "听写已经完成。"}));
    const std::vector<Utterance> u = platform.voice.Utterances();
    // The frozen 60 s come on top of the 5 s interval.
    EXPECT_GE(u[2].startMs - u[1].endMs, 60000) << "the pause held the repetition back";
}

TEST_F(DictationTest, EmptyTextAndEmptyClipboardAreRefused) {
    // The box is still empty here.
    frame.OnCommand(C::ID_TTS);
    EXPECT_EQ(Notice(), "没有输入文本！");
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_TTS)) << "nothing runs, so the next press starts";
    EXPECT_TRUE(platform.voice.Utterances().empty());

    platform.dictationBox.SetText(gbk("旧的"));
    // Whitespace only, which trims to nothing.
    platform.clipboard.SetText("  \n");
    frame.OnCommand(C::ID_BEGIN_REALSCENE_TALK);
    EXPECT_EQ(Notice(), "剪贴板为空！");
    EXPECT_EQ(platform.dictationBox.GetText(), gbk("旧的"));
    platform.clipboard.SetText(gbk(" 新的一课 \n"));
    frame.OnCommand(C::ID_BEGIN_REALSCENE_TALK);
    // Surrounding spaces and the line break are trimmed away.
    EXPECT_EQ(platform.dictationBox.GetText(), gbk("新的一课"));
}

TEST_F(DictationTest, OnlyPinyinLinesAnnounceNothingAndFinish) {
    // Neither line survives the filter, so the count is 0.
    platform.dictationBox.SetText("ni hao\nzai jian\n");
    frame.OnCommand(C::ID_TTS);
    // The first sentence tick at 2 s finds index 0 already equal to the total of 0.
    platform.timers.Advance(2000);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"现在开始听写。一共有0句。", "听写已经完成。"}));
    EXPECT_TRUE(platform.voice.Utterances()[0].skipped) << "the completion cuts the announcement short";
    EXPECT_EQ(platform.dictationBox.GetText(), "");
}

TEST_F(DictationTest, AHugeTextStartsAndStops) {
    std::string text;
    // 5000 lines exercise starting and stopping on a large box.
    for (int i = 0; i < 5000; ++i) text += gbk("这是一句很长的课文，用来听写。\n");
    platform.dictationBox.SetText(text);
    frame.OnCommand(C::ID_TTS);
    platform.timers.Advance(30000);
    // After 30 s the status shows a sentence number.
    EXPECT_EQ(GbkToUtf8(platform.status.Text()).substr(0, 3), "第");
    frame.OnCommand(C::ID_TTS);
    platform.timers.Advance(200);
    EXPECT_EQ(GbkToUtf8(platform.status.Text()), "听写已停止") << "no sentence count is left behind";
    const size_t said = platform.voice.Utterances().size();
    platform.timers.Advance(30000);
    // Stopping killed every timer, so no more utterances follow.
    EXPECT_EQ(platform.voice.Utterances().size(), said) << "stopped";
    EXPECT_GT(said, 2u);
}

}  // namespace
}  // namespace szt
