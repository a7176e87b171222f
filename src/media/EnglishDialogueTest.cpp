/*
 * Tests the recogniser dictionary's phone spelling and file text, then the dialogue on a headless
 * platform. The fixture provides a folder with a small three-turn database and word lists, and a
 * frame whose timer 4100 drives OnOutputTimer. The fake voice and notices are read back in UTF-8.
 * The cases cover a full answered turn from injected output, unreadable databases, a bound query
 * key, recognisers that fail or are killed, pane switches, the built data and a real spoken run.
 */
#include "media/EnglishDialogue.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "media/DialogueDatabase.h"
#include "media/MediaModule.h"
#include "media/RecogniserDictionary.h"
#include "media/SpeechOutput.h"
#include "platform/headless/HeadlessDesktop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/speech/PocketsphinxRecognizer.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/DesktopFrame.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"
#include "testing/ProcessState.h"
#include "text/SentenceKey.h"

namespace szt {
namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Each recogniser phone maps to itself, so the expected strings show the word list's symbols
// unchanged.
const Pairs kPhoneTable = {{"AY", "AY"}, {"UW", "UW"}, {"AE", "AE"}, {"AH", "AH"}, {"OW", "OW"}, {"HH", "HH"},
                           {"NG", "NG"}, {"TH", "TH"}, {"F", "F"},   {"K", "K"},   {"L", "L"},   {"M", "M"},
                           {"N", "N"},   {"Y", "Y"}};

TEST(RecogniserDictionaryTest, WordsBecomeTheirTranscriptionsAndSymbolsTheRecogniserPhones) {
    // The full-width comma is converted to GBK like the sentences, so both kinds of comma are
    // removed.
    const std::vector<std::string> marks = {",", ".", "!", "?", gbk("，")};
    const Pairs words = {{"i'm", "AY M"}, {"fine", "F AY N"}, {"thank", "TH AE NG K"}, {"you", "Y UW"},
                         {"hello", "HH AH L OW"}};
    const struct {
        const char* sentence;
        const char* phones;
    } cases[] = {
        {"I'm fine, thank you.", "AY M F AY N TH AE NG K Y UW"},
        {"  Hello, Bob!  ", "HH AH L OW bob"},  // a word the list lacks stays as its letters
        {"Hello，Bob", "hellobob"},           // marks go without leaving a blank
        {"you you", "Y UW you"},  // the second of two equal words shares the first one's blank
        {"sofa apple", "sofa:pple"},  // letters that were no word get the length mark
    };
    // Sentences are converted to GBK before spelling, since the dialogue passes GBK text.
    for (const auto& c : cases)
        EXPECT_EQ(RecogniserDictionary::PhoneString(gbk(c.sentence), marks, words, kPhoneTable), c.phones)
            << c.sentence;
    // Symbols become the table's phones, whatever they are called.
    EXPECT_EQ(RecogniserDictionary::PhoneString("fine", {}, words, {{"AY", "AA IY"}, {"F", "F"}, {"N", "N"}}),
              "F AA IY N");
    // Entries are numbered from 0: the two silence entries come first, then each sentence in
    // brackets with its phones, with fields separated by eight blanks and lines ended by CRLF.
    EXPECT_EQ(RecogniserDictionary::FileText({{"Hi.", "HH AY"}}),
              "0        [silB]        silB\r\n1        [silE]        silE\r\n2        [Hi.]        HH AY\r\n");
}

/// A program folder with a three-turn dialogue in its database and the recogniser's word list.
class EnglishDialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.WriteLines("AppData/Common/BiaoDianFuHao.data", {"，", "。", ",", ".", "?", "!"});
        // Each row is filed under the sentence key the dialogue looks up: "__" holds the openings,
        // and "Hello! Good morning." is filed as "_hello_good_morning_"; several answers are
        // separated by newlines.
        WriteDatabase({
            {"__", "Hello! Good morning."},
            {"_hello_good_morning_", "I*m fine, thank you.\nGood morning to you.\nNot bad at all."},
            {"_i_m_fine_thank_you_", "How old are you?"},
            {"_good_morning_to_you_", "How old are you?"},
            {"_not_bad_at_all_", "How old are you?"},
            {"_how_old_are_you_", "I am nine years old.\nI am ten.\nI am 8."},
            {"_i_am_ten_", "Where is your school?"},
            {"_where_is_your_school_", "It is near my home.\nIt is far from here.\nNext to the park."},
            {"_it_is_near_my_home_", "Goodbye."},
        });
        Pairs words = {{"hello", "HH AH L OW"}, {"good", "G UH D"}, {"morning", "M AO R N IH NG"},
                       {"i'm", "AY M"}, {"fine", "F AY N"}, {"thank", "TH AE NG K"}, {"you", "Y UW"},
                       {"to", "T UW"}, {"not", "N AA T"}, {"bad", "B AE D"}, {"at", "AE T"}, {"all", "AO L"},
                       {"how", "HH AW"}, {"old", "OW L D"}, {"are", "AA R"}, {"i", "AY"}, {"am", "AE M"},
                       {"nine", "N AY N"}, {"years", "Y IH R Z"}, {"ten", "T EH N"}, {"where", "W EH R"},
                       {"is", "IH Z"}, {"your", "Y AO R"}, {"school", "S K UW L"}, {"it", "IH T"},
                       {"near", "N IH R"}, {"my", "M AY"}, {"home", "HH OW M"}, {"far", "F AA R"},
                       {"from", "F R AH M"}, {"here", "HH IY R"}, {"next", "N EH K S T"}, {"the", "DH AH"},
                       {"park", "P AA R K"}};
        std::string list;
        // Word list format: each word on one line and its phones on the next, both ended by CRLF.
        for (const auto& [w, p] : words) list += w + "\r\n" + p + "\r\n";
        f.WriteBytes("AppData/WinApp/ASR/英语音标.txt", list);
        std::string table;
        // These are all the phones the words above use, each mapped to itself.
        for (const char* p : {"AA", "AE", "AH", "AO", "AW", "AY", "DH", "EH", "IH", "IY", "NG", "OW", "TH", "UH",
                              "UW", "HH", "B", "D", "F", "G", "K", "L", "M", "N", "P", "R", "S", "T", "W", "Y", "Z"})
            table += std::string(p) + " " + p + "\r\n";
        f.WriteBytes("AppData/WinApp/ASR/英语音标ASR.txt", table);
        app.LoadReferenceLists();
    }
    /// A dialogue of the test's own, polled by the frame's timer 4100.
    std::unique_ptr<EnglishDialogue> MakeDialogue() {
        auto d = std::make_unique<EnglishDialogue>(
            frame, speech, EnglishDialogue::Boxes{&platform.dictationBox, &platform.dialogueChoices, &platform.dialogueAside});
        // The frame's poll timer calls this dialogue's OnOutputTimer; the raw pointer stays valid
        // only while the test holds the returned object.
        frame.SetTimerStage(TimerIds::DialogueOutputPoll, [raw = d.get()] { raw->OnOutputTimer(); });
        return d;
    }
    void WriteDatabase(const std::vector<std::pair<std::string, std::string>>& rows) {
        // Removed first, so the table is created anew rather than added to an existing file.
        fs::remove(f.Abs("Resource/EngDialogSenInfo.data"));
        std::string sql = "create table tablename(strkeyword text, strnextsen text);";
        // Values are inlined between single quotes, so no row may contain one.
        for (const auto& [k, v] : rows) sql += "insert into tablename values('" + k + "', '" + v + "');";
        f.ExecSql("Resource/EngDialogSenInfo.data", sql);
    }
    std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const auto& u : platform.voice.Utterances()) texts.push_back(GbkToUtf8(u.text));
        return texts;
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> all;
        while (auto n = app.Notices().TakeNotice()) all.push_back(GbkToUtf8(n->text));
        return all;
    }

    // Declared in construction order: the app reads the folder, the frame needs the app and the
    // platform services, and speech speaks through the platform's voice.
    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    CMainFrame frame{app, platform.Services()};
    SpeechOutput speech{&platform.voice, false};
};

