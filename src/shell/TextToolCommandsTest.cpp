/*
 * Drives the text tool commands through a headless frame and checks the text boxes, the clipboard
 * and the notices. The members are built in declaration order: fixture folder, platform, app, then
 * frame. Each test loads the reference lists, registers the shell commands and starts the frame.
 * Shown() advances the fake timers by 100 before it reads the headless subtitle window, where the
 * tests expect posted notices to appear. Clipboard failure tests build a second frame over a copy
 * of the services, with only the clipboard swapped.
 */
#include "shell/TextToolCommands.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/CMainFrame.h"
#include "shell/CommandIds.h"
#include "shell/JobCodes.h"
#include "shell/RegisterShellCommands.h"
#include "testing/FixtureFolder.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// Fails both ways: writes return false and reads return nothing. The commands must report either
// case rather than claim success.
class BrokenClipboard : public Clipboard {
public:
    bool SetText(const std::string&) override { return false; }
    std::optional<std::string> GetText() const override { return std::nullopt; }
};

/// Holds text in which two characters could not be kept.
class LossyClipboard : public Clipboard {
public:
    bool SetText(const std::string&) override { return true; }
    std::optional<std::string> GetText() const override { return gbk("春〓天〓"); }
    Replacements LostInLastRead() const override { return lost; }
    // Public, so a test can change the reported losses between commands.
    Replacements lost{2, {"😀", "𠀀"}};
};

class TextToolCommandsTest : public ::testing::Test {
protected:
    // The lists are loaded before registration and Start, because the phrase command reads
    // app.Lists.
    void SetUp() override {
        app.LoadReferenceLists();
        RegisterShellCommands(frame);
        frame.Start();
    }
    std::string Text(const HeadlessTextBox& box) { return GbkToUtf8(box.GetText()); }
    std::string Shown() {
        platform.timers.Advance(100);
        return GbkToUtf8(platform.subtitle.Text());
    }
    std::vector<std::string> Highlighted(const HeadlessTextBox& box) {
        std::vector<std::string> out;
        // Highlights are byte offsets into the GBK text, so the substring is cut before it is
        // converted to UTF-8.
        for (const auto& m : box.Highlights()) out.push_back(GbkToUtf8(box.GetText().substr(m.start, m.length)));
        return out;
    }

    FixtureFolder f = FixtureFolder::Standard();
    HeadlessPlatform platform;
    CKadoHanZiApp app{f.Path()};
    // Declared after app and platform because it takes both of them.
    CMainFrame frame{app, platform.Services()};
};

TEST_F(TextToolCommandsTest, ImportTakesTheTrimmedClipboardText) {
    platform.lessonTextBox.SetText(gbk("旧"));
    // Blank clipboard text trims to empty, so the import is refused and the old lesson text stays.
    platform.clipboard.SetText(gbk(" \n"));
    frame.OnCommand(CommandIds::ID_HZLIIST_PASTEHZ);
    EXPECT_EQ(Shown(), "剪贴板没有文本。");
    EXPECT_EQ(Text(platform.lessonTextBox), "旧");
    platform.clipboard.SetText(gbk("\n 春天来了 \n"));
    frame.OnCommand(CommandIds::ID_HZLIIST_PASTEHZ);
    EXPECT_EQ(Text(platform.lessonTextBox), "春天来了");
}

TEST_F(TextToolCommandsTest, ExportCopiesTheSelectionOrTheWholeText) {
    platform.lessonTextBox.SetText(gbk(" 春天\n来了 "));
    // The clipboard is preset to x so a stale value cannot satisfy the checks that follow.
    platform.clipboard.SetText("x");
    platform.lessonTextBox.SetSelectedText(gbk(" 来了\n"));
    frame.OnCommand(CommandIds::ID_HZLIIST_COPYHZ);
    EXPECT_EQ(GbkToUtf8(*platform.clipboard.GetText()), "来了");
    EXPECT_EQ(Shown(), "已将文本复制到剪贴板。");
    // With no selection the whole box text is copied, trimmed at both ends, with the inner newline
    // kept.
    platform.lessonTextBox.SetSelectedText("");
    frame.OnCommand(CommandIds::ID_HZLIIST_COPYHZ);
    EXPECT_EQ(GbkToUtf8(*platform.clipboard.GetText()), "春天\n来了");
    platform.lessonTextBox.SetSelectedText(" \n");
    frame.OnCommand(CommandIds::ID_HZLIIST_COPYHZ);
    EXPECT_EQ(Shown(), "没有文本可以复制！") << "a selection of blanks is nothing to copy";
    platform.lessonTextBox.SetSelectedText("");
    platform.lessonTextBox.SetText("  ");
    platform.clipboard.SetText("x");
    frame.OnCommand(CommandIds::ID_HZLIIST_COPYHZ);
    EXPECT_EQ(Shown(), "没有文本可以复制！");
}

