// Drawing through a real GL context on a private Xvfb server with Mesa's software renderer.
#include <filesystem>
#include <functional>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBatches.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TransparencyGroup.h"
#include "tests/support/TempDir.h"
#include "tests/support/drawing/DrawingTest.h"

namespace {

using engine::Camera;
using engine::Image;
using engine::Light;
using engine::MeshRenderer;
using engine::SceneObject;

// The pixel positions in the canvas test depend on this size: 1280 x 720 canvas units on 320 x 180
// pixels come to four units a pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

struct Blob {
    int count = 0;
    glm::vec2 centre{0};  // pixels from the top-left
};

// Counts the matching pixels and averages their positions, with row 0 at the top of the picture.
// It expects four bytes a pixel with no padding between rows. Without a match the centre stays (0,
// 0), which is also a real corner, so look at the count before the centre.
Blob Find(const Image& image, const std::function<bool(const uint8_t*)>& match) {
    Blob b;
    glm::dvec2 sum(0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!match(&image.rgba[static_cast<size_t>(y * image.width + x) * 4])) continue;
            ++b.count;
            sum += glm::dvec2(x, y);
        }
    }
    if (b.count > 0) b.centre = glm::vec2(sum / static_cast<double>(b.count));
    return b;
}

// Pure red (255, 0, 0) passes, while white fails on its green and blue. A red darkened to 150 or
// less by shading fails too, so the boxes looked for with this are made unlit.
bool IsRed(const uint8_t* p) { return p[0] > 150 && p[1] < 80 && p[2] < 80; }

class RenderTest : public testing_support::DrawingTest {
protected:
    RenderTest() : DrawingTest({kWidth, kHeight}) {}
    // Reads scheduled_ as it stands at the time of the call, so a derived fixture has to fill the
    // list before the base set-up runs.
    void Configure(engine::GameWindowSettings& settings) override {
        settings.screenshotFolder = temp_.Path();
        settings.screenshots = scheduled_;
    }

    // Each call adds another camera and leaves the earlier ones in place. With several in the
    // scene, depth decides which one is shown.
    Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler, float depth = 0) {
        SceneObject& o = world().CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        Camera* c = o.AddComponent<Camera>();
        c->depth = depth;
        return *c;
    }

    // An unlit box keeps its colour whatever lights the scene has, which the colour-matching tests
    // rely on. Boxes made here start with the mesh from Mesh::Box(); a test that needs a mesh of
    // its own replaces it afterwards.
    MeshRenderer& MakeBox(const glm::vec3& position, const glm::vec4& color, bool unlit) {
        SceneObject& o = world().CreateObject("Box");
        o.transform().SetPosition(position);
        auto* r = o.AddComponent<MeshRenderer>(engine::Mesh::Box(), color);
        r->material().unlit = unlit;
        return *r;
    }

    // Steps one frame and then reads its pixels back, so the renderer's Stats() read after this
    // call describe the frame just returned. Game time moves on with each call.
    Image DrawFrame() {
        window_->PollEvents();
        StepFrames(1);
        return window_->renderer().ReadFrame();
    }

    std::vector<engine::ScheduledScreenshot> scheduled_;
    testing_support::TempDir temp_;
};

struct SideCase {
    const char* name;
    glm::vec3 cameraEuler;
    // Measured along the camera's own axes, so one offset means the same side of the picture
    // whichever way the camera is turned.
    glm::vec3 offset;  // camera's right, up, forward
};