TEST_F(EnglishDialogueTest, TheHeardSentenceIsAnsweredWithTheSentenceThatFollowsIt) {
    auto dialogue = MakeDialogue();
    EnglishDialogue& d = *dialogue;
    d.BeginOrEnd();
    EXPECT_TRUE(d.Running());
    // Only the opening has been said; the choices list the three sentences filed under its key.
    EXPECT_EQ(Said(), std::vector<std::string>{"Hello! Good morning."});
    EXPECT_EQ(GbkToUtf8(platform.dialogueChoices.GetText()), "1. I'm fine, thank you.\n2. Good morning to you.\n3. Not bad at all.\n");
    // The fixture has no recogniser program: a notice, and the dialogue waits.
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("无法启动语音识别程序"), std::string::npos);
    // The turn's dictionary: the silence lines, then each candidate with its phones.
    std::ifstream dict(f.Abs("AppData/WinApp/ASR/KadoAsr.dict"), std::ios::binary);
    std::stringstream text;
    text << dict.rdbuf();
    EXPECT_NE(text.str().find("2        [I'm fine, thank you.]        AY M F AY N TH AE NG K Y UW\r\n"), std::string::npos)
        << text.str();

    // Output without its last marker waits; so does output while the voice still speaks.
    d.AppendOutput("pass1_best: Good morning to you.\nsentence1: silB Good morning to you. ");
    // 900 ms runs three polls; because "silE" is missing, none of them takes the output.
    platform.timers.Advance(900);
    EXPECT_EQ(Said().size(), 1u);
    d.AppendOutput("silE\n");
    EXPECT_FALSE(speech.Done()) << "the opening is still being said";
    // The markers are complete now, but the poll returns while the voice has not finished.
    platform.timers.Advance(300);
    EXPECT_EQ(Said().size(), 1u);
    // Once the voice has finished, a poll takes the output, logs "Good morning to you." and speaks
    // its reply.
    platform.timers.Advance(3000);
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_EQ(Said()[1], "How old are you?");
    // Heard and answered: twice the log and the aside go down 5 lines, the choices up.
    EXPECT_EQ(platform.dictationBox.ScrolledLines(), 10);
    EXPECT_EQ(platform.dialogueChoices.ScrolledLines(), -10);
    EXPECT_EQ(platform.dialogueAside.ScrolledLines(), 10);
    EXPECT_EQ(d.LastHeard, "Good morning to you.");
    // The poll swapped the complete result out, leaving the buffer empty.
    EXPECT_EQ(d.RecogniserOutput(), "");
    EXPECT_EQ(GbkToUtf8(platform.dictationBox.GetText()),
              "Soft：Hello! Good morning.\nMe：Good morning to you.\nSoft：How old are you?\n");
    // A candidate with a digit is listed but has no dictionary line.
    EXPECT_EQ(GbkToUtf8(platform.dialogueChoices.GetText()), "1. I am nine years old.\n2. I am ten.\n3. I am 8.\n");
    std::ifstream dict2(f.Abs("AppData/WinApp/ASR/KadoAsr.dict"), std::ios::binary);
    std::stringstream text2;
    text2 << dict2.rdbuf();
    EXPECT_EQ(text2.str().find("I am 8."), std::string::npos);

    // A sentence with nothing after it.
    Notices();
    // "Goodbye." has no row, so NextSentences gives an empty list.
    d.AnswerHeardSentence("Goodbye.");
    EXPECT_EQ(Said().back(), "Have no sentence.");
    // The choices box is not redrawn on that path, so the last listed answers stay.
    EXPECT_EQ(GbkToUtf8(platform.dialogueChoices.GetText()), "1. I am nine years old.\n2. I am ten.\n3. I am 8.\n");

    // A second call while the dialogue runs ends it.
    d.BeginOrEnd();
    EXPECT_FALSE(d.Running());
}

