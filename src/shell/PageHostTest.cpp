/*
 * Drives PageHost against a headless browser whose Click sends an address through the host's
 * navigation check. It then checks two neighbours: LinkCommandSlot, where only the last posted
 * command is dispatched, and CMiniHtmlDlg's history buttons and layout.
 */
#include "shell/PageHost.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessBrowserHost.h"
#include "shell/CMiniHtmlDlg.h"
#include "shell/LinkCommands.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

TEST(PageHostTest, PrivateLinkIsCancelledAndReachesItsHandler) {
    HeadlessBrowserHost browser;
    std::vector<std::string> links;
    // The prefix list holds string_views; kAnswer views a literal, so it stays valid for the
    // host's whole life.
    PageHost host(browser, {LinkPrefixes::kAnswer}, [&](const std::string& a) { links.push_back(a); });
    host.ShowPage("/p/AppData/temp/TestQuestion.html");
    // The host cancels this one: the handler records the address and the current page does not
    // change.
    browser.Click("clickanswer:3");
    EXPECT_EQ(links, (std::vector<std::string>{"clickanswer:3"})) << "the handler gets the full address";
    EXPECT_EQ(browser.Current(), "/p/AppData/temp/TestQuestion.html") << "the page stays";

    browser.Click("clickhanzi:2");  // not this host's prefix: navigates like any address
    EXPECT_EQ(browser.Current(), "clickhanzi:2");
    browser.Click("xclickanswer:1");  // the prefix must stand at position 0
    EXPECT_EQ(links.size(), 1u);
}

TEST(PageHostTest, ImageSwapScript) {
    HeadlessBrowserHost browser;
    // No prefixes are given, so this host never cancels a navigation.
    PageHost host(browser);
    host.SetPageImage("7", ".//green//7.png");
    ASSERT_EQ(browser.scripts.size(), 1u);
    // A path of plain slashes, dots and digits passes through the escaping unchanged.
    EXPECT_EQ(browser.scripts[0], "javascript:document.getElementById('7').src = './/green//7.png'; void(0);");
    // A quote or backslash in a path stays part of the string; a GBK trail byte 0x5C is not
    // a backslash.
    EXPECT_EQ(PageImageScript("a", "/o'b/" + gbk("乗") + "\\x.png"),
              "javascript:document.getElementById('a').src = '/o\\'b/" + gbk("乗") + "\\\\x.png'; void(0);");
}

TEST(LinkCommandSlotTest, LaterPostWinsAndTheSlotEmpties) {
    LinkCommandSlot slot;
    std::vector<std::string> ran;
    slot.SetAction(LinkCommands::kCombineHanZiPage, [&] { ran.push_back("combine"); });
    slot.SetAction(LinkCommands::kHanZiJieLongPage, [&] { ran.push_back("chain"); });
    // A name that is not one of the LinkCommands is refused and stores nothing.
    EXPECT_FALSE(slot.SetAction("Unknown:", [] {}));

    // Two posts come before one dispatch: the second replaces the first, so only "chain" runs, and
    // the ":3" after its name does not stop the match.
    slot.Post("CombineHanZiPage:");
    slot.Post("HanZiJieLongPage:3");
    slot.Dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"chain"}));
    EXPECT_EQ(slot.Pending(), "");

    slot.Post("MainPlayerPause:");  // no action: dropped
    slot.Dispatch();
    EXPECT_EQ(slot.Pending(), "");
    EXPECT_EQ(ran.size(), 1u);
}

TEST(CMiniHtmlDlgTest, ButtonsMoveThroughHistory) {
    HeadlessBrowserHost browser;
    CMiniHtmlDlg dlg(browser);
    dlg.ShowPage("https://example.org/a");
    browser.Click("https://example.org/b");  // an ordinary link navigates
    EXPECT_EQ(browser.Current(), "https://example.org/b");
    dlg.OnButton(CMiniHtmlDlg::kBack);
    EXPECT_EQ(browser.Current(), "https://example.org/a");
    dlg.OnButton(CMiniHtmlDlg::kForward);
    EXPECT_EQ(browser.Current(), "https://example.org/b");
    dlg.OnButton(CMiniHtmlDlg::kRefresh);
    EXPECT_EQ(browser.refreshes, 1);
    // The browser area begins at y 30 and takes the rest of a 300-pixel height, 270; the third
    // button stands at x 110.
    EXPECT_EQ(CMiniHtmlDlg::Buttons()[2].x, 110);
    DialogRect r = CMiniHtmlDlg::BrowserRect(400, 300);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.height, 270);
}

}  // namespace
}  // namespace szt