TEST_F(RenderTest, ABoxIsDrawnWhereAndOnTheSideTheCameraSeesIt) {
    const SideCase cases[] = {
        {"right of a camera looking along +z", {0, 0, 0}, {2.5f, 0, 8}},
        {"left of a camera looking along +z", {0, 0, 0}, {-2.5f, 0, 8}},
        {"right of a camera turned to +x", {0, 90, 0}, {2.5f, 0, 8}},
        {"left of a camera turned round", {0, 180, 0}, {-2.5f, 0, 8}},
        {"above the middle of a camera looking down", {30, 45, 0}, {0, 1.5f, 8}},
        // Rolled over, the camera's up is the world's down: still the top of its picture.
        {"above the middle of a camera rolled over", {0, 0, 180}, {0, 1.5f, 8}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A camera or a red box left over from the case before would change which view is shown or
        // pull the blob's centre away.
        world().ClearScene();
        Camera& camera = MakeCamera({3, 2, -4}, c.cameraEuler);
        const engine::Transform& t = camera.transform();
        // Builds the world position from the camera's axes. In the first case these are the
        // world's own, so (3, 2, -4) with offset (2.5, 0, 8) gives (5.5, 2, 4).
        glm::vec3 at = t.Position() + t.Right() * c.offset.x + t.Up() * c.offset.y + t.Forward() * c.offset.z;
        MakeBox(at, {1, 0, 0, 1}, true);

        Image frame = DrawFrame();
        ASSERT_EQ(frame.width, kWidth);
        Blob box = Find(frame, IsRed);
        ASSERT_GT(box.count, 50) << "the box is not in the picture";
        // The upper limit is a quarter of the 57600 pixels, 14400; a box that filled the view
        // would have a centre that says nothing about its side.
        EXPECT_LT(box.count, kWidth * kHeight / 4) << "the box fills too much of the picture";

        glm::vec3 expected = camera.WorldToViewportPoint(at, static_cast<float>(kWidth) / kHeight);
        // Viewport y runs from 0 at the bottom to 1 at the top, while image rows count down, hence
        // the flip: 0.75 becomes row 45 of 180.
        glm::vec2 expectedPixel(expected.x * kWidth, (1 - expected.y) * kHeight);
        // The three pixels of slack are needed because, in perspective, the middle of a box's
        // outline is not quite the projection of its centre, and pixel indices are whole numbers.
        EXPECT_NEAR(box.centre.x, expectedPixel.x, 3.0f);
        EXPECT_NEAR(box.centre.y, expectedPixel.y, 3.0f);
        // The side the box must be on, independent of the projection maths above.
        if (c.offset.x > 0) {
            EXPECT_GT(box.centre.x, kWidth * 0.6f);
        } else if (c.offset.x < 0) {
            EXPECT_LT(box.centre.x, kWidth * 0.4f);
        }
        // Above means a small row number here: the centre must lie in the first 72 of the 180
        // rows.
        if (c.offset.y > 0) {
            EXPECT_LT(box.centre.y, kHeight * 0.4f);
        }
    }
}

TEST_F(RenderTest, TheFaceTowardsTheCameraIsTheOneDrawnAndLit) {
    // Sun behind the camera, no sky light: the near face is bright, the far face would be black.
    Camera& camera = MakeCamera({0, 0, -5}, {0, 0, 0});
    SceneObject& sun = world().CreateObject("Sun");
    Light* light = sun.AddComponent<Light>();
    light->color = glm::vec3(1);
    light->ambient = glm::vec3(0);
    // A negative scale on one axis reverses the winding of the triangles. A renderer that culled
    // by winding without allowing for it would drop the near face of the mirrored box and show the
    // unlit far one.
    for (glm::vec3 scale : {glm::vec3(1), glm::vec3(-1, 1, 1)}) {
        SCOPED_TRACE(scale.x < 0 ? "mirrored box" : "plain box");
        MeshRenderer& box = MakeBox({0, 0, 0}, {1, 1, 1, 1}, false);
        box.transform().SetLocalScale(scale * 2.0f);
        Image frame = DrawFrame();
        // Byte offset of pixel (160, 90): (90 * 320 + 160) * 4 = 115840.
        const uint8_t* middle = &frame.rgba[static_cast<size_t>((kHeight / 2) * kWidth + kWidth / 2) * 4];
        EXPECT_GT(middle[0], 200);
        EXPECT_GT(middle[1], 200);
        // Both boxes stand at the origin, so the plain one has to be gone before the mirrored one
        // is measured. The extra frame lets the world finish the removal.
        world().Destroy(box.sceneObject());
        StepFrames(1);
    }
    EXPECT_TRUE(camera.IsActiveAndEnabled());
}

TEST_F(RenderTest, TheEnabledCameraOfHighestDepthIsTheOneShown) {
    MakeCamera({0, 0, -5}, {0, 0, 0}, 0);
    // Same place as the first camera but turned round, so red in the picture tells which of the
    // two views was shown.
    Camera& away = MakeCamera({0, 0, -5}, {0, 180, 0}, 5);
    MakeBox({0, 0, 0}, {1, 0, 0, 1}, true);
    // A mesh naming vertices it does not have is skipped, not drawn out of bounds.
    SceneObject& broken = world().CreateObject("Broken");
    // Three vertices allow the indices 0 to 2; the 7 makes the mesh invalid.
    broken.AddComponent<MeshRenderer>(engine::Mesh::Build({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7}), glm::vec4(1));

    EXPECT_EQ(Find(DrawFrame(), IsRed).count, 0) << "the higher camera looks away from the box";
    away.SetEnabled(false);
    EXPECT_GT(Find(DrawFrame(), IsRed).count, 50);
    // Looked for after the first camera has drawn, since the mesh lies in its view and not in that
    // of the camera turned away.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "bad indices")) << "seen, the broken mesh is checked";
    // The component is enabled again before its object is switched off, so the next check rests on
    // the object's state alone.
    away.SetEnabled(true);
    away.sceneObject().SetActive(false);
    EXPECT_GT(Find(DrawFrame(), IsRed).count, 50);
}

TEST_F(RenderTest, MouseAndKeysReachTheInputLayerWithTheOriginAtTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Mouse coordinates are relative to a window, so the event names the one it belongs to.
    e.button.windowID = SDL_GetWindowID(window_->window().Handle());
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&k);
    // Both events are already queued, so one poll takes them in, and the step after it lets the
    // world see them.
    window_->PollEvents();
    StepFrames(1);

    // A held left button shows up as a single touch, told apart from real fingers by kMouseFinger.
    ASSERT_EQ(world().Part<engine::Input>().TouchCount(), 1);
    const engine::Touch& touch = world().Part<engine::Input>().Touches().front();
    EXPECT_EQ(touch.fingerId, engine::Input::kMouseFinger);
    // Events come in window units and touches in drawable pixels; the two differ on a high-density
    // display, so the expected position is scaled.
    glm::vec2 scale = glm::vec2(window_->window().DrawableSize()) / glm::vec2(window_->window().Size());
    EXPECT_FLOAT_EQ(touch.position.x, 10 * scale.x);
    // SDL counts y down from the top and a touch counts it up from the bottom. At scale 1 on a
    // drawable 180 pixels high, 20 becomes 160.
    EXPECT_FLOAT_EQ(touch.position.y, window_->window().DrawableSize().y - 20 * scale.y);
    EXPECT_TRUE(world().Part<engine::Input>().KeyHeld("space"));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // No frame is stepped here: polling alone must pass the quit request on to the application.
    window_->PollEvents();
    EXPECT_TRUE(world().application().QuitRequested());
}