TEST_F(TextToolCommandsTest, AClipboardThatCannotBeUsedIsNeverReportedAsCopiedOrRead) {
    BrokenClipboard broken;
    PlatformServices services = platform.Services();
    // Only the clipboard differs; both frames share the same headless text boxes and subtitle
    // window.
    services.clipboard = &broken;
    CMainFrame other(app, services);
    RegisterShellCommands(other);
    platform.lessonTextBox.SetText(gbk("春天"));
    other.OnCommand(CommandIds::ID_HZLIIST_COPYHZ);
    EXPECT_EQ(Shown(), "无法写入剪贴板，文本没有复制。");
    // Nothing can be read from the broken clipboard, so the workspace import reports it as empty.
    other.OnCommand(CommandIds::ID_PINYIN_TRAINING);
    EXPECT_EQ(Shown(), "剪贴板为空！");
}

// Characters GBK cannot hold used to become "?" without a word.
TEST_F(TextToolCommandsTest, LostClipboardCharactersAreToldInAnOrangeNotice) {
    LossyClipboard lossy;
    PlatformServices services = platform.Services();
    services.clipboard = &lossy;
    CMainFrame other(app, services);
    RegisterShellCommands(other);
    // Both importing commands report lost characters with the same notice.
    for (int command : {CommandIds::ID_HZLIIST_PASTEHZ, CommandIds::ID_PINYIN_TRAINING}) {
        other.OnCommand(command);
        EXPECT_EQ(Shown(), "剪贴板中有2个字符无法使用，已换成〓：U+1F600 U+20000。");
        // Kind 2 notices are shown in orange 255, 153, 18.
        EXPECT_EQ(platform.subtitle.Color(), (Rgb{255, 153, 18})) << "kind 2";
    }
    // The placeholders stay in the imported text.
    EXPECT_EQ(Text(platform.lessonTextBox), "春〓天〓");
    // Only the first few are named; the count says there were more.
    lossy.lost = {7, {"😀", "😀", "한", "😀", "\\x81"}};
    other.OnCommand(CommandIds::ID_HZLIIST_PASTEHZ);
    // Five names are listed and the ellipsis stands for the rest of the seven counted. An entry
    // that is not a character is shown as it is.
    EXPECT_EQ(Shown(), "剪贴板中有7个字符无法使用，已换成〓：U+1F600 U+1F600 U+D55C U+1F600 \\x81 …。");
}

TEST_F(TextToolCommandsTest, SplitAtTheComboSymbolPutsTheCaretAtTheStart) {
    platform.lessonTextBox.SetText(gbk("春天，夏天，秋天"));
    frame.Ribbon().SetComboText(CommandIds::ID_LYRICS_FONTSIZE, gbk("，"));
    // The caret is moved off 0 first, so the reset to 0 can be observed.
    platform.lessonTextBox.SetCaret(5);
    frame.OnCommand(CommandIds::ID_REALSCENE_AUDIO);
    // Each piece keeps the symbol at its end and ends with a newline, the last piece included.
    EXPECT_EQ(Text(platform.lessonTextBox), "春天，\n夏天，\n秋天\n");
    EXPECT_EQ(platform.lessonTextBox.Caret(), 0u);
    frame.Ribbon().SetComboText(CommandIds::ID_LYRICS_FONTSIZE, "");
    frame.OnCommand(CommandIds::ID_REALSCENE_AUDIO);
    EXPECT_EQ(Shown(), "请输入断句符号！");
    // Kind 3 notices are shown in green 0, 205, 0.
    EXPECT_EQ(platform.subtitle.Color(), (Rgb{0, 205, 0})) << "kind 3";
}

