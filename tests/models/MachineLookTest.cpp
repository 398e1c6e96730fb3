// Each machine drawn from two sides on a private X server: the picture shows a machine (not
// an empty frame) and it is not the old box art any more (kept as pictures in boxart/).
// With YI_SAVE_LOOKS=DIR set, the pictures are also written there to be looked at.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <glm/gtc/type_ptr.hpp>
#include <gtest/gtest.h>

#include "content/Vehicles.h"
#include "content/machines/Excavator.h"
#include "content/machines/Forklift.h"
#include "content/machines/Worker.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "tests/support/drawing/DrawingTest.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
const glm::vec4 kSky{0.55f, 0.7f, 0.9f, 1.0f};

struct View {
    const char* name;
    glm::vec3 eye;  // relative to the machine, which faces +z
};

// A machine as the game builds it, standing at the origin facing +z; how near the camera comes
// (the views are for a machine of about three metres) and the height it looks at.
struct Machine {
    std::string name;
    std::function<void(engine::World&)> build;
    float nearness = 1.0f;
    float middle = 1.2f;
};

Machine FromTemplate(const engine::Template& t) {
    return {t.name, [t](engine::World& world) { engine::Copy(world, t); }};
}

const View kViews[] = {{"front", {4.2f, 2.6f, 5.0f}}, {"back", {-4.2f, 3.0f, -5.0f}}};

class MachineLookTest : public testing_support::DrawingTest {
protected:
    MachineLookTest() : DrawingTest({kWidth, kHeight}) {}

    engine::Image Draw(const Machine& machine, const View& view) {
        world().ClearScene();
        engine::SceneObject& sun = world().CreateObject("Sun");
        sun.transform().SetEulerAngles({50, 30, 0});
        sun.AddComponent<engine::Light>();
        engine::SceneObject& eye = world().CreateObject("Camera");
        glm::vec3 target{0, machine.middle, 0};
        eye.transform().SetPosition(target + (view.eye - glm::vec3(0, 1.2f, 0)) * machine.nearness);
        eye.transform().LookAt(target);
        eye.AddComponent<engine::Camera>()->backgroundColor = kSky;
        machine.build(world());
        window_->PollEvents();
        StepFrames(1);
        return window_->renderer().ReadFrame();
    }
};

// Share of pixels that are not the sky.
double Covered(const engine::Image& image) {
    size_t n = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        int dr = image.rgba[i] - static_cast<int>(kSky.r * 255), dg = image.rgba[i + 1] - static_cast<int>(kSky.g * 255);
        if (std::abs(dr) + std::abs(dg) > 12) ++n;
    }
    return static_cast<double>(n) / static_cast<double>(image.width * image.height);
}

// Mean difference per channel, 0..255.
double Difference(const engine::Image& a, const engine::Image& b) {
    if (a.rgba.size() != b.rgba.size()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

TEST_F(MachineLookTest, EachMachineShowsFromBothSidesAndIsNoLongerTheBoxArt) {
    const char* save = std::getenv("YI_SAVE_LOOKS");
    const Machine machines[] = {FromTemplate(content::BulldozerTemplate()), FromTemplate(content::DumperTruckTemplate()),
                                FromTemplate(content::ExcavatorTemplate()), FromTemplate(content::CementMixerTemplate()),
                                {"Forklift", [](engine::World& world) { content::BuildForklift(world, nullptr, glm::vec3(0.0f), 0.0f); }, 0.8f},
                                {"Worker", [](engine::World& world) { content::DressWorker(world.CreateObject("Worker")); }, 0.4f, 0.9f}};
    for (const Machine& machine : machines) {
        for (const View& view : kViews) {
            std::string name = machine.name + "-" + view.name;
            SCOPED_TRACE(name);
            engine::Image picture = Draw(machine, view);
            if (save) engine::SaveImagePng(picture, std::string(save) + "/" + name + ".png");
            double covered = Covered(picture);
            EXPECT_GT(covered, 0.04) << "hardly anything drawn";
            EXPECT_LT(covered, 0.8) << "the machine fills the whole frame";
            auto old = engine::LoadImageFile(std::string(YI_BOX_ART_DIR) + "/" + name + ".png");
            ASSERT_TRUE(old) << "no picture of the box art to compare with";
            EXPECT_GT(Difference(picture, *old), 1.5) << "looks like the box art";
        }
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "model"));
}

TEST_F(MachineLookTest, TheSkyRunsFromHazeAtTheHorizonToBlueAboveAndFogHidesWhatIsFar) {
    world().ClearScene();
    engine::SceneObject& eye = world().CreateObject("Camera");
    eye.transform().SetPosition({0, 2, 0});
    eye.AddComponent<engine::Camera>()->backgroundColor = {1, 0, 1, 1};
    auto* sky = world().CreateObject("Sky").AddComponent<engine::Sky>();
    // Two red boxes filling the same share of the picture, one near and one far away.
    for (float z : {8.0f, 400.0f}) {
        engine::SceneObject& box = world().CreateObject("Box");
        box.transform().SetPosition({z < 100 ? -1.5f : 75.0f, 2.0f, z});
        box.transform().SetLocalScale(glm::vec3(z / 8.0f));
        box.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(1, 0, 0, 1))->material().unlit = true;
    }
    eye.transform().SetEulerAngles({0, 0, 0});
    window_->PollEvents();
    StepFrames(1);
    engine::Image frame = window_->renderer().ReadFrame();
    auto pixel = [&](int x, int y) { return glm::vec3(glm::make_vec3(&frame.rgba[static_cast<size_t>(y * kWidth + x) * 4])) / 255.0f; };
    glm::vec3 top = pixel(kWidth / 2, 2), horizon = pixel(kWidth / 2, kHeight / 2 - 2);
    EXPECT_NEAR(glm::distance(horizon, sky->horizon), 0.0f, 0.08f);
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r + 0.1f) << "bluer higher up";
    EXPECT_GT(glm::distance(top, glm::vec3(1, 0, 1)), 0.5f) << "the sky, not the camera's flat background";
    glm::vec3 near = pixel(kWidth / 2 - 40, kHeight / 2), far = pixel(kWidth - 8, kHeight / 2);
    EXPECT_GT(near.r, 0.9f);
    EXPECT_LT(near.g, 0.1f);
    EXPECT_NEAR(glm::distance(far, sky->horizon), 0.0f, 0.08f) << "beyond the haze";
}

TEST_F(MachineLookTest, AntiAliasingBlendsTheEdgesWhenItIsOn) {
    // A red box turned against a black background: without samples every pixel is one or the
    // other; with four, the edges take shades between.
    auto mixedPixels = [&](int samples) {
        world().ClearScene();
        window_->renderer().SetSamples(samples);
        engine::SceneObject& eye = world().CreateObject("Camera");
        eye.transform().SetPosition({0, 0, -5});
        eye.AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
        engine::SceneObject& box = world().CreateObject("Box");
        box.transform().SetEulerAngles({0, 0, 30});
        box.transform().SetLocalScale(glm::vec3(2.0f));
        box.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), glm::vec4(1, 0, 0, 1))->material().unlit = true;
        window_->PollEvents();
        StepFrames(1);
        engine::Image frame = window_->renderer().ReadFrame();
        int mixed = 0;
        for (size_t i = 0; i < frame.rgba.size(); i += 4) {
            if (frame.rgba[i] > 20 && frame.rgba[i] < 235) ++mixed;
        }
        return mixed;
    };
    EXPECT_EQ(mixedPixels(0), 0);
    EXPECT_GT(mixedPixels(4), 40);
    window_->renderer().SetSamples(0);
}

}  // namespace