class ScheduledScreenshotTest : public RenderTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, because Configure hands the list to the window
        // settings. temp_ exists by now, as members are built before SetUp runs.
        scheduled_ = {{0.5, temp_.File("half.png")}};
        RenderTest::SetUp();
    }
};

TEST_F(ScheduledScreenshotTest, ScreenshotsGoToTheFirstFreeNameOnF9AndAtTheirGameTime) {
    namespace fs = std::filesystem;
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeBox({0, 0, 0}, {1, 0, 0, 1}, true);
    // screenshot1 is taken already, so F9 writes screenshot2.
    std::FILE* taken = std::fopen(temp_.File("screenshot1.png").c_str(), "w");
    ASSERT_TRUE(taken);
    // An empty file is enough, because the name being taken is what counts and not what the file
    // holds.
    std::fclose(taken);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F9;
    SDL_PushEvent(&e);
    window_->PollEvents();
    StepFrames(1);
    // The picture is loaded back from disk, so the check covers the written file and its content,
    // not just its name.
    auto second = engine::LoadImageFile(temp_.File("screenshot2.png"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width, kWidth);
    EXPECT_GT(Find(*second, IsRed).count, 50);
    // One key press must leave one file.
    EXPECT_FALSE(fs::exists(temp_.File("screenshot3.png")));

    // A frame has passed already, so 0.45 s more still falls short of 0.5 as long as that frame
    // was shorter than 0.05 s. The 0.1 s that follows carries the clock past the mark.
    StepSeconds(0.45f);
    EXPECT_FALSE(fs::exists(temp_.File("half.png")));
    StepSeconds(0.1f);
    EXPECT_TRUE(fs::exists(temp_.File("half.png")));
    EXPECT_GE(world().time().GameTime(), 0.5);
}

TEST_F(RenderTest, ChineseAndEnglishTextsAreDrawnWithRealGlyphs) {
    engine::TextRenderer& text = window_->text();
    ASSERT_TRUE(text.Ready()) << "no font at " << text.FontPath();
    // Found through fontconfig, which prefers the font the game was drawn with (install-deps.sh
    // installs it).
    EXPECT_NE(text.FontPath().find("wqy-microhei"), std::string::npos) << text.FontPath();
    // Two different characters must give different pictures; a missing glyph draws the same box.
    auto pixels = [](const engine::GlTexture* t) {
        // Four bytes a pixel, the size glGetTexImage fills when asked for GL_RGBA in unsigned
        // bytes; a smaller buffer would be overrun.
        std::vector<uint8_t> out(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4);
        glBindTexture(GL_TEXTURE_2D, t->id);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return out;
    };
    const engine::GlTexture* ke = text.Get("客", 32);
    const engine::GlTexture* fu = text.Get("服", 32);
    ASSERT_TRUE(ke && fu);
    // Compares whole byte vectors, so textures of different sizes count as different as well.
    EXPECT_NE(pixels(ke), pixels(fu));
    // Compares the pointers, not the pixels: the same text at the same size must give back the
    // very same texture.
    EXPECT_EQ(text.Get("客", 32), ke) << "a text is rendered once and then reused";
    // An empty text has no texture, so code that calls Get has to be ready for null.
    EXPECT_EQ(text.Get("", 32), nullptr);

    window_->SetHelpShown(true);
    Image frame = DrawFrame();
    // This test puts no objects in the world, so the near-white pixels can be put down to the help
    // overlay.
    Blob letters = Find(frame, [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    EXPECT_GT(letters.count, 200) << "the help overlay shows no text";
}

TEST_F(RenderTest, TheTerrainShowsItsSecondLayerWhereItWasDugAndUploadsOnlyThatBlock) {
    // A 32 x 32 m square seen from straight above: world x to the right, z up the picture.
    auto data = std::make_shared<engine::TerrainData>(33, 33, glm::vec3(32, 4, 32), 32, 32, 2);
    SceneObject& ground = world().CreateObject("Terrain");
    // Moves the corner so that the 32 m square is centred on the origin and runs from -16 to 16 in
    // x and z.
    ground.transform().SetPosition({-16, 0, -16});
    ground.AddComponent<engine::Terrain>(data);
    Camera& camera = MakeCamera({0, 30, 0}, {90, 0, 0});
    camera.fieldOfView = 70;
    // The picture is not used; this frame is drawn so that the first full upload is over before
    // the digging is counted.
    DrawFrame();
    long afterFirst = window_->renderer().Terrain().UploadedSamples();
    // One full upload of both maps: 1089 height samples and 1024 weight samples, 2113 together.
    EXPECT_EQ(afterFirst, 33 * 33 + 32 * 32);

    engine::WeightBlock dug(4, 4, 2);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) dug.At(r, c, 1) = 1.0f;
    }
    // Weight samples are 1 m apart, so index 20 lies at 20 - 16 = 4.
    data->WriteLayerWeights(20, 20, dug);  // world x and z from 4 to 8
    Image frame = DrawFrame();
    // The 4 x 4 block counts as 16, one for each weight sample and not one for each layer. A full
    // upload would add at least 1024.
    EXPECT_EQ(window_->renderer().Terrain().UploadedSamples() - afterFirst, 16);

    // Returns a pointer into frame, so it is good only as long as that image lives. Nothing clamps
    // the pixel, so the point has to be inside the view.
    auto pixelAt = [&](glm::vec3 world) {
        glm::vec3 v = camera.WorldToViewportPoint(world, static_cast<float>(kWidth) / kHeight);
        int x = static_cast<int>(v.x * kWidth);
        int y = static_cast<int>((1 - v.y) * kHeight);
        return &frame.rgba[static_cast<size_t>(y * kWidth + x) * 4];
    };
    const uint8_t* sand = pixelAt({-6, 0, -6});
    const uint8_t* hole = pixelAt({6, 0, 6});
    // The hole's place with x reversed: were the weights laid out mirrored in x, the dark spot
    // would turn up here.
    const uint8_t* mirrored = pixelAt({-6, 0, 6});
    EXPECT_GT(sand[0], 60) << "the first layer is drawn";
    EXPECT_LT(hole[0], sand[0] * 0.7f) << "the dug spot shows the darker second layer";
    EXPECT_NEAR(mirrored[0], sand[0], 4) << "only the dug spot changed";
}

// A lit wall of boxes sharing one mesh, each with a colour of its own, some turned, one mirrored
// and one see-through: drawn in a handful of instanced draws, it must look as drawn one by one.
TEST_F(RenderTest, AWallDrawnInstancedLooksTheSameAsDrawnBoxByBox) {
    SceneObject& sun = world().CreateObject("Sun");
    sun.transform().SetEulerAngles({40, 30, 0});
    sun.AddComponent<Light>();
    Camera& camera = MakeCamera({0, 3, -9}, {12, 0, 0});
    camera.fieldOfView = 60;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 10; ++c) {
            // Steps through ten shades from 0.6 to 0.96: row 0, column 3 gives 9 and so 0.96,
            // while row 1, column 1 gives 10 % 10 = 0 and so 0.6.
            float shade = 0.6f + 0.04f * static_cast<float>((r * 7 + c * 3) % 10);
            // Columns run from x = -3.6 to 3.6, which centres the wall in front of the camera.
            MeshRenderer& box = MakeBox({c * 0.8f - 3.6f, r * 0.8f, 0}, {0.7f * shade, 0.3f * shade, 0.2f, 1}, false);
            box.transform().SetLocalScale(glm::vec3(0.7f));
            // Row 0, column 4 is turned by 80 degrees. The mirrored box (2 + 3 = 5) and the
            // see-through one (4 + 6 = 10) are not multiples of 4, so they stay unturned.
            if ((r + c) % 4 == 0) box.transform().SetEulerAngles({0, 20.0f * static_cast<float>(c), 0});
            // The flipped winding needs the opposite culling state, so this box cannot share the
            // wall's draw.
            if (r == 2 && c == 3) box.transform().SetLocalScale({-0.7f, 0.7f, 0.7f});
            // Half alpha calls for blending, which keeps this box out of the opaque draw.
            if (r == 4 && c == 6) box.material().color.a = 0.5f;
        }
    }
    // Nothing in the scene changes between the two frames, so a difference in the pictures comes
    // from the way they were drawn.
    window_->renderer().SetBatching(false);
    Image single = DrawFrame();
    const int singleDraws = window_->renderer().Stats().drawCalls;
    window_->renderer().SetBatching(true);
    Image batched = DrawFrame();
    const int batchedDraws = window_->renderer().Stats().drawCalls;

    // At least one draw for each of the 6 x 10 boxes, which proves that batching was really off
    // for the reference picture.
    EXPECT_GE(singleDraws, 60);
    EXPECT_LE(batchedDraws, 4) << "one draw for the wall, one for the mirrored box, one for the see-through one";
    ASSERT_EQ(single.rgba.size(), batched.rgba.size());
    size_t differing = 0;
    int worst = 0;
    // Walks over single channels, alpha included: 320 * 180 * 4 = 230400 values.
    for (size_t i = 0; i < single.rgba.size(); ++i) {
        int d = std::abs(static_cast<int>(single.rgba[i]) - static_cast<int>(batched.rgba[i]));
        worst = std::max(worst, d);
        // Adds 1 when the values are more than 2 apart, so small rounding differences between the
        // two paths are let through.
        differing += d > 2;
    }
    // Allows 230 of the 230400 values to differ, which leaves room for a few edge pixels but not
    // for a box with the wrong colour or place.
    EXPECT_LE(differing, single.rgba.size() / 1000) << "worst channel difference " << worst;
    // Without this, two equally empty pictures would pass the comparison.
    EXPECT_GT(Find(batched, [](const uint8_t* p) { return p[0] > 100 && p[0] > p[2] + 40; }).count, 2000)
        << "the wall is in the picture";
}

