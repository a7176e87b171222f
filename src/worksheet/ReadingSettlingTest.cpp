/*
 * Tests the settler against a headless text box holding an eight-line list in which 的, 长 and 了 are
 * unsettled. The fixture uses LastReadings as its suggester, so a suggestion differs from the
 * first reading and its place shows. It also collects the notice texts, to check that the
 * all-settled notice comes exactly once. The tests cover parsing and sentence cuts, the picker
 * order, single and bulk rewrites, the wrap-round search, and the fallbacks after hand edits and
 * odd suggestions.
 */
#include "worksheet/ReadingSettling.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessTextBox.h"
#include "testing/GbkLiteral.h"

namespace szt {
namespace {

// 我的书。#长大了 — 的, 长 and 了 still list their readings.
const char* const kList =
    "我(wǒ)\n的(de*dí*dì)\n书(shū)\n。(。)\n#(#)\n长(cháng*zhǎng)\n大(dà)\n了(le*liǎo)\n";

// Suggests the last reading, so a suggestion differs from the first reading.
std::vector<std::string> LastReadings(const std::vector<std::string>&, const std::vector<std::string>& pinyins) {
    std::vector<std::string> out(pinyins.size());
    for (size_t i = 0; i < pinyins.size(); ++i) {
        // The text after the last "*" is taken: "de*dí*dì" gives "dì"; settled pinyins have no "*"
        // and stay empty.
        size_t star = pinyins[i].rfind('*');
        if (star != std::string::npos) out[i] = pinyins[i].substr(star + 1);
    }
    return out;
}

class ReadingSettlingTest : public ::testing::Test {
protected:
    ReadingSettlingTest() { box.SetText(gbk(kList)); }
    HeadlessTextBox box;
    std::vector<std::string> notices;
    // Members are built in declaration order, so box and notices exist when the settler takes
    // them; the lambda keeps only the notice text.
    ReadingSettler settler{box, LastReadings, [this](int, const std::string& t, int) { notices.push_back(t); }};
};

TEST(AnnotatedEntries, KindsReadingsAndSentences) {
    const auto entries = ReadAnnotatedEntries(gbk(kList));
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(KindOf(entries[0]), EntryKind::Character);
    EXPECT_EQ(KindOf(entries[3]), EntryKind::Mark);
    EXPECT_EQ(KindOf(entries[4]), EntryKind::LineBreak);
    EXPECT_TRUE(entries[1].Unsettled());
    EXPECT_FALSE(entries[2].Unsettled());
    EXPECT_EQ(ReadingsOf(entries[1]), (std::vector<std::string>{gbk("de"), gbk("dí"), gbk("dì")}));

    // The sentence stops at 。 and at the line break; the item is found inside it.
    SentenceExcerpt s = SentenceAround(entries, 1);
    EXPECT_EQ(s.text, gbk("我的书。"));
    EXPECT_EQ(s.text.substr(s.highlightStart, s.highlightLength), gbk("的"));
    s = SentenceAround(entries, 7);
    EXPECT_EQ(s.text, gbk("长大了"));
    EXPECT_EQ(s.text.substr(s.highlightStart, s.highlightLength), gbk("了"));
    // A long sentence is cut around the item, and the cut shows.
    s = SentenceAround(entries, 7, 1);
    EXPECT_EQ(s.text, gbk("…大了"));

    // A line without "(" after its first byte is no entry; a hand-edited blank line is skipped.
    EXPECT_EQ(ReadAnnotatedEntries(gbk("(x)\n\n春(chūn)\nabc\n")).size(), 1u);
}

TEST_F(ReadingSettlingTest, ChoiceShowsTheSuggestionFirst) {
    EXPECT_EQ(settler.UnsettledCount(), 3u);
    auto choice = settler.ChoiceAt(1);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->item, gbk("的"));
    // LastReadings suggests dì, so it leads.
    EXPECT_EQ(choice->readings, (std::vector<std::string>{gbk("dì"), gbk("de"), gbk("dí")}));
    EXPECT_EQ(choice->sentence.text, gbk("我的书。"));
    EXPECT_FALSE(settler.ChoiceAt(0)) << "settled";
    EXPECT_FALSE(settler.ChoiceAt(99));
}

TEST_F(ReadingSettlingTest, SettlingOneRewritesOnlyItsLine) {
    EXPECT_FALSE(settler.Settle(1, gbk("zhǎng"))) << "not one of its readings";
    EXPECT_FALSE(settler.Settle(0, gbk("wǒ"))) << "already settled";
    // Both refusals leave the text unchanged.
    EXPECT_EQ(box.GetText(), gbk(kList));
    ASSERT_TRUE(settler.Settle(1, gbk("de")));
    EXPECT_EQ(box.GetText(), gbk("我(wǒ)\n的(de)\n书(shū)\n。(。)\n#(#)\n长(cháng*zhǎng)\n大(dà)\n了(le*liǎo)\n"));
    EXPECT_EQ(settler.UnsettledCount(), 2u);
    EXPECT_EQ(box.Highlights().size(), 2u) << "the remaining \"*\" stay highlighted";
    // Two entries are still unsettled, so there is no notice.
    EXPECT_TRUE(notices.empty());
}

TEST_F(ReadingSettlingTest, NextUnsettledWrapsRound) {
    // The desktop's list view reads the settler again on every change of the box.
    box.OnChanged([this] { settler.UnsettledCount(); });
    EXPECT_EQ(settler.FirstUnsettled(), 1u);
    EXPECT_EQ(settler.NextUnsettled(1), 5u);
    EXPECT_EQ(settler.NextUnsettled(5), 7u);
    EXPECT_EQ(settler.NextUnsettled(7), 1u);
    settler.Settle(5, gbk("zhǎng"));
    settler.Settle(7, gbk("le"));
    EXPECT_EQ(settler.NextUnsettled(1), 1u) << "the only one left";
    settler.Settle(1, gbk("de"));
    EXPECT_FALSE(settler.NextUnsettled(1));
    EXPECT_FALSE(settler.FirstUnsettled());
    // Exactly one notice, from the last of the three settles.
    EXPECT_EQ(notices, std::vector<std::string>{gbk("多音字的读音已全部确定。")});
}

TEST_F(ReadingSettlingTest, SettleAllTakesEverySuggestionAndLeavesNoStar) {
    EXPECT_EQ(settler.SettleAll(), 3u);
    // LastReadings picks dì, zhǎng and liǎo.
    EXPECT_EQ(box.GetText(), gbk("我(wǒ)\n的(dì)\n书(shū)\n。(。)\n#(#)\n长(zhǎng)\n大(dà)\n了(liǎo)\n"));
    // Nothing is left, so the second call returns 0 and posts no second notice.
    EXPECT_EQ(settler.SettleAll(), 0u);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(ReadingSettlingTest, HandEditsAreReadAgainAndStrangeSuggestionsFallBack) {
    // The text is changed behind the settler's back; the next read sees the difference.
    box.SetText(gbk("行(xíng*háng)\n"));
    EXPECT_EQ(settler.Entries().size(), 1u);
    EXPECT_EQ(settler.Suggestions()[0], gbk("háng"));

    // A second settler over the same box, whose suggester names "zzz" for every item.
    ReadingSettler odd(box, [](const auto& items, const auto&) { return std::vector<std::string>(items.size(), "zzz"); });
    EXPECT_EQ(odd.Suggestions()[0], gbk("xíng")) << "a reading it does not offer is replaced by the first";
    ReadingSettler stand(box, FirstReadings);
    EXPECT_EQ(stand.ChoiceAt(0)->readings.front(), gbk("xíng"));
}

}  // namespace
}  // namespace szt
