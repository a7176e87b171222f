/*
 * Checks the copybook page builders byte for byte against pages written in a short token language.
 * Expand turns a token string into the HTML each page is expected to hold, and Table or Flow wraps
 * that in the page frame the builder should use. Characters, With and Rules make item lists and
 * item rules with known content, and Block and NameSections build the token strings that repeat
 * from case to case. The tracing-rows test also checks SmallCharacterHtml against the same page
 * with its cell size halved.
 */
#include "worksheet/copybook/CopybookPages.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "testing/GbkLiteral.h"
#include "worksheet/SheetPages.h"

namespace szt::copybook {
namespace {

// The expected pages are written in short tokens and expanded here. The literals are typed
// again on purpose: a slip in the page code must not be copied into the expectation.
//   tr /tr br        row open, row close, line break
//   C3 c3 S G        character cell (56 px), small character cell (28 px), spacer cell, grid cell
//   p3 h0003 b30001  pinyin, character and stroke images with that number string
//   g                grid image
//   X*5              token X five times
const std::string kHead =
    "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n</head>\n<body>\n";
const std::string kTable = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n";
const std::string kEnd = "</body>\n</html>\n";

std::string ExpandOne(const std::string& token) {
    // Whole-token matches are looked up first, so "S", "G" and "g" never reach the prefix switch
    // below.
    static const std::map<std::string, std::string> fixed = {
        {"tr", "<tr>\n"},
        {"/tr", "</tr>\n"},
        {"br", "<br>\n"},
        {"S", "<td><img src=\".\\Blank.png\" width=56px height=8px /></td>\n"},
        {"G", "<td><img src=\".\\HanZiGrid.png\" width=56px height=56px /></td>\n"},
        {"g", "<img src=\".\\HanZiGrid.png\" width=56px height=56px />\n"},
    };
    if (auto it = fixed.find(token); it != fixed.end()) return it->second;
    // Everything after the one-letter prefix is the number string, so "h0003" gives HanZi0003.png
    // and "b30001" gives BiHua30001.png.
    const std::string n = token.substr(1);
    switch (token[0]) {
        case 'C': return "<td><img src=\".\\png\\HanZi" + n + ".png\" width=56px height=56px /></td>\n";
        case 'c': return "<td><img src=\".\\png\\HanZi" + n + ".png\" width=28px height=28px /></td>\n";
        case 'p': return "<img src=\".\\png\\PinYin" + n + ".png\" width=56px height=28px />\n";
        case 'h': return "<img src=\".\\png\\HanZi" + n + ".png\" width=56px height=56px />\n";
        case 'b': return "<img src=\".\\png\\BiHua" + n + ".png\" width=28px height=28px />\n";
    }
    // An unknown token fails the test but still returns an empty string, so the other tokens are
    // compared as well.
    ADD_FAILURE() << "unknown token " << token;
    return {};
}

std::string Expand(const std::string& tokens) {
    std::istringstream in(tokens);
    std::string out;
    // Tokens are split on whitespace, so a trailing space after a token does no harm when strings
    // are joined.
    for (std::string token; in >> token;) {
        int times = 1;
        // "g*12" gives twelve copies of "g"; the count comes from the digits after the star, and
        // the star and count are cut off first.
        if (auto star = token.find('*'); star != std::string::npos) {
            times = std::stoi(token.substr(star + 1));
            token.resize(star);
        }
        for (int k = 0; k < times; ++k) out += ExpandOne(token);
    }
    return out;
}

// Table pages also carry the table open and close lines; Flow pages have only the head and end.
std::string Table(const std::string& tokens) { return kHead + kTable + Expand(tokens) + "</table>\n" + kEnd; }
std::string Flow(const std::string& tokens) { return kHead + Expand(tokens) + kEnd; }

/// "C0 C1 ... C{to-1}" for a token prefix.
std::string Span(const std::string& prefix, int from, int to) {
    std::string out;
    // Each token ends in a space, so Span("C", 16, 20) gives "C16 C17 C18 C19 " and can be joined
    // directly to "/tr".
    for (int i = from; i < to; ++i) out += prefix + std::to_string(i) + " ";
    return out;
}

/// `count` different characters, none of them punctuation.
std::vector<std::string> Characters(int count) {
    const std::string pool = "春天来了风吹大熊猫和银行美丽的花园里有小鸟在唱歌";
    std::vector<std::string> out;
    // Reads the pool three bytes at a time and converts each character with gbk; the pool holds 24
    // distinct characters, so count must be at most 24.
    for (size_t at = 0; static_cast<int>(out.size()) < count; at += 3) out.push_back(gbk(pool.substr(at, 3)));
    return out;
}

std::vector<std::string> With(std::vector<std::string> items, std::initializer_list<std::pair<size_t, std::string>> inserts) {
    // Inserts are made in order, so each position counts in the list as already changed: {{3, x},
    // {7, y}} on 15 items puts y at index 7 of the 16 items that result.
    for (const auto& [at, item] : inserts) items.insert(items.begin() + static_cast<long>(at), item);
    return items;
}

ItemRules Rules(int strokes = 3) {
    ItemRules rules;
    // Only the two marks ， and 。 count as punctuation, so "&" is writable and gets a block in
    // CopybookHtml and TracingGridCopybookHtml.
    rules.isPunctuation = [](std::string_view s) { return s == gbk("，") || s == gbk("。"); };
    rules.isKnownCharacters = [](std::string_view s) {
        return s != "#" && s != "&" && s != gbk("，") && s != gbk("。");
    };
    // 春 always has 5 strokes, so a case can tell item 0 from the others by how many stroke images
    // it has.
    rules.strokeCount = [strokes](std::string_view s) { return s == gbk("春") ? 5 : strokes; };
    return rules;
}

// Written out in full, so this case does not depend on the token helpers being correct.
TEST(CopybookPagesTest, TracingRowsPageIsWrittenExactly) {
    EXPECT_EQ(TracingRowsHtml({gbk("春"), "#"}),
              "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\"/>\n"
              "</head>\n<body>\n<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\n<tr>\n"
              "<td><img src=\".\\png\\HanZi0.png\" width=56px height=56px /></td>\n</tr>\n</table>\n</body>\n</html>\n");
}

TEST(CopybookPagesTest, TracingRowsBreakAtLineEndsAndAfterSixteenCells) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::string tokens;
    } cases[] = {
        {"a line of 20 gives a full row and a row of 4", With(Characters(20), {{20, "#"}}),
         "tr " + Span("C", 0, 16) + "/tr tr " + Span("C", 16, 20) + "/tr"},
        {"a line of exactly 16: its # arrives with no row open and gives an empty row",
         With(Characters(16), {{16, "#"}, {17, gbk("天")}}), "tr " + Span("C", 0, 16) + "/tr tr /tr tr C17"},
        {"empty lines give empty rows", {"#", "#", gbk("春")}, "tr /tr tr /tr tr C2"},
        {"blanks and punctuation get cells; the last line has no #",
         {gbk("春"), "&", gbk("天"), gbk("，"), "#", gbk("来"), gbk("。")}, "tr C0 C1 C2 C3 /tr tr C5 C6"},
        {"nothing to write", {}, ""},
    };
    // Each case is compared twice: once with the large cells, then through SmallCharacterHtml with
    // the cells replaced by 28-pixel ones.
    for (const auto& c : cases) {
        const std::string html = TracingRowsHtml(c.items);
        EXPECT_EQ(html, Table(c.tokens)) << c.what;
        // The answer of 填空 is the same page with 28-pixel cells.
        std::string small = html;
        // The search resumes at the replaced text, which no longer matches, so the loop always
        // ends.
        for (size_t at = small.find("56px height=56px"); at != std::string::npos;
             at = small.find("56px height=56px", at))
            small.replace(at, 16, "28px height=28px");
        EXPECT_EQ(SmallCharacterHtml(c.items), small) << c.what;
    }
}