// A box is drawn only where it can be seen: not behind the camera, not under the ground while
// the camera is above it; dug deep enough, the ground no longer hides it.
// A scene just built is on the GPU before its first frame, the meshes and pictures out of sight
// too, so no frame of it pays for an upload until something new is made.
TEST_F(RenderTest, ASceneJustBuiltIsOnTheGpuBeforeItsFirstFrame) {
    auto stripes = std::make_shared<Image>();
    stripes->width = 2;
    stripes->height = 2;
    // Two rows of two RGBA pixels: red, white, then white, red.
    stripes->rgba = {255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255};
    world().resources().Register<Image>("test/stripes", stripes);
    MeshRenderer* behind = nullptr;
    // The builder captures local variables by reference, so the scene has to be loaded while this
    // test is still running. It also sets behind, which is null until then.
    world().Part<engine::Scenes>().Register("site", 0, [&](engine::World&) {
        MakeCamera({0, 2, -8}, {10, 0, 0});
        MakeBox({0, 0, 0}, {1, 0, 0, 1}, false);
        // The camera stands at z = -8 and looks towards +z, so z = -30 is well behind it.
        behind = &MakeBox({0, 0, -30}, {1, 1, 1, 1}, false);
        // A mesh of its own: with the shared box mesh, the visible box would already have brought
        // it to the GPU and the check would prove nothing.
        behind->mesh = engine::Mesh::MakeBox({2, 1, 1});
        behind->material().texture = "test/stripes";
    });
    world().Part<engine::Scenes>().LoadNow("site");
    DrawFrame();
    EXPECT_GT(window_->renderer().Stats().drawCalls, 0);
    EXPECT_EQ(window_->renderer().Stats().uploads, 0) << "the first frame uploaded what it draws";
    behind->transform().SetPosition({1, 0, 0});
    // Still the count of the frame before the move, as nothing has been drawn since.
    const int triangles = window_->renderer().Stats().triangles;
    DrawFrame();
    EXPECT_GT(window_->renderer().Stats().triangles, triangles) << "the box out of sight did not come into view";
    EXPECT_EQ(window_->renderer().Stats().uploads, 0) << "the box out of sight was not uploaded with its picture";
    // Made outside a scene load, so its upload falls into the next frame. The box mesh it replaces
    // was never drawn for this object and adds nothing to the count.
    MakeBox({-1, 0, 0}, {0, 0, 1, 1}, false).mesh = engine::Mesh::MakeBox({1, 2, 1});
    DrawFrame();
    EXPECT_EQ(window_->renderer().Stats().uploads, 1) << "a mesh made after the scene's building";
}

