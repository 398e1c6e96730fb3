/*
 * Covers both directions of the recording host. Calls made through the world's HostLink are kept
 * in order for comparison, and answers scripted on the host reach a named receiver at the next
 * frame. The host is given its world when made, but calls through the link reach it only while it
 * is installed.
 */
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

#include "AnswerRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::HostCall;
using engine::RecordingHost;

class RecordingHostTest : public testing_support::TestWorld {
protected:
    engine::HostLink& link() { return world().Part<engine::HostLink>(); }
};

TEST_F(RecordingHostTest, KeepsEveryCallOfTheCurrentHostInOrder) {
    auto host = std::make_shared<RecordingHost>(world());
    link().Install(host);

    link().Current().Call("ADShowNative", "101");
    link().Current().Call("onChannelInfo", "");
    link().Current().Call("ADShowNative", "103");

    EXPECT_EQ(host->Calls(), (std::vector<HostCall>{{"ADShowNative", "101"}, {"onChannelInfo", ""}, {"ADShowNative", "103"}}));
    // The filtered list drops the call in between and keeps the order of the rest.
    EXPECT_EQ(host->CallsOf("ADShowNative"), (std::vector<HostCall>{{"ADShowNative", "101"}, {"ADShowNative", "103"}}));
    host->ClearCalls();
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(RecordingHostTest, AScriptedAnswerArrivesAtTheNextFrame) {
    auto host = std::make_shared<RecordingHost>(world());
    link().Install(host);
    auto* receiver = world().CreateObject("Bridge").AddComponent<testing_support::AnswerRecorder>();

    host->Answer("Bridge", "callBool", "true");
    EXPECT_TRUE(receiver->answers.empty());
    StepFrames(1);

    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].method, "callBool");
    // The answer stays text; turning it into a boolean is left to the receiver.
    EXPECT_EQ(receiver->answers[0].text, "true");
}

TEST_F(RecordingHostTest, ReplacingTheHostSendsLaterCallsToTheNewOne) {
    // The test shares ownership of both hosts, so the first one's calls can still be read after it
    // is replaced.
    auto first = std::make_shared<RecordingHost>(world());
    auto second = std::make_shared<RecordingHost>(world());
    link().Install(first);
    link().Current().Call("onReady", "");
    link().Install(second);
    link().Current().Call("onEnterGame", "");

    EXPECT_EQ(first->Calls(), (std::vector<HostCall>{{"onReady", ""}}));
    EXPECT_EQ(second->Calls(), (std::vector<HostCall>{{"onEnterGame", ""}}));

    // With none installed a call is dropped, not lost silently.
    link().Install(nullptr);
    // Current() can be called through even with no host, so callers need no null check.
    link().Current().Call("onVibrateShort", "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no host installed: call onVibrateShort dropped"));
    EXPECT_EQ(second->Calls().size(), 1u);
}

}  // namespace
