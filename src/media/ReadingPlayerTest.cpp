/*
 * Tests ReadingPlayer only through CMainFrame commands on a headless platform, which provides a
 * fake voice that records each utterance with its start, end, rate and skipped flag, fake timers,
 * the reading view and text box, a subtitle window and a ribbon. Each test shows a text, issues
 * commands, advances the virtual clock with Run and checks what was said, when it was said, what
 * is lit and which ribbon items are checked. Texts are written as UTF-8 literals and converted to
 * GBK on the way in, and back to UTF-8 for comparison. Caret and click positions are GBK byte
 * offsets.
 */
#include "media/ReadingPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "media/MediaModule.h"
#include "platform/audio/WaveFileWriter.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopFrame.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

namespace C = CommandIds;
using Utterance = FakeSpeechVoice::Utterance;
using Phase = ReadingPlayer::Phase;

// Every byte takes the fake voice 100 ms: "春天来了。" sounds for a second.
constexpr const char* kLesson = "春天来了。小草绿了。\nchūn tiān lái le\n花儿开了。";

// Each test gets a fresh fixture folder, platform, app and frame.
class ReadingPlayerTest : public ::testing::Test {
protected:
    // Registers the media module's handlers on the frame before starting it, so every test begins
    // with the reading commands in place.
    void SetUp() override {
        RegisterMediaModule(frame);
        frame.Start();
    }
    // Setting the text box's text counts as a text change, which is why showing a new text also
    // ends a reading in the stop test.
    void Show(const char* utf8) { platform.readingTextBox.SetText(gbk(utf8)); }
    // Lists every utterance so far, in order, including ones cut short.
    std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const Utterance& u : platform.voice.Utterances()) texts.push_back(GbkToUtf8(u.text));
        return texts;
    }
    // lit is a start and length into the GBK text; a length of zero yields "" when nothing is lit.
    std::string Lit() {
        const auto [start, length] = platform.readingView.lit;
        return GbkToUtf8(platform.readingTextBox.GetText().substr(start, length));
    }
    /// What is heard now: the utterance that has begun and not ended ("" for silence).
    std::string Sounding() {
        // Start is inclusive and end is exclusive, so an utterance ending exactly now is already
        // silence.
        const int64_t now = platform.timers.Now();
        for (const Utterance& u : platform.voice.Utterances())
            if (u.startMs <= now && now < u.endMs) return GbkToUtf8(u.text);
        return {};
    }
    // Each call takes one notice, so a second call sees the next notice or "". The "once" check
    // depends on this.
    std::string Notice() {
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }
    // Sets the combo's text before issuing the command, because the handler reads the pause from
    // the combo.
    void Interval(const char* utf8) {
        frame.Ribbon().SetComboText(C::ID_SENTENCE_INTERVAL, gbk(utf8));
        frame.OnCommand(C::ID_SENTENCE_INTERVAL);
    }
    // Replaces the phrase list and rebuilds it. In word mode, the click-to-read test expects
    // exactly these words to be read.
    void UseWords(std::vector<const char*> utf8) {
        app.Lists.PhraseWords.clear();
        for (const char* w : utf8) app.Lists.PhraseWords.push_back(gbk(w));
        app.Lists.Phrases.Build(app.Lists.PhraseWords);
    }
    // Advances the headless clock; the player's poll and pause timers run as they fall due.
    void Run(int64_t ms) { platform.timers.Advance(ms); }
    /// 桌面字幕 on or off, in a language mode (the subtitle commands keep these flags).
    void Subtitles(bool on, int mode) {
        frame.Ribbon().SetChecked(DesktopIds::ID_LYRICS, on);
        // Exactly one of the three language modes is left checked.
        for (int id : {C::ID_LYRICS_ENGCHN, C::ID_LYRICS_ENG, C::ID_LYRICS_CHN}) frame.Ribbon().SetChecked(id, id == mode);
    }
    // The play button's check stands for "reading now".
    bool Playing() { return frame.Ribbon().IsChecked(C::ID_PLAY_PAUSE); }

    // Members are built in declaration order: app needs the folder's path, and frame needs app and
    // the platform's services, so this order must be kept.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
};