TEST_F(RenderTest, MeshesOutOfSightAreNotDrawn) {
    // 65 samples across 32 m put them 0.5 m apart; a stored height of 0.5 is half of the 4 m
    // range.
    auto data = std::make_shared<engine::TerrainData>(65, 65, glm::vec3(32, 4, 32), 8, 8, 1);
    engine::HeightBlock level(65, 65, 0.5f);
    data->WriteHeights(0, 0, level);  // the ground at y = 2
    SceneObject& ground = world().CreateObject("Terrain");
    ground.transform().SetPosition({-16, 0, -16});
    ground.AddComponent<engine::Terrain>(data);
    // Pitched 45 degrees down from 12 m up and 10 m back, the line of sight meets the ground at
    // the origin, right under the box.
    MakeCamera({0, 12, -10}, {45, 0, 0});
    MeshRenderer& box = MakeBox({0, 3, 0}, {1, 0, 0, 1}, true);
    auto meshTriangles = [&] {
        DrawFrame();
        return window_->renderer().Stats().triangles;
    };
    // The baseline holds the ground's triangles as well as the box's, so the cases below compare
    // against it and not against zero.
    const int seen = meshTriangles();
    struct Case {
        glm::vec3 at;
        bool drawn;
        const char* where;
    };
    // For a box one unit high on ground at y = 2: centred at 0.5 its top is at 1 and hidden, at
    // 1.7 its top is at 2.2 and shows. The ground ends at x = 16, so at x = 20 nothing covers the
    // box.
    const Case cases[] = {
        {{0, 3, 0}, true, "on the ground, in view"},
        {{0, 3, -30}, false, "behind the camera"},
        {{0, 0.5f, 0}, false, "under the ground"},
        {{0, 1.7f, 0}, true, "its top out of the ground"},
        {{20, -5, 0}, true, "under the ground's edge, seen from outside"},
    };
    for (const Case& c : cases) {
        box.transform().SetPosition(c.at);
        // 12 is the box itself, six faces of two triangles.
        EXPECT_EQ(meshTriangles(), c.drawn ? seen : seen - 12) << c.where;
    }
    engine::HeightBlock pit(5, 5, 0.0f);
    // Samples 30 to 34 lie at x and z from -1 to 1, right round the box, and their height of 0
    // puts the pit's floor at y = 0.
    data->WriteHeights(30, 30, pit);
    box.transform().SetPosition({0, 3, 0});
    const int seenAfterDigging = meshTriangles();  // the ground is drawn with other patches now
    // The same place that counted as hidden in the cases above.
    box.transform().SetPosition({0, 0.5f, 0});
    EXPECT_EQ(meshTriangles(), seenAfterDigging) << "a pit dug below it";
}

