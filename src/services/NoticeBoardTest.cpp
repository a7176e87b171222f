/*
 * Tests the notice board. A later posting replaces the earlier one, and taking empties the slot.
 * One suppression drops just the next posting, whichever slot it targets. One-byte texts are never
 * handed out, the status text is taken once, and postings from four threads always arrive whole.
 */
#include "services/NoticeBoard.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace szt {
namespace {

TEST(NoticeBoard, ALaterPostingReplacesTheSlot) {
    NoticeBoard b;
    b.PostNotice(1, "first", 5);
    b.PostNotice(3, "second", 2);
    auto n = b.TakeNotice();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->text, "second");
    EXPECT_EQ(n->kind, 3);
    EXPECT_EQ(n->seconds, 2);
    EXPECT_FALSE(b.TakeNotice()) << "taking empties the slot";
}

TEST(NoticeBoard, SuppressionDropsExactlyTheNextPostingOfEitherSlot) {
    NoticeBoard b;
    b.SuppressNextNotice();
    b.PostCaptionNotice("dropped", 3);
    b.PostNotice(1, "shown", 3);
    EXPECT_FALSE(b.TakeCaptionNotice());
    EXPECT_EQ(b.TakeNotice()->text, "shown");
}

TEST(NoticeBoard, TextsOfOneByteAreNotShown) {
    NoticeBoard b;
    b.PostNotice(1, "x", 3);
    EXPECT_FALSE(b.TakeNotice());
    b.SetStatusText("status");
    EXPECT_EQ(*b.TakeStatusText(), "status");
    EXPECT_FALSE(b.TakeStatusText());
}

TEST(NoticeBoard, ConcurrentPostingsNeverTearASlot) {
    NoticeBoard b;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&b, t] {
            // Thread t posts 10 + t copies of 'a' + t with kind and seconds both t; thread 2, for
            // example, posts twelve 'c' characters with kind 2 and 2 seconds.
            for (int i = 0; i < 2000; ++i) b.PostNotice(t, std::string(10 + t, static_cast<char>('a' + t)), t);
        });
    for (int i = 0; i < 2000; ++i)
        if (auto n = b.TakeNotice()) {
            // Text, kind and seconds must all belong to the same posting; any mix of two postings
            // breaks this match.
            ASSERT_EQ(n->text, std::string(10 + n->kind, static_cast<char>('a' + n->kind)));
            ASSERT_EQ(n->seconds, n->kind);
        }
    for (auto& th : threads) th.join();
}

}  // namespace
}  // namespace szt