TEST_F(ReadingPlayerTest, EveryReadingButtonHasItsHandler) {
    for (int id : {C::ID_PLAY_PAUSE, C::ID_MEDIA_RATE, C::ID_MEDIA_NORMAL, C::ID_CLICKMODE, C::ID_CLICKMODE_PAUSE,
                   C::ID_CLICKMODE_CONTINUE, C::ID_BEGIN_REPEAT, C::ID_JUMP_BLANK, C::ID_SENTENCE_INTERVAL,
                   C::ID_HANZI_MODE, C::ID_INCRESE_INDENT, C::ID_DECRESE_INDENT, C::ID_TEXT_CENTER, C::ID_RECORD_REPLAY})
        EXPECT_TRUE(frame.HasCommand(id)) << id;
    // These loops assume the rate ids and the repeat ids each form a contiguous range.
    for (int id = C::ID_RATE_FAST3; id <= C::ID_RATE_SLOW3; ++id) EXPECT_TRUE(frame.HasCommand(id)) << id;
    for (int id = C::ID_REPEAT1; id <= C::ID_REPEAT6; ++id) EXPECT_TRUE(frame.HasCommand(id)) << id;
}

// Trace with no sentence pause by default: the first sentence sounds from 0 to 1000 ms and the
// second from about 1000 ms. The pause at 1500 ms cuts the second sentence. Going on at 6500 ms
// repeats it until about 7500 ms, and the last sentence ends near 8550 ms.
TEST_F(ReadingPlayerTest, PlayPauseAndGoOnWithTheSentenceItPausedIn) {
    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Sounding(), "春天来了。") << "the first sentence sounds at once";
    EXPECT_EQ(Lit(), "春天来了。");
    Run(1500);
    EXPECT_EQ(Sounding(), "小草绿了。");
    EXPECT_EQ(Lit(), "小草绿了。");

    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Sounding(), "") << "the voice stops";
    EXPECT_TRUE(platform.voice.Utterances().back().skipped);
    EXPECT_EQ(Lit(), "小草绿了。") << "the light stays where it paused";
    Run(5000);
    EXPECT_EQ(platform.voice.Utterances().size(), 2u) << "nothing is said while paused";

    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_EQ(Sounding(), "小草绿了。") << "the paused sentence again";
    // 1000 ms for the sentence, plus up to one 50 ms poll before its end is noticed.
    Run(1050);
    EXPECT_EQ(Sounding(), "花儿开了。") << "the pinyin line is passed over";
    Run(1100);
    EXPECT_EQ(Said(), (std::vector<std::string>{"春天来了。", "小草绿了。", "小草绿了。", "花儿开了。"}));
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Lit(), "") << "the light goes out at the end";
}

// A caret on the pinyin line starts at the next Chinese sentence, and a caret at the very end
// starts from the top.
TEST_F(ReadingPlayerTest, ReadingStartsAtTheCaretOrTheTop) {
    struct Case {
        const char* caretBefore;  ///< the caret stands at the start of this text ("" for the end)
        const char* first;
    } cases[] = {{"春", "春天来了。"}, {"草", "小草绿了。"}, {"chūn", "花儿开了。"}, {"", "春天来了。"}};
    for (const Case& c : cases) {
        Show(kLesson);
        const std::string text = platform.readingTextBox.GetText();
        platform.readingView.caret = *c.caretBefore ? text.find(gbk(c.caretBefore)) : text.size();
        frame.OnCommand(C::ID_PLAY_PAUSE);
        EXPECT_EQ(Sounding(), c.first) << c.caretBefore;
        // The second press pauses, and the next Show ends that reading before the next case.
        frame.OnCommand(C::ID_PLAY_PAUSE);
    }
}