TEST_F(TextToolCommandsTest, ClipboardIntoTheWorkspaceKeepsLinesAndEmptiesTheOtherPanes) {
    platform.worksheetAnnotated.SetText("a");
    platform.worksheetMarks.SetText("b");
    // Mixes CR LF, a lone CR and a tab to check all three rewrites at once.
    platform.clipboard.SetText(gbk("春天\r\n来\t了\r燕子"));
    frame.OnCommand(CommandIds::ID_PINYIN_TRAINING);
    EXPECT_EQ(app.StudyMode, StudyModes::ClipboardToWorksheet);
    EXPECT_EQ(Text(platform.worksheetLesson), "春天\n来了\n燕子");
    EXPECT_EQ(Text(platform.worksheetAnnotated), "");
    EXPECT_EQ(Text(platform.worksheetMarks), "");
}

TEST_F(TextToolCommandsTest, MergeJoinsShortLinesIntoRows) {
    platform.worksheetLesson.SetText("0123456789\n0123456789\n\n0123456789\n");
    frame.OnCommand(CommandIds::ID_FILL_HANZI_PART);
    // The two ten-character lines are joined with &, the blank line goes, and the last line stays
    // on its own.
    EXPECT_EQ(Text(platform.worksheetLesson), "0123456789&0123456789\n0123456789\n");
}

TEST_F(TextToolCommandsTest, MarkNormalisesItemsAndHighlightsThemAfresh) {
    platform.worksheetLesson.SetText(gbk("春天来了，春风吹。"));
    // A highlight is planted beforehand so the test can see that it is cleared.
    platform.worksheetLesson.Highlight(0, 2, 1);
    platform.worksheetMarks.SetText(gbk("春\n\n春\n\t吹\t\n"));
    frame.OnCommand(CommandIds::ID_HZLIIST_UNKOWN);
    EXPECT_EQ(app.StudyMode, StudyModes::Marking);
    EXPECT_EQ(Text(platform.worksheetMarks), "春\n吹\n");
    // 春 occurs twice in the lesson and both occurrences are highlighted, followed by 吹.
    EXPECT_EQ(Highlighted(platform.worksheetLesson), (std::vector<std::string>{"春", "春", "吹"}));

    platform.worksheetMarks.SetText(" \n");
    frame.OnCommand(CommandIds::ID_HZLIIST_UNKOWN);
    EXPECT_EQ(Shown(), "请先添加填空内容。");
    // The warning does not stop the pass: the planted highlights are gone.
    EXPECT_TRUE(platform.worksheetLesson.Highlights().empty()) << "the marking pass still runs";
    EXPECT_EQ(Text(platform.worksheetMarks), " \n");
}

TEST_F(TextToolCommandsTest, PhrasesAreAddedInTextOrderAndMarked) {
    platform.worksheetLesson.SetText(gbk("熊猫和春天，银行"));
    platform.worksheetMarks.SetText(gbk("春天\n"));
    frame.OnCommand(CommandIds::ID_TEXT_CIYU);
    EXPECT_EQ(app.StudyMode, StudyModes::WordsAndPhrases);
    EXPECT_EQ(Text(platform.worksheetMarks), "春天\n熊猫\n银行\n") << "text order, the repeat dropped";
    EXPECT_EQ(Highlighted(platform.worksheetLesson), (std::vector<std::string>{"春天", "熊猫", "银行"}));
}

TEST_F(TextToolCommandsTest, OutlineCharactersNeedTheOutlineList) {
    platform.worksheetLesson.SetText(gbk("春天来了"));
    frame.OnCommand(CommandIds::ID_HANZI_OUTLINE);
    // The fixture leaves KnownChars empty after LoadReferenceLists, so the command does nothing.
    EXPECT_EQ(Text(platform.worksheetMarks), "") << "the outline list is empty";
    app.KnownChars = {gbk("夏"), gbk("来"), gbk("春")};
    frame.OnCommand(CommandIds::ID_HANZI_OUTLINE);
    // Marks follow the outline list order, 来 before 春; 夏 does not occur in the lesson and is left
    // out.
    EXPECT_EQ(Text(platform.worksheetMarks), "来\n春\n");
    EXPECT_EQ(Highlighted(platform.worksheetLesson), (std::vector<std::string>{"来", "春"}));
}

}  // namespace
}  // namespace szt