// Digging turns the light on the pit's slopes (the normals are refreshed with the block) and
// nowhere else.
TEST_F(RenderTest, ADugPitIsLitByItsOwnSlopes) {
    auto data = std::make_shared<engine::TerrainData>(65, 65, glm::vec3(32, 4, 32), 8, 8, 1);
    engine::HeightBlock level(65, 65, 0.5f);
    data->WriteHeights(0, 0, level);
    SceneObject& ground = world().CreateObject("Terrain");
    ground.transform().SetPosition({-16, 0, -16});
    ground.AddComponent<engine::Terrain>(data);
    SceneObject& sun = world().CreateObject("Sun");
    sun.transform().SetEulerAngles({35, 90, 0});  // low, from the west: west-facing slopes stay dark
    sun.AddComponent<Light>();
    Camera& camera = MakeCamera({0, 30, 0}, {90, 0, 0});
    camera.fieldOfView = 70;
    Image before = DrawFrame();

    engine::HeightBlock pit(9, 9);
    for (int r = 0; r < 9; ++r) {
        // A cone that is deepest in the middle: 0.5 - 0.3 = 0.2, or 0.8 m. Four samples out it is
        // about 0.47, and at the corners, beyond 4.5 samples, the max keeps it at the level 0.5.
        for (int c = 0; c < 9; ++c) pit.At(r, c) = 0.5f - 0.3f * std::max(0.0f, 1.0f - std::hypot(r - 4.0f, c - 4.0f) / 4.5f);
    }
    data->WriteHeights(40, 28, pit);  // world x 4 to 8, z -2 to 2
    Image after = DrawFrame();

    // Gives the red channel alone, enough to compare brightness. The point must be in view, as the
    // pixel is not clamped.
    auto pixel = [&](const Image& image, glm::vec3 world) {
        glm::vec3 v = camera.WorldToViewportPoint(world, static_cast<float>(kWidth) / kHeight);
        int x = static_cast<int>(v.x * kWidth), y = static_cast<int>((1 - v.y) * kHeight);
        return static_cast<int>(image.rgba[static_cast<size_t>(y * kWidth + x) * 4]);
    };
    const int flat = pixel(before, {5, 0, 0});
    EXPECT_NE(pixel(after, {5, 0, 0}), flat) << "the pit's west slope faces away from the sun";
    // The pit's centre is at x = 6, so 5 and 7 lie equally far down opposite slopes and differ in
    // the direction they face.
    EXPECT_NE(pixel(after, {7, 0, 0}), pixel(after, {5, 0, 0})) << "its two sides are lit differently";
    EXPECT_NEAR(pixel(after, {-8, 0, 0}), pixel(before, {-8, 0, 0}), 1) << "away from the pit nothing changed";
}