// With both subtitle languages on and a 3 s pause, every 50 ms sample while playing checks that
// the sounding text is one language run of the lit sentence. The subtitle must match the lit
// sentence, fully highlighted.
TEST_F(ReadingPlayerTest, TheLightFollowsTheVoiceThroughChineseAndEnglish) {
    Show("Good morning! 早上好！\n我爱apple。");
    Interval("停顿3秒");
    Subtitles(true, C::ID_LYRICS_ENGCHN);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    // Every 50 ms until the end: what is lit is the sentence whose words sound.
    std::vector<std::string> lit;
    for (int t = 0; t < 20000 && frame.Ribbon().IsChecked(C::ID_PLAY_PAUSE); t += 50) {
        const std::string sounding = Sounding();
        if (!sounding.empty()) {
            // VoiceRuns splits the lit sentence into the runs it would be spoken in.
            const std::vector<std::string> runs = VoiceRuns(gbk(Lit()));
            EXPECT_NE(std::find(runs.begin(), runs.end(), gbk(sounding)), runs.end()) << t << ": " << sounding << " in " << Lit();
            EXPECT_EQ(GbkToUtf8(platform.subtitle.Subtitle()), Lit()) << t;
            EXPECT_EQ(platform.subtitle.HighlightPercent(), 100) << t;
            if (lit.empty() || lit.back() != Lit()) lit.push_back(Lit());
        }
        Run(50);
    }
    EXPECT_EQ(lit, (std::vector<std::string>{"Good morning!", "早上好！", "我爱apple。"}));
    // The mixed sentence is spoken as two utterances, and the English one is heard as "apple.".
    EXPECT_EQ(Said(), (std::vector<std::string>{"Good morning!", "早上好！", "我爱", "apple."}))
        << "one run a language: the Chinese voice for 我爱, the English one for apple";
    const auto u = platform.voice.Utterances();
    // 3000 ms of pause plus up to 100 ms of polling slack.
    EXPECT_GE(u[1].startMs - u[0].endMs, 3000) << "the sentence pause";
    EXPECT_LE(u[1].startMs - u[0].endMs, 3100);
    // Between runs of one sentence, only polling delay is allowed.
    EXPECT_LE(u[3].startMs - u[2].endMs, 50) << "no pause inside a sentence";
}

// The first sentence is 10 GBK bytes, so it sounds for one second. The "\n\n\n" makes two blank
// lines, which each hold a second unless skipped. Worked cases: twice the dialogue length gives
// about 2 s; once plus 3 s gives about 4 s; 6 s with both blanks held gives 8 s.
TEST_F(ReadingPlayerTest, TheSentencePauseAndBlankLines) {
    struct Case {
        const char* interval;
        bool skipBlanks;
        int lowestMs, highestMs;  ///< the silence between 一二三。 (one second) and the next
    } cases[] = {
        {"句间不停顿", true, 0, 50},
        {"句间不停顿", false, 2000, 2050},  // two blank lines, a second each
        {"停顿2倍对白时长", true, 1800, 2150},
        {"停顿1倍对白时长+3秒", true, 3900, 4150},
        {"停顿6秒", false, 8000, 8050},
    };
    for (const Case& c : cases) {
        Show("一二三四。\n\n\n五。");
        Interval(c.interval);
        // ID_JUMP_BLANK toggles, so it is issued only when the check differs from the case.
        if (frame.Ribbon().IsChecked(C::ID_JUMP_BLANK) != c.skipBlanks) frame.OnCommand(C::ID_JUMP_BLANK);
        const size_t before = platform.voice.Utterances().size();
        frame.OnCommand(C::ID_PLAY_PAUSE);
        // 12 s covers the longest case: one second of speech, 8 s of silence, then the last
        // sentence.
        Run(12000);
        const auto u = platform.voice.Utterances();
        // ASSERT rather than EXPECT, because the lines below index these utterances.
        ASSERT_EQ(u.size(), before + 2) << c.interval;
        const int64_t silence = u[before + 1].startMs - u[before].endMs;
        EXPECT_GE(silence, c.lowestMs) << c.interval << " " << c.skipBlanks;
        EXPECT_LE(silence, c.highestMs) << c.interval << " " << c.skipBlanks;
    }
    // A combo text that names no pause must raise a notice.
    frame.Ribbon().SetComboText(C::ID_SENTENCE_INTERVAL, gbk("很久"));
    frame.OnCommand(C::ID_SENTENCE_INTERVAL);
    EXPECT_NE(Notice(), "") << "a text that names no pause is refused";
}

