#include "DrawingTest.h"

#include <string>

#include <gtest/gtest.h>

// The GL driver keeps one-time allocations that only its own globals point to. Unloading it
// at exit would make them look lost to the leak checker, so loaded modules stay mapped.
extern "C" int dlclose(void*) { return 0; }
// SDL's D-Bus connection is kept for the life of the process, and so is fontconfig's
// configuration once a font was asked for.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\nleak:libfontconfig\n"; }

namespace testing_support {

void DrawingTest::SetUp() {
    TestWorld::SetUp();
    std::string whyNot;
    display_ = VirtualDisplay::Start(whyNot, size_.x * 2, size_.y * 2);
    if (!display_) GTEST_SKIP() << "drawing tests need an X server and none could be started: " << whyNot;
    engine::GameWindowSettings settings;
    settings.window.width = size_.x;
    settings.window.height = size_.y;
    // Full resolution unless a test asks otherwise: a slow machine must not change the picture.
    settings.quality = engine::DrawQuality::High;
    Configure(settings);
    window_ = OpenHiddenWindow(world(), std::move(settings));
    ASSERT_TRUE(window_) << "Xvfb runs but no GL 3.3 core window opened (is libgl1-mesa-dri installed?)";
    // A hidden window's own frame buffer cannot be read back reliably: the tests read kept frames.
    window_->renderer().KeepFrames(true);
}

void DrawingTest::TearDown() {
    window_.reset();
    display_.reset();
    TestWorld::TearDown();
}

}  // namespace testing_support
