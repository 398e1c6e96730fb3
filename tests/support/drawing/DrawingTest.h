#pragma once
// A test world that draws: a private X server twice the window's size and a hidden window on
// it, opened before each test and closed after it. A test skips, with the reason, only when no
// X server can be started; a server without a usable GL context is a failure.
#include <memory>

#include <glm/glm.hpp>

#include "HiddenWindow.h"
#include "VirtualDisplay.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class DrawingTest : public TestWorld {
protected:
    explicit DrawingTest(glm::ivec2 size = {320, 180}) : size_(size) {}

    void SetUp() override;
    void TearDown() override;
    // What a fixture changes in the window's settings before it opens (the size is set).
    virtual void Configure(engine::GameWindowSettings&) {}

    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<engine::GameWindow> window_;

private:
    glm::ivec2 size_;
};

}  // namespace testing_support