TEST_F(ReadingPlayerTest, RepeatReadsTheSentenceThatManyTimes) {
    // 开始复读 while reading: the sentence heard now, from its start, three times (the
    // default), then the reading goes on.
    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    // At 1200 ms the second sentence is sounding. Starting a repeat cuts it, then says it three
    // more times, so it appears four times in all.
    Run(1200);
    frame.OnCommand(C::ID_BEGIN_REPEAT);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_BEGIN_REPEAT));
    Run(20000);
    EXPECT_EQ(Said(), (std::vector<std::string>{"春天来了。", "小草绿了。", "小草绿了。", "小草绿了。", "小草绿了。",
                                                "花儿开了。"}));
    EXPECT_TRUE(platform.voice.Utterances()[1].skipped) << "cut short by 开始复读";
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_BEGIN_REPEAT));

    struct Case {
        int command;
        int times;
    } cases[] = {{C::ID_REPEAT1, 3}, {C::ID_REPEAT1 + 1, 6}, {C::ID_REPEAT6, 100}};
    for (const Case& c : cases) {
        Show(kLesson);
        platform.readingView.caret = platform.readingTextBox.GetText().find(gbk("小"));
        const size_t before = platform.voice.Utterances().size();
        frame.OnCommand(c.command);
        EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_BEGIN_REPEAT));
        // Each repetition is one second of speech plus at least a 500 ms breath, which fits within
        // 2 s.
        Run(c.times * 2000);
        const auto u = platform.voice.Utterances();
        ASSERT_EQ(u.size() - before, static_cast<size_t>(c.times)) << c.times;
        for (size_t i = before; i < u.size(); ++i) EXPECT_EQ(GbkToUtf8(u[i].text), "小草绿了。");
        for (size_t i = before + 1; i < u.size(); ++i) EXPECT_GE(u[i].startMs - u[i - 1].endMs, 500) << "a breath between";
        EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_BEGIN_REPEAT));
        // The repeat was started with nothing playing, so afterwards the player waits. The next
        // press goes on after the repeated sentence.
        EXPECT_FALSE(Playing()) << "started from a still view, it waits after";
        frame.OnCommand(C::ID_PLAY_PAUSE);
        EXPECT_EQ(Sounding(), "花儿开了。") << "播放 goes on after the repeated sentence";
        frame.OnCommand(C::ID_PLAY_PAUSE);
    }

}

TEST_F(ReadingPlayerTest, ClickToReadTheWordOrTheSentence) {
    UseWords({"春天", "小草", "花儿"});
    Show(kLesson);
    const std::string text = platform.readingTextBox.GetText();
    // Click-to-read starts off, so this click must say nothing.
    platform.readingView.Click(text.find(gbk("天")));
    EXPECT_TRUE(platform.voice.Utterances().empty()) << "click-to-read is off";

    frame.OnCommand(C::ID_CLICKMODE);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_CLICKMODE));
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_CLICKMODE_PAUSE)) << "the word is the first mode";
    // +1 lands on the second GBK byte of 天; the word around it is still found.
    platform.readingView.Click(text.find(gbk("天")) + 1);
    EXPECT_EQ(Sounding(), "春天");
    EXPECT_EQ(Lit(), "春天");
    // 春天 is 4 bytes, or 400 ms; after it nothing more is said.
    Run(1000);
    EXPECT_EQ(platform.voice.Utterances().size(), 1u) << "after the word, the reading waits";
    platform.readingView.Click(text.find(gbk("。")));
    EXPECT_EQ(platform.voice.Utterances().size(), 1u) << "a mark reads nothing";
    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_EQ(Sounding(), "春天来了。") << "播放 goes on in the sentence of the word";
    // After 300 ms into the sentence, a click in word mode replaces it with the clicked word.
    // About 400 ms later the reading has stopped.
    Run(300);
    platform.readingView.Click(text.find(gbk("花")));
    EXPECT_EQ(Sounding(), "花儿") << "a click while reading reads the word at once";
    Run(600);
    EXPECT_FALSE(Playing());

    // Switching to the continue mode unchecks the word mode; a click then reads the whole sentence
    // and goes on.
    frame.OnCommand(C::ID_CLICKMODE_CONTINUE);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_CLICKMODE_CONTINUE));
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_CLICKMODE_PAUSE));
    platform.readingView.Click(text.find(gbk("绿")));
    EXPECT_EQ(Sounding(), "小草绿了。") << "the whole sentence";
    Run(1050);
    EXPECT_EQ(Sounding(), "花儿开了。") << "and the reading goes on";
}

