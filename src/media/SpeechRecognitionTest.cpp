/*
 * Tests spoken-answer recognition end to end against a recogniser that hears whatever the test
 * scripts. They cover building and loading a grammar, handing a decoded answer over on the next
 * timer tick, failures with their notices and RecognitionReady, and the listener cutting fake
 * microphone input into utterances. They also check the tone stripping of pinyin.
 */
#include "media/SpeechRecognition.h"
#include "media/SpokenAnswerListener.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

/// Hears whatever the test says it hears.
class ScriptedRecognizer : public GrammarRecognizer {
public:
    // Records the paths it was given and counts its loads. loads_ok decides whether a load
    // succeeds.
    bool LoadGrammar(const std::string& jsgf, const std::string& dict) override {
        jsgfPath = jsgf;
        dictPath = dict;
        ++loads;
        return loads_ok;
    }
    Outcome Decode(const int16_t*, size_t) override { return next; }
    std::string Error() const override { return {}; }
    bool loads_ok = true;
    int loads = 0;
    std::string jsgfPath, dictPath;
    Outcome next;
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SpeechRecognitionTest : public ::testing::Test {
protected:
    std::string Notice() {
        auto n = app.Notices().TakeNotice();
        return n ? GbkToUtf8(n->text) : std::string();
    }
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    ScriptedRecognizer recognizer;
    // This instance has an empty English dictionary path, so no English word gets phones.
    SpeechRecognition recognition{frame, &recognizer, f.Path(), ""};
};

TEST_F(SpeechRecognitionTest, AGrammarLoadsAndWhatIsHeardComesInOnTheNextTick) {
    f.WriteBytes("words.txt", "yes\nno\n");
    ASSERT_TRUE(recognition.BuildCommandGrammar(f.Abs("words.txt"), f.Path()));
    EXPECT_NE(Read(f.Abs("CmdCtrl.xml")).find("<L><P>no</P></L></RULE>\r\n"), std::string::npos);
    // Without an English dictionary the words have no phones: nothing can load.
    EXPECT_FALSE(recognition.LoadCommandGrammar());
    EXPECT_EQ(Notice(), "语音识别读取词条失败。");
    EXPECT_EQ(app.RecognitionReady, 0);

    f.WriteBytes("lex.dict", "yes Y EH S\nno N OW\n");
    // words_ belongs to each instance, so the new instance must build again before it can load.
    SpeechRecognition withWords{frame, &recognizer, f.Path(), f.Abs("lex.dict")};
    ASSERT_TRUE(withWords.BuildCommandGrammar(f.Abs("words.txt"), f.Path()));
    ASSERT_TRUE(withWords.LoadCommandGrammar());
    EXPECT_EQ(app.RecognitionReady, 1);
    // The dictionary names answers by their place in the word file and takes their phones from
    // lex.dict.
    EXPECT_EQ(Read(recognizer.dictPath), "answer0 Y EH S\nanswer1 N OW\n");

    // "answer1" is the second word of words.txt, "no".
    recognizer.next = {true, "answer1"};
    withWords.OnUtterance({0, 0, 0});
    // Decoding alone changes nothing visible until the result tick.
    EXPECT_EQ(withWords.RecognizedText, "");
    withWords.OnResultTimer();
    EXPECT_EQ(withWords.RecognizedText, "no");
    EXPECT_EQ(withWords.NotUnderstood, 0);
    // A rejection after it keeps the text and raises the flag.
    recognizer.next = {false, ""};
    withWords.OnUtterance({0});
    withWords.OnResultTimer();
    EXPECT_EQ(withWords.NotUnderstood, 1);
    EXPECT_EQ(withWords.RecognizedText, "no");

    // A later load that the recogniser refuses clears RecognitionReady again.
    recognizer.loads_ok = false;
    EXPECT_FALSE(withWords.LoadCommandGrammar());
    EXPECT_EQ(app.RecognitionReady, 0);
}

TEST_F(SpeechRecognitionTest, MissingOrEmptyWordFiles) {
    f.WriteBytes("CmdCtrl.xml", "old");
    EXPECT_FALSE(recognition.BuildCommandGrammar(f.Abs("missing.txt"), f.Path()));
    EXPECT_EQ(Read(f.Abs("CmdCtrl.xml")), "old") << "a missing word file leaves the grammar as it was";
    f.WriteBytes("empty.txt", "\n  \n");
    // Blank lines still count as a build, but the load fails before the recogniser is called, as
    // loads stays 0.
    EXPECT_TRUE(recognition.BuildCommandGrammar(f.Abs("empty.txt"), f.Path()));
    EXPECT_FALSE(recognition.LoadCommandGrammar());
    EXPECT_EQ(Notice(), "语音识别读取词条失败。");
    EXPECT_EQ(recognizer.loads, 0);
}

TEST_F(SpeechRecognitionTest, TheListenerCutsTheMicrophoneIntoUtterancesForTheRecogniser) {
    f.WriteBytes("lex.dict", "yes Y EH S\nno N OW\n");
    SpeechRecognition withWords{frame, &recognizer, f.Path(), f.Abs("lex.dict")};
    FakeWaveInput mic;
    SpokenAnswerListener listener(frame, withWords, &mic);
    // Without a device, Listen fails before any grammar is built.
    mic.hasDevice = false;
    EXPECT_FALSE(listener.Listen({"yes", "no"}));
    EXPECT_EQ(Notice(), "找不到话筒或声音服务，语音答题无法使用。");
    EXPECT_EQ(app.RecognitionReady, 0);

    mic.hasDevice = true;
    ASSERT_TRUE(listener.Listen({"yes", "no"}));
    EXPECT_EQ(app.RecognitionReady, 1);
    EXPECT_TRUE(mic.Started());
    recognizer.next = {true, "answer1"};
    for (int i = 0; i < 20; ++i) mic.Fill(0);       // quiet
    for (int i = 0; i < 25; ++i) mic.Fill(0x20);    // a loud half second
    // Listen built and loaded the grammar exactly once.
    EXPECT_EQ(recognizer.loads, 1);
    for (int i = 0; i < 40; ++i) mic.Fill(0);       // quiet again: the utterance ends
    // The listener only forwards the utterance, and the tick moves it into RecognizedText.
    withWords.OnResultTimer();
    EXPECT_EQ(listener.TakeHeard(), std::optional<std::string>("no"));
    // TakeHeard empties the text, so an answer is returned once.
    EXPECT_EQ(listener.TakeHeard(), std::nullopt);
    // An utterance that matched nothing is told once.
    recognizer.next = {false, ""};
    for (int i = 0; i < 25; ++i) mic.Fill(0x20);
    for (int i = 0; i < 40; ++i) mic.Fill(0);
    withWords.OnResultTimer();
    EXPECT_EQ(listener.TakeHeard(), std::nullopt);
    EXPECT_EQ(Notice(), "我没听清楚，请再说一遍。");
    listener.StopListening();
    EXPECT_FALSE(mic.IsOpen());
    EXPECT_EQ(mic.Queued(), 0u) << "every buffer came back";
}

TEST(TonelessPinyinTest, MarksAndDigitsGo) {
    EXPECT_EQ(TonelessPinyin("chūn tiān"), "chun tian");
    EXPECT_EQ(TonelessPinyin("lǜ sè"), "lv se");
    EXPECT_EQ(TonelessPinyin("hao3"), "hao");
    // The full stop of three bytes becomes exactly one blank.
    EXPECT_EQ(TonelessPinyin("yín háng。"), "yin hang ");
}

}  // namespace
}  // namespace szt
