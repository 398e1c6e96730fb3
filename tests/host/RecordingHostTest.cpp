/*
 * Checks the host used by other tests, which keeps the calls made to it and sends answers on
 * demand. Calls go through Host::Current, a setting shared by the whole process, so they reach
 * whichever host was installed last. Scripted answers take the same HostMessages queue as real
 * ones and need a frame to arrive.
 */
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

#include "AnswerRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Host;
using engine::HostCall;
using engine::RecordingHost;

class RecordingHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::HostMessages::Clear();
    }
    void TearDown() override {
        // Uninstalls the test's host, since the current host is static and would otherwise stay in
        // place for the next test.
        Host::Install(nullptr);
        TestWorld::TearDown();
    }
};

TEST_F(RecordingHostTest, KeepsEveryCallOfTheCurrentHostInOrder) {
    auto host = std::make_shared<RecordingHost>();
    Host::Install(host);

    Host::Current().Call("ADShowNative", "101");
    Host::Current().Call("onChannelInfo", "");
    Host::Current().Call("ADShowNative", "103");

    EXPECT_EQ(host->Calls(), (std::vector<HostCall>{{"ADShowNative", "101"}, {"onChannelInfo", ""}, {"ADShowNative", "103"}}));
    // CallsOf picks out one request and keeps the order, so 101 comes before 103 although another
    // call lies between them.
    EXPECT_EQ(host->CallsOf("ADShowNative"), (std::vector<HostCall>{{"ADShowNative", "101"}, {"ADShowNative", "103"}}));
    host->ClearCalls();
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(RecordingHostTest, AScriptedAnswerArrivesAtTheNextFrame) {
    auto host = std::make_shared<RecordingHost>();
    Host::Install(host);
    auto* receiver = world().CreateObject("Bridge").AddComponent<testing_support::AnswerRecorder>();

    host->Answer("Bridge", "callBool", "true");
    // Answer only queues the text; a handler that ran at once would already show here.
    EXPECT_TRUE(receiver->answers.empty());
    StepFrames(1);

    ASSERT_EQ(receiver->answers.size(), 1u);
    EXPECT_EQ(receiver->answers[0].method, "callBool");
    EXPECT_EQ(receiver->answers[0].text, "true");
}

TEST_F(RecordingHostTest, ReplacingTheHostSendsLaterCallsToTheNewOne) {
    auto first = std::make_shared<RecordingHost>();
    auto second = std::make_shared<RecordingHost>();
    Host::Install(first);
    Host::Current().Call("onReady", "");
    Host::Install(second);
    Host::Current().Call("onEnterGame", "");

    // The replaced host keeps its own record, and the test's shared pointer keeps it alive to be
    // read.
    EXPECT_EQ(first->Calls(), (std::vector<HostCall>{{"onReady", ""}}));
    EXPECT_EQ(second->Calls(), (std::vector<HostCall>{{"onEnterGame", ""}}));

    // With none installed a call is dropped, not lost silently.
    Host::Install(nullptr);
    Host::Current().Call("onVibrateShort", "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no host installed: call onVibrateShort dropped"));
    // Still one call: after the uninstall, the last host no longer receives anything.
    EXPECT_EQ(second->Calls().size(), 1u);
}

}  // namespace