TEST_F(ReadingPlayerTest, EverythingStopsAtAPaneSwitchANewTextAndTheClose) {
    struct Case {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"pane switch", [&] { frame.RunHidingPanesHandlers(); }},
        {"new text", [&] { Show("秋天到了。"); }},
        {"close", [&] { frame.RunClosingHandlers(); }},
    };
    // For each way of stopping: silence, no play check, no light, nothing said in the next 5 s,
    // and the voice timer disarmed.
    for (const Case& c : cases) {
        Show(kLesson);
        frame.OnCommand(C::ID_PLAY_PAUSE);
        Run(500);
        c.stop();
        EXPECT_EQ(Sounding(), "") << c.what;
        EXPECT_FALSE(Playing()) << c.what;
        EXPECT_EQ(platform.readingView.lit.second, 0u) << c.what;
        const size_t said = platform.voice.Utterances().size();
        Run(5000);
        EXPECT_EQ(platform.voice.Utterances().size(), said) << c.what;
        EXPECT_EQ(platform.timers.IsArmed(ReadingPlayer::kVoiceTimer), false) << c.what;
    }
}

TEST_F(ReadingPlayerTest, OneVoiceAtATimeTheNewerRequestWins) {
    // With this pane mode and a dictation text, ID_TTS starts a dictation.
    app.PaneMode = 4;
    platform.dictationBox.SetText(gbk("一二三四五六七八九十。"));
    frame.OnCommand(C::ID_TTS);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_TTS));
    Run(500);
    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_TTS)) << "播放 ends the dictation";
    EXPECT_EQ(Sounding(), "春天来了。");
    Run(10000);
    // None of the dictation's numbered sentences may be heard once the reading has taken over.
    for (const std::string& s : Said()) EXPECT_EQ(s.find("第1句"), std::string::npos) << "no dictation sentence";

    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    frame.OnCommand(C::ID_TTS);
    EXPECT_FALSE(Playing()) << "the dictation ends the reading";
    // The dictation's opening announcement is what sounds now.
    EXPECT_EQ(Sounding(), "现在开始听写。一共有1句。");
    EXPECT_EQ(platform.readingView.lit.second, 0u);

    frame.OnCommand(C::ID_PLAY_PAUSE);
    frame.OnCommand(C::ID_REPEAT_DRILL);
    EXPECT_FALSE(Playing()) << "a spoken drill ends the reading";
}

TEST_F(ReadingPlayerTest, TheRateIsKeptAndSetsThePace) {
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_MEDIA_NORMAL));
    frame.OnCommand(C::ID_RATE_SLOW3);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_RATE_SLOW3));
    EXPECT_FALSE(frame.Ribbon().IsChecked(C::ID_MEDIA_NORMAL));
    // 99 is a fallback that -3 cannot equal, so this fails if nothing was stored.
    EXPECT_EQ(platform.settings.GetInt(ReadingPlayer::kRateSetting, 99), -3);
    Show("春天来了。小草绿了。");
    frame.OnCommand(C::ID_PLAY_PAUSE);
    Run(1500);
    // At the slowest rate, the 10-byte first sentence is still sounding at 1500 ms.
    EXPECT_EQ(Lit(), "春天来了。") << "slower, the first sentence still sounds";
    EXPECT_EQ(platform.voice.Utterances()[0].rate, ReadingPlayer::WordsPerMinute(-3));

    // The next run of the program starts at the kept rate.
    CMainFrame again{app, platform.Services()};
    RegisterMediaModule(again);
    EXPECT_TRUE(again.Ribbon().IsChecked(C::ID_RATE_SLOW3));
    // The test issues this on the original frame, not on again.
    frame.OnCommand(C::ID_MEDIA_RATE);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_MEDIA_NORMAL)) << "语音速度 itself: back to normal";
    EXPECT_LT(ReadingPlayer::WordsPerMinute(-3), ReadingPlayer::WordsPerMinute(0));
    EXPECT_LT(ReadingPlayer::WordsPerMinute(0), ReadingPlayer::WordsPerMinute(3));
}