TEST(CopybookPagesTest, FillInGivesEveryTextRowASpacerRow) {
    const std::string spacer = "tr S*16 /tr ";
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::string tokens;
    } cases[] = {
        {"two lines, the last without #", {gbk("春"), gbk("天"), "#", gbk("来")},
         spacer + "tr C0 C1 /tr " + spacer + "tr C3"},
        {"an empty line gives a spacer row and an empty row", {gbk("春"), "#", "#", gbk("来"), "#"},
         spacer + "tr C0 /tr " + spacer + "tr /tr " + spacer + "tr C3 /tr"},
        {"a line of 17 continues in the next group", Characters(17),
         spacer + "tr " + Span("C", 0, 16) + "/tr " + spacer + "tr C16"},
        {"a line of exactly 16 leaves its # to start a group of its own", With(Characters(16), {{16, "#"}}),
         spacer + "tr " + Span("C", 0, 16) + "/tr " + spacer + "tr /tr"},
        {"nothing to write", {}, ""},
    };
    // The second case shows that one "#" closes its own row and a second "#" then opens a new
    // group with an empty row.
    for (const auto& c : cases) EXPECT_EQ(FillInHtml(c.items), Table(c.tokens)) << c.what;
}

/// The common head of the per-character copybooks, optionally with `strokes` stroke steps.
std::string Block(int i, int strokes = 0) {
    const std::string n = std::to_string(i);
    // Item i's pinyin numbers are i, i followed by 0000 and i followed by 1111, so item 3 gives p3
    // p30000 p31111.
    std::string out = "p" + n + " p" + n + "0000 p" + n + "1111 ";
    // Stroke step j is padded to four digits after the item number: item 3 step 12 gives b30012.
    for (int j = 1; j <= strokes; ++j) out += "b" + n + (j < 10 ? "000" : "00") + std::to_string(j) + " ";
    return out + "br h" + n + " h" + n + "0000 h" + n + "1111 ";
}