TEST_F(EnglishDialogueTest, AMissingOrCorruptDatabaseIsToldAndNothingStarts) {
    // Registering the media module lets the frame route the begin command; notices from starting
    // are drained so that each case counts only its own.
    RegisterMediaModule(frame);
    frame.Start();
    Notices();
    for (const char* bytes : {"", "this is not a database, only text that looks like one\n"}) {
        fs::remove(f.Abs("Resource/EngDialogSenInfo.data"));
        // The empty string writes nothing, so the first case has no file at all and the second has
        // a file of plain text.
        if (*bytes) f.WriteBytes("Resource/EngDialogSenInfo.data", bytes);
        frame.OnCommand(CommandIds::ID_BEGIN_DIALOGUE);
        // The ribbon stays unchecked because BeginOrEnd returns before running_ is set.
        EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_BEGIN_DIALOGUE));
        const auto notices = Notices();
        ASSERT_EQ(notices.size(), 1u) << bytes;
        EXPECT_NE(notices[0].find("英语对话数据库缺失或已损坏"), std::string::npos) << notices[0];
        EXPECT_TRUE(platform.voice.Utterances().empty());
    }
}

TEST_F(EnglishDialogueTest, AKeyFromTheRecogniserCannotChangeTheQuery) {
    auto dialogue = MakeDialogue();
    EnglishDialogue& d = *dialogue;
    d.DialogueCandidates = {"kept"};
    // If the key were written into the query, the like pattern would match every row; bound, it is
    // a key no row has, so the list empties and the read still succeeds.
    EXPECT_TRUE(d.NextSentences("x' or strkeyword like '%"));
    EXPECT_TRUE(d.DialogueCandidates.empty());
}