TEST_F(ReadingPlayerTest, WithoutASoundServerItSaysSoOnceAndTheLightStillMoves) {
    // With the voice inaudible, the player raises a notice and still moves the light on at the
    // timing of speech.
    platform.voice.audible = false;
    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_NE(Notice(), "");
    Run(1500);
    EXPECT_EQ(Lit(), "小草绿了。") << "at the pace of speech";
    // Hiding the panes ends the reading; playing again must raise no second notice.
    frame.RunHidingPanesHandlers();
    frame.OnCommand(C::ID_PLAY_PAUSE);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Notice(), "") << "once";
}

TEST_F(ReadingPlayerTest, ChineseModeMarginsAndCentring) {
    Show(kLesson);
    frame.OnCommand(C::ID_HANZI_MODE);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_HANZI_MODE));
    EXPECT_EQ(platform.readingView.hiddenLines, std::vector<size_t>{1});
    Show("chūn\n春\nchūn");
    EXPECT_EQ(platform.readingView.hiddenLines, (std::vector<size_t>{0, 2})) << "a new text is looked at again";
    frame.OnCommand(C::ID_HANZI_MODE);
    EXPECT_TRUE(platform.readingView.hiddenLines.empty());

    // Twenty steps of 40 would pass 400; the margins stop at kLargestMargin, and going down they
    // stop at 0.
    for (int i = 0; i < 20; ++i) frame.OnCommand(C::ID_INCRESE_INDENT);
    EXPECT_EQ(platform.readingView.margins, ReadingPlayer::kLargestMargin);
    for (int i = 0; i < 20; ++i) frame.OnCommand(C::ID_DECRESE_INDENT);
    EXPECT_EQ(platform.readingView.margins, 0);
    frame.OnCommand(C::ID_INCRESE_INDENT);
    EXPECT_EQ(platform.readingView.margins, ReadingPlayer::kMarginStep);
    frame.OnCommand(C::ID_TEXT_CENTER);
    EXPECT_TRUE(platform.readingView.centered);
    EXPECT_TRUE(frame.Ribbon().IsChecked(C::ID_TEXT_CENTER));
    frame.OnCommand(C::ID_TEXT_CENTER);
    EXPECT_FALSE(platform.readingView.centered);
}

TEST_F(ReadingPlayerTest, SubtitlesShowTheSentencesOfTheirLanguage) {
    Show("Good morning!\n早上好！");
    Subtitles(true, C::ID_LYRICS_CHN);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    // In Chinese-only subtitle mode, the English first sentence leaves the subtitle empty. 早上好！
    // shows once it is read, about 1.3 s in.
    EXPECT_EQ(platform.subtitle.Subtitle(), "") << "中文字幕 leaves English out";
    Run(1400);
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Subtitle()), "早上好！");
    Subtitles(false, C::ID_LYRICS_ENGCHN);
    Show("Good morning!");
    frame.OnCommand(C::ID_PLAY_PAUSE);
    // With subtitles off, reading a new text leaves the old subtitle in place.
    EXPECT_EQ(GbkToUtf8(platform.subtitle.Subtitle()), "早上好！") << "subtitles off: nothing new shows";
}

TEST_F(ReadingPlayerTest, ReplayPlaysTheLastRecording) {
    // With no recording file yet, replay gives a notice and plays no frames.
    frame.OnCommand(C::ID_RECORD_REPLAY);
    EXPECT_NE(Notice(), "") << "no recording yet";
    EXPECT_EQ(platform.speakers.framesPlayed, 0u);

    WaveFileWriter writer;
    ASSERT_TRUE(writer.Open(app.Paths().Get(PathId::RecordWave), WaveFormat{}));
    // 88200 samples of two bytes each make 44100 stereo frames.
    std::vector<int16_t> second(44100 * 2, 1000);  // one second of stereo
    writer.Write(second.data(), second.size() * 2);
    writer.Close();
    Show(kLesson);
    frame.OnCommand(C::ID_PLAY_PAUSE);
    frame.OnCommand(C::ID_RECORD_REPLAY);
    EXPECT_FALSE(Playing()) << "the replay ends the reading";
    EXPECT_EQ(platform.speakers.framesPlayed, 44100u);
    EXPECT_EQ(platform.speakers.Channels(), 2);
}

}  // namespace
}  // namespace szt
