/*
 * Follows answers from the host to components. Post puts an answer into the world's queue, and the
 * next frame hands it to the receiver on the object of that name. AnswerRecorder notes the frame
 * in which each answer reached it, which is how the tests tell prompt delivery from delivery a
 * frame later. The expected frame numbers rely on a new world counting its first stepped frame as
 * 1.
 */
#include "platform/host/HostMessages.h"

#include <gtest/gtest.h>

#include "AnswerRecorder.h"
#include "platform/host/RecordingHost.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::HostMessages;
using testing_support::AnswerRecorder;

class HostMessagesTest : public testing_support::TestWorld {
protected:
    // Asks the world each time instead of keeping a reference, since a reset drops the part and
    // makes a new one on the next use.
    HostMessages& messages() { return world().Part<HostMessages>(); }
    // The object's name is the address answers are posted to: the recorder registers only itself
    // and a handler, with no separate name.
    AnswerRecorder& Receiver(const std::string& name) {
        return *world().CreateObject(name).AddComponent<AnswerRecorder>();
    }
};

// Posts during its Update in the first frame only, and notes when each Update ran.
class FramePoster : public engine::Component {
public:
    void Update() override {
        // Noted before the early return, so frames without posts are listed too.
        updates.push_back(world().time().FrameCount());
        if (world().time().FrameCount() != 1) return;
        auto& messages = world().Part<HostMessages>();
        // The fields are receiver, method and text. A different method in the middle shows that
        // order holds across methods.
        messages.Post({"Bridge", "callMsg", "first"});
        messages.Post({"Bridge", "callChannel", "{}"});
        messages.Post({"Bridge", "callMsg", "third"});
    }
    std::vector<long> updates;
};

TEST_F(HostMessagesTest, AnswersPostedDuringAFrameArriveInOrderAtTheStartOfTheNext) {
    AnswerRecorder& receiver = Receiver("Bridge");
    auto* poster = world().CreateObject("Poster").AddComponent<FramePoster>();

    StepFrames(1);
    EXPECT_TRUE(receiver.answers.empty());

    StepFrames(1);
    ASSERT_EQ(receiver.answers.size(), 3u);
    EXPECT_EQ(receiver.answers[0].text, "first");
    EXPECT_EQ(receiver.answers[1].method, "callChannel");
    EXPECT_EQ(receiver.answers[2].text, "third");
    for (auto& a : receiver.answers) EXPECT_EQ(a.frame, 2);
    EXPECT_EQ(poster->updates, (std::vector<long>{1, 2}));

    // Further frames must not bring the same answers again: delivery takes them out of the queue.
    StepFrames(3);
    EXPECT_EQ(receiver.answers.size(), 3u);
}

TEST_F(HostMessagesTest, AnAnswerPostedWhileAnswersAreDeliveredWaitsForTheNextFrame) {
    auto& object = world().CreateObject("Bridge");
    auto* receiver = object.AddComponent<AnswerRecorder>();
    // Re-register with a handler that answers back, as a bridge asking again would.
    messages().AddReceiver(*receiver, [receiver](const std::string& method, const std::string& text) {
        receiver->answers.push_back({method, text, receiver->world().time().FrameCount()});
        // Only "ask" is answered, so the exchange ends with "again" instead of going on every
        // frame.
        if (text == "ask") receiver->world().Part<HostMessages>().Post({"Bridge", "callMsg", "again"});
    });
    messages().Post({"Bridge", "callMsg", "ask"});

    StepFrames(1);
    // One entry shows two things: the new handler replaced the recorder's own, which would have
    // added a second entry, and "again" was held back rather than delivered in the same pass.
    ASSERT_EQ(receiver->answers.size(), 1u);
    StepFrames(1);
    ASSERT_EQ(receiver->answers.size(), 2u);
    EXPECT_EQ(receiver->answers[1].text, "again");
    EXPECT_EQ(receiver->answers[1].frame, 2);
}

TEST_F(HostMessagesTest, AnswersForNoLiveReceiverAreDroppedWithAWarning) {
    AnswerRecorder& kept = Receiver("Bridge");
    AnswerRecorder& gone = Receiver("OldBridge");
    world().Destroy(gone.sceneObject());
    // After this frame the object is gone and the reference must not be used again. Its OnDestroy
    // has taken the receiver off the list.
    StepFrames(1);

    messages().Post({"Nobody", "callMsg", "x"});
    messages().Post({"OldBridge", "callFail", "y"});
    // Posted last, behind two answers that find no receiver, to show that a dropped answer does
    // not hold up those after it.
    messages().Post({"Bridge", "callMsg", "z"});
    StepFrames(1);

    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "host answer callMsg for unknown receiver \"Nobody\""));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "host answer callFail for unknown receiver \"OldBridge\""));
    ASSERT_EQ(kept.answers.size(), 1u);
    EXPECT_EQ(kept.answers[0].text, "z");
}

TEST_F(HostMessagesTest, DeliveryResumesAfterTheWorldIsReset) {
    Receiver("Bridge");
    messages().Post({"Bridge", "callMsg", "before"});
    // Drops the receiver's object without its hooks, every frame hook and the queue itself.
    world().Reset();

    AnswerRecorder& receiver = Receiver("Bridge");
    messages().Post({"Bridge", "callMsg", "after"});
    StepFrames(1);

    // Exactly one entry: "before" went with the old queue, although a receiver of the same name
    // exists again.
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].text, "after");
}

// Two worlds side by side: each has its own host, queue and receivers, and delivers at its own
// frames only.
TEST_F(HostMessagesTest, EachWorldKeepsItsOwnHostAndAnswers) {
    engine::World other;
    AnswerRecorder& here = Receiver("Bridge");
    AnswerRecorder& there = *other.CreateObject("Bridge").AddComponent<AnswerRecorder>();
    // The host is made for the other world, so its answers enter that world's queue. The fixture's
    // world gets no host, which the last check depends on.
    auto host = std::make_shared<engine::RecordingHost>(other);
    other.Part<engine::HostLink>().Install(host);

    host->Answer("Bridge", "callMsg", "for the other world");
    messages().Post({"Bridge", "callMsg", "for this world"});
    // One frame more than delivery needs, so an answer that had strayed into this world would have
    // shown up.
    StepFrames(2);
    ASSERT_EQ(here.answers.size(), 1u);
    EXPECT_EQ(here.answers[0].text, "for this world");
    EXPECT_TRUE(there.answers.empty()) << "delivered at its own world's frame only";

    other.Frame(kFrame);
    ASSERT_EQ(there.answers.size(), 1u);
    EXPECT_EQ(there.answers[0].text, "for the other world");
    EXPECT_EQ(here.answers.size(), 1u);

    // Calls go the opposite way, from a world to its host. The second one finds no host and ends
    // as a warning, without reaching the other world's recorder.
    other.Part<engine::HostLink>().Current().Call("onReady", "");
    world().Part<engine::HostLink>().Current().Call("onEnterGame", "");
    EXPECT_EQ(host->Calls(), (std::vector<engine::HostCall>{{"onReady", ""}}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no host installed: call onEnterGame dropped"));
}

}  // namespace