TEST_F(EnglishDialogueTest, ARecogniserThatFailsOrIsKilledIsToldOnceAndNothingHangs) {
    const std::string pidFile = f.Abs("recogniser.pid");
    const struct {
        const char* script;
        bool killed;
        const char* told;
    } cases[] = {
        {"echo 'kadoasr: no sound input: Connection refused' >&2; exit 1", false,
         "kadoasr: no sound input: Connection refused"},
        {"echo $$ > '$PIDFILE'; exec sleep 60", true, "语音识别已停止"},
    };
    for (const auto& c : cases) {
        std::string script = c.script;
        // "$PIDFILE" is eight characters long and is replaced by the absolute path of the pid
        // file.
        if (const size_t at = script.find("$PIDFILE"); at != std::string::npos) script.replace(at, 8, pidFile);
        fs::remove(pidFile);
        // The script is written as the recogniser program the dialogue starts, and made executable
        // for its owner.
        f.WriteBytes("AppData/Tools/kadoasr", "#!/bin/sh\n" + script + "\n");
        fs::permissions(f.Abs("AppData/Tools/kadoasr"), fs::perms::owner_all);
        auto dialogue = MakeDialogue();
        dialogue->BeginOrEnd();
        if (c.killed) {
            pid_t pid = 0;
            // Waits up to 500 × 10 ms = 5 s for the script to write its id.
            for (int i = 0; i < 500 && !pid; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                std::ifstream(pidFile) >> pid;
            }
            ASSERT_GT(pid, 0);
            kill(pid, SIGKILL);
        }
        std::vector<std::string> notices;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Polls on the fake clock while the real process and capture thread run, for up to 20 s of
        // real time.
        while (notices.empty() && std::chrono::steady_clock::now() < deadline) {
            platform.timers.Advance(300);
            notices = Notices();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(notices.size(), 1u) << c.script;
        EXPECT_NE(notices[0].find(c.told), std::string::npos) << notices[0];
        // Ten more polls add no notice, because endReported_ is set after the first one.
        platform.timers.Advance(3000);
        EXPECT_TRUE(Notices().empty()) << "told once";
        // End terminates the run and joins the capture thread before the next case replaces the
        // script.
        dialogue->End();
    }
}

// Switching panes ends the recogniser a dialogue started, as the frame's own process: it is
// gone at once, and its end is no failure to tell the learner about.
TEST_F(EnglishDialogueTest, SwitchingPanesStopsTheRecogniserWithoutANotice) {
    const std::string pidFile = f.Abs("recogniser.pid");
    f.WriteBytes("AppData/Tools/kadoasr", "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 60\n");
    fs::permissions(f.Abs("AppData/Tools/kadoasr"), fs::perms::owner_all);
    // Both the pane switch and the ribbon category change go through this desktop frame.
    HeadlessDesktop headless;
    DesktopFrame desktop{frame, headless.Services()};
    RegisterMediaModule(frame);
    for (const char* how : {"pane", "category"}) {
        fs::remove(pidFile);
        frame.OnCommand(CommandIds::ID_BEGIN_DIALOGUE);
        ASSERT_TRUE(frame.Ribbon().IsChecked(CommandIds::ID_BEGIN_DIALOGUE));
        EXPECT_EQ(headless.panes.shown, (std::set<int>{4}));
        pid_t pid = 0;
        for (int i = 0; i < 500 && !pid; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream(pidFile) >> pid;
        }
        ASSERT_GT(pid, 0) << how;
        Notices();
        if (std::string(how) == "pane") desktop.ShowPaneMode(1);
        else desktop.OnRibbonCategoryChanged("阅读");
        // ProcessEnded is checked at once, with no polling in between, so the stop must happen
        // within the switch itself.
        EXPECT_TRUE(ProcessEnded(pid)) << how;
        platform.timers.Advance(3000);
        // No stop notice follows: StopRecogniser clears recogniser_, and the poll then returns
        // early.
        for (const auto& n : Notices()) EXPECT_EQ(n.find("语音识别已停止"), std::string::npos) << how << ": " << n;
        frame.OnCommand(CommandIds::ID_BEGIN_DIALOGUE);  // ends the dialogue
        EXPECT_FALSE(frame.Ribbon().IsChecked(CommandIds::ID_BEGIN_DIALOGUE));
    }
}

// The generated database and word list (scripts/build-data): every turn of every dialogue
// offers three to five answers, each answered in turn, and every answer can be said in the
// model's phones.
TEST(EnglishDialogueDataTest, EveryTurnOfTheBuiltDialoguesCanBeHeardAndAnswered) {
    const char* build = std::getenv("SZT_BUILD_DIR");
    const std::string app = std::string(build ? build : "") + "/app/";
    const std::string database = app + "Resource/EngDialogSenInfo.data";
    if (!build || !fs::exists(database)) GTEST_SKIP() << "no dialogue database (run scripts/build-data)";
    // The phones the model knows; every phone in an answer's spelling must be one of them.
    const std::set<std::string> phones = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH",
                                          "EH", "ER", "EY", "F",  "G",  "HH", "IH", "IY", "JH", "K",
                                          "L",  "M",  "N",  "NG", "OW", "OY", "P",  "R",  "S",  "SH",
                                          "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};
    RecogniserDictionary dictionary(app + "AppData/WinApp/ASR/英语音标.txt", app + "AppData/WinApp/ASR/英语音标ASR.txt");
    const std::vector<std::string> marks = {",", ".", "?", "!", ":", ";"};
    auto openings = ReadNextSentences(database, MakeSentenceKey(""));
    ASSERT_TRUE(openings);
    EXPECT_GE(openings->size(), 7u);
    size_t turns = 0;
    std::set<std::string> said(openings->begin(), openings->end());
    // A stack of sentences the program still has to say; the set said holds each sentence once, so
    // shared replies are walked only once.
    std::vector<std::string> pending(openings->begin(), openings->end());
    while (!pending.empty()) {
        const std::string sentence = pending.back();
        pending.pop_back();
        ++turns;
        auto answers = ReadNextSentences(database, MakeSentenceKey(sentence));
        ASSERT_TRUE(answers);
        EXPECT_GE(answers->size(), 3u) << sentence;
        EXPECT_LE(answers->size(), 5u) << sentence;
        // Build returns the answers it could spell, with their phones; each answer must have
        // exactly one reply, which is walked in turn if it is new.
        for (const auto& [answer, spelled] : dictionary.Build(*answers, marks)) {
            std::istringstream in(spelled);
            for (std::string p; in >> p;) EXPECT_TRUE(phones.count(p)) << answer << ": " << spelled;
            auto reply = ReadNextSentences(database, MakeSentenceKey(answer));
            ASSERT_TRUE(reply && reply->size() == 1) << answer;
            if (said.insert(reply->front()).second) pending.push_back(reply->front());
        }
    }
    EXPECT_GE(turns, 30u);
}

// A scripted dialogue of three turns: espeak-ng says the learner's answers into sound files,
// which the real recogniser program reads in place of the microphone.
TEST_F(EnglishDialogueTest, ThreeSpokenTurnsAreAnsweredByTheRealRecogniser) {
    const std::string kadoasr = SZT_KADOASR;
    const std::string espeak = "/usr/bin/espeak-ng";
    if (!fs::exists(kadoasr) || !fs::exists(espeak) || !PocketsphinxRecognizer::Available())
        GTEST_SKIP() << "needs kadoasr, espeak-ng and the pocketsphinx English model";
    fs::create_directories(f.Abs("AppData/Tools"));
    fs::copy_file(kadoasr, f.Abs("AppData/Tools/kadoasr"));
    const std::vector<std::string> answers = {"Not bad at all.", "I am ten.", "It is near my home."};
    for (size_t i = 0; i < answers.size(); ++i) {
        // espeak-ng writes each answer to a WAV file, turn0.wav to turn2.wav, and must end
        // successfully.
        auto id = platform.processes.Start({espeak, "-v", "en-us", "-w", f.Abs("turn" + std::to_string(i) + ".wav"),
                                            answers[i]});
        ASSERT_TRUE(id && platform.processes.Wait(*id, 30000) && platform.processes.ExitStatus(*id) == 0);
    }
    auto dialogue = MakeDialogue();
    EnglishDialogue& d = *dialogue;
    int turn = 0;
    // Each StartRecogniser call takes the next file: turn 0 is the answer to the opening, and the
    // counter advances with each turn.
    d.SetInputArguments([&] { return std::vector<std::string>{"-infile", f.Abs("turn" + std::to_string(turn++) + ".wav")}; });
    d.BeginOrEnd();
    // The fake clock runs the poll; the recogniser and its capture thread run in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Four utterances are the opening and three replies; "Goodbye." follows "It is near my home.".
    while (Said().size() < 4 && std::chrono::steady_clock::now() < deadline) {
        platform.timers.Advance(300);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Said(), (std::vector<std::string>{"Hello! Good morning.", "How old are you?", "Where is your school?",
                                               "Goodbye."}));
    EXPECT_EQ(GbkToUtf8(platform.dictationBox.GetText()),
              "Soft：Hello! Good morning.\nMe：Not bad at all.\nSoft：How old are you?\nMe：I am ten.\n"
              "Soft：Where is your school?\nMe：It is near my home.\nSoft：Goodbye.\n");
    // Each run ends after reading its file; a zero exit status is no failure, so no stop notice
    // may appear.
    for (const auto& n : Notices()) EXPECT_EQ(n.find("语音识别已停止"), std::string::npos) << n;
    d.End();
}

}  // namespace
}  // namespace szt