TEST(CopybookPagesTest, CopybookSkipsPunctuationAndLineBreaksAndShowsStrokesOnlyWhenSwitchedOn) {
    // Blocks keep their list positions: 天 is item 3 even though only two items are skipped before
    // it.
    const std::vector<std::string> items = {gbk("春"), gbk("，"), "#", gbk("天")};
    EXPECT_EQ(CopybookHtml(items, Rules(), false), Flow(Block(0) + "g*12 br " + Block(3) + "g*12 br br"));
    EXPECT_EQ(CopybookHtml(items, Rules(), true),
              Flow(Block(0, 5) + "g*12 br " + Block(3, 3) + "g*12 br br"))
        << "春 has 5 strokes: steps 0001 to 0005";
    // With 12 strokes 天 reaches a two-digit step, which is written with only two padding zeros.
    EXPECT_NE(CopybookHtml(items, Rules(12), true).find("BiHua30012.png"), std::string::npos)
        << "step 12 of item 3";
    // An empty list still gives the single closing break that the builder always adds.
    EXPECT_EQ(CopybookHtml({}, Rules(), false), Flow("br"));
}

// Neither tracing copybook writes a gap image every 14 characters: on paper it only left a
// blank band, and the converter keeps rows together by itself.
TEST(CopybookPagesTest, TracingCopybookGivesEveryKnownCharacterARowWithoutGaps) {
    // The punctuation mark lands at 3 and the blank at 7, and both are skipped because Rules
    // counts neither as a known character.
    const std::vector<std::string> items = With(Characters(15), {{3, gbk("，")}, {7, "&"}});
    std::string tokens;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (i == 3 || i == 7) continue;
        // The tracing number is padded to four digits: item 3 gives h0003, item 12 gives h0012.
        const std::string four = (i < 10 ? "h000" : "h00") + std::to_string(i);
        tokens += Block(i) + four + "*12 br ";
    }
    EXPECT_EQ(TracingCopybookHtml(items, Rules(), false), Flow(tokens));
}

TEST(CopybookPagesTest, TracingGridCopybookSkipsPunctuationWithoutGaps) {
    // Of the 16 items, the blank at 13 still gets a block; only the comma at 14 is skipped.
    const std::vector<std::string> items = With(Characters(14), {{13, "&"}, {14, gbk("，")}});
    std::string tokens;
    for (int i = 0; i < 16; ++i) {
        if (i == 14) continue;
        const std::string four = (i < 10 ? "h000" : "h00") + std::to_string(i);
        tokens += Block(i) + "g g " + four + " g " + four + " g " + four + " g " + four + " g " + four + " g br ";
    }
    EXPECT_EQ(TracingGridCopybookHtml(items, Rules(), false), Flow(tokens + "br"));
    // With pictures on, 春 gets its five stroke steps between the pinyin and the model line.
    EXPECT_EQ(TracingGridCopybookHtml({gbk("春")}, Rules(), true),
              Flow(Block(0, 5) + "g g h0000 g h0000 g h0000 g h0000 g h0000 g br br"));
}