// With size zero the rectangle is just the part of the parent between the anchors, counted from
// its lower left corner: (0, 0) to (0.5, 0.5) is the lower left quarter.
SceneObject& UiObject(SceneObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    SceneObject& o = parent.world().CreateObject(name, &parent.transform());
    engine::UiRect& rt = engine::UiRect::Of(o);
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.size = glm::vec2(0);
    return o;
}

// Siblings are drawn in the order they are created, so the order of the calls decides what ends up
// on top.
engine::Picture& Solid(SceneObject& parent, const char* name, glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    auto* p = UiObject(parent, name, lo, hi).AddComponent<engine::Picture>();
    p->color = color;
    return *p;
}

// A long text in a one-line rectangle runs on below it, unless it is clipped to its lines.
TEST_F(RenderTest, AClippedLabelShowsTheLinesItsRectangleHolds) {
    SceneObject& root = world().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    // The upper half of the window; a line of 60 units is 15 pixels here.
    auto* label = UiObject(root, "Title", {0, 0.75f}, {1, 0.875f}).AddComponent<engine::TextLabel>();
    label->text = "A title far too long for one line of the card it sits on, so it wraps onto more";
    label->fontSize = 60;
    // Text starting at the top can overflow only downwards, which is where the test looks.
    label->alignment = engine::TextAlignment::UpperLeft;
    // Gives the last row with a bright pixel, or -1 when no glyph shows. Rows are visited from the
    // top, so a later hit replaces an earlier one.
    auto lowestGlyphRow = [&] {
        Image frame = DrawFrame();
        int lowest = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = &frame.rgba[static_cast<size_t>(y * kWidth + x) * 4];
                if (p[0] > 150 && p[1] > 150 && p[2] > 150) lowest = y;
            }
        }
        return lowest;
    };
    // The lower anchor, 0.75 up from the bottom, is row 45 from the top.
    const int bottom = static_cast<int>(kHeight * 0.25f);  // the rectangle's lower edge, from the top
    EXPECT_GT(lowestGlyphRow(), bottom + 10) << "unclipped, the wrapped lines run past the rectangle";
    label->clipToRect = true;
    const int clipped = lowestGlyphRow();
    EXPECT_GT(clipped, 0) << "the first line still shows";
    EXPECT_LE(clipped, bottom + 1);
}

