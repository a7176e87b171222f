/*
 * Tests the espeak voice. GBK Chinese text must pick the pinyin voice and English text an American
 * English one. Speaking into a wave-file output must give a mono 22050 Hz recording of a plausible
 * length that is not silent.
 */
#include "platform/speech/EspeakVoice.h"

#include <gtest/gtest.h>

#include "platform/audio/WaveFileOutput.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(EspeakVoiceTest, ChineseGoesToThePinyinVoiceAndEnglishToAnEnglishOne) {
    EXPECT_STREQ(EspeakVoice::VoiceFor(gbk("第1句。春天来了。")), "cmn-latn-pinyin");
    EXPECT_STREQ(EspeakVoice::VoiceFor("What is your name?"), "en-us");
}

TEST(EspeakVoiceTest, ASentenceIsSpokenIntoAWaveFile) {
    // Checking Available first turns a missing engine into a skip instead of a failure.
    if (!EspeakVoice::Available()) GTEST_SKIP() << "espeak-ng or its voice data is not installed";
    FixtureFolder f;
    const std::string path = f.Abs("speech.wav");
    WaveFileOutput out(path);
    EspeakVoice voice(out);
    // Ten characters: about two to three seconds at the default speed.
    ASSERT_TRUE(voice.Speak(gbk("第一句。春天来了，小草绿了。"))) << voice.Error();
    EXPECT_TRUE(voice.Status().Done());
    const WaveInfo info = ReadWaveFile(path);
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.format.channels, 1);
    EXPECT_EQ(info.format.sampleRate, 22050u);
    EXPECT_GT(info.Seconds(), 1.5);
    EXPECT_LT(info.Seconds(), 6.0);
    EXPECT_GT(info.Peak(), 3000) << "not silent";

    // The same output path is read again, this time for a short English sentence, so its length
    // bounds are tighter: 0.4 to 3 seconds rather than 1.5 to 6.
    ASSERT_TRUE(voice.Speak("Good morning."));
    const WaveInfo english = ReadWaveFile(path);
    EXPECT_GT(english.Seconds(), 0.4);
    EXPECT_LT(english.Seconds(), 3.0);
    EXPECT_GT(english.Peak(), 3000);
}

}  // namespace
}  // namespace szt