/// Section 1 and 2 of the name copybook for items 0..n-1: item 0 is 春 with 5 stroke steps,
/// the others have `strokes`.
std::string NameSections(int n, int strokes) {
    std::string tokens;
    for (int i = 0; i < n; ++i) {
        // Item 0 is 春 with 5 steps; the single digit after "000" holds only while every count
        // stays below 10.
        for (int j = 1; j <= (i == 0 ? 5 : strokes); ++j) tokens += "b" + std::to_string(i) + "000" + std::to_string(j) + " ";
        tokens += "br h" + std::to_string(i) + " ";
        for (int k = 0; k < 7; ++k) tokens += "h000" + std::to_string(i) + " g ";
        tokens += "br ";
    }
    tokens += "br ";
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 7; ++k) tokens += "h000" + std::to_string(i) + " g ";
        // Three-character names get one more grid per line in the second section.
        tokens += n == 3 ? "g br " : "br ";
    }
    return tokens + "br br ";
}

TEST(CopybookPagesTest, NameCopybookForOneToFourCharacters) {
    // For two characters each line is three trace-trace-grid-grid groups and two more grids, 14
    // images in all.
    const std::string two = "h0000 h0001 g g h0000 h0001 g g h0000 h0001 g g g g br ";
    const std::string three = "h0000 h0001 h0002 g g g ";
    const std::string four = "h0000 h0001 h0002 h0003 g g g g br ";
    struct Case {
        int n;
        std::string name;
    } cases[] = {
        {1, ""},
        {2, two + two + two + two + two},
        {3, three + three + three + three + three + three + three + three + three + three + three + three + three +
                three + three},
        {4, four + four + four + four + four},
    };
    // A single character writes both sections but no whole-name lines, because no branch handles n
    // of 1.
    for (const auto& c : cases)
        EXPECT_EQ(NameCopybookHtml(Characters(c.n), Rules(2)), Flow(NameSections(c.n, 2) + c.name + "br"))
            << c.n << " characters";
}

TEST(CopybookPagesTest, NameCopybookOfSixCharactersWritesTheNameFromTheFirstFour) {
    // With 0 strokes only 春 adds stroke images, which keeps the page short.
    const std::string html = NameCopybookHtml(Characters(6), Rules(0));
    EXPECT_NE(html.find("HanZi5.png"), std::string::npos) << "every character still gets its model";
    const std::string four = Expand("h0000 h0001 h0002 h0003 g g g g br ");
    std::string fiveLines;
    for (int k = 0; k < 5; ++k) fiveLines += four;
    // The 5 is the length of the closing "<br>\n" that follows the name lines.
    EXPECT_EQ(html.substr(html.size() - fiveLines.size() - 5 - kEnd.size()), fiveLines + "<br>\n" + kEnd);
}

TEST(CopybookPagesTest, PairedGridStartsEachLineOnANewRow) {
    // The breaks sit at 4 and 10 of 11 items, so C4 and C10 never appear and the second row holds
    // five pairs.
    const std::vector<std::string> items = With(Characters(9), {{4, "#"}, {10, "#"}});
    EXPECT_EQ(PairedGridHtml(items), Table("tr C0 G C1 G C2 G C3 G /tr tr C5 G C6 G C7 G C8 G C9 G /tr"));
    // A line of exactly eight pairs has closed its row already; blank lines add no row.
    EXPECT_EQ(PairedGridHtml(With(Characters(9), {{8, "#"}, {9, "#"}})),
              Table("tr C0 G C1 G C2 G C3 G C4 G C5 G C6 G C7 G /tr tr C10 G"));
    // No items means no rows, only the table frame.
    EXPECT_EQ(PairedGridHtml({}), Table("")) << "right after start-up there is no list: an empty table";
}

}  // namespace
}  // namespace szt::copybook