TEST_F(RenderTest, TheCanvasIsDrawnScaledToTheWindowInHitTestingOrder) {
    // 1280 x 720 canvas units on a 320 x 180 window.
    SceneObject& root = world().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    Solid(root, "Red", {0, 0}, {0.5f, 0.5f}, {1, 0, 0, 1});
    Solid(root, "Green", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 1, 0, 1});  // later, so on top
    engine::Picture& bar = Solid(root, "Fuel", {0, 0.5f}, {0.5f, 1}, {1, 1, 0, 1});
    bar.fillShape = engine::PictureFill::Horizontal;
    // The bar spans x from 0 to 160, so half full it ends at 80, between the two points sampled
    // below.
    bar.fill = 0.5f;
    SceneObject& faded = UiObject(root, "Faded", {0.75f, 0.75f}, {1, 1});
    // The group's alpha applies to its child: blue over the (20, 20, 26) background gives 0.5 *
    // 255 + 0.5 * 26, about 140, in the blue channel and 10 in the others.
    faded.AddComponent<engine::TransparencyGroup>()->alpha = 0.5f;
    Solid(faded, "Blue", {0, 0}, {1, 1}, {0, 0, 1, 1});
    auto* label = UiObject(root, "Label", {0.5f, 0}, {1, 0.25f}).AddComponent<engine::TextLabel>();
    label->text = "客服邮箱";
    label->fontSize = 80;

    Image frame = DrawFrame();
    auto at = [&](int x, int y) { return &frame.rgba[static_cast<size_t>(y * kWidth + x) * 4]; };
    struct Expect {
        const char* what;
        int x, y;  // pixels from the top-left
        glm::ivec3 rgb;
    };
    const Expect expected[] = {
        {"red where only red lies", 40, 160, {255, 0, 0}},
        {"green over red where they overlap", 120, 120, {0, 255, 0}},
        {"the filled half of the bar", 30, 20, {255, 255, 0}},
        {"the empty half of the bar", 120, 20, {20, 20, 26}},
        {"blue at half strength in the faded group", 300, 20, {10, 10, 140}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.what);
        const uint8_t* p = at(e.x, e.y);
        EXPECT_NEAR(p[0], e.rgb.r, 12);
        EXPECT_NEAR(p[1], e.rgb.g, 12);
        EXPECT_NEAR(p[2], e.rgb.b, 12);
    }
    // Asking for all three channels leaves out the red, green, blue and yellow pictures, so the
    // glyphs remain.
    Blob text = Find(frame, [](const uint8_t* p) { return p[0] > 180 && p[1] > 180 && p[2] > 180; });
    EXPECT_GT(text.count, 80) << "the label shows no glyphs";
    // The label's rectangle spans x 160 to 320 and rows 135 to 180, so its middle is near (240,
    // 157).
    EXPECT_NEAR(text.centre.x, 240, 8) << "the label is centred in its rectangle";
    EXPECT_NEAR(text.centre.y, 157, 8);
}

}  // namespace
