/*
 * Starts a display and then a window on the first Open, and returns that same window afterwards; a
 * failed attempt leaves window_ null, so the next call tries both steps again.
 */
#include "BenchWindow.h"

#include "platform/render/GameWindow.h"
#include "tests/support/drawing/HiddenWindow.h"
#include "tests/support/drawing/VirtualDisplay.h"

namespace bench_support {

BenchWindow::BenchWindow(engine::World& world) : world_(world) {}

// Defaulted here because the unique_ptr members need the complete types, which the header only
// forward-declares.
BenchWindow::~BenchWindow() = default;

engine::GameWindow* BenchWindow::Open(std::string& whyNot) {
    if (window_) return window_.get();
    display_ = testing_support::VirtualDisplay::Start(whyNot, 1280, 720);
    if (!display_) return nullptr;
    window_ = testing_support::OpenHiddenWindow(world_, {});
    if (!window_) whyNot = "no GL 3.3 core window";
    return window_.get();
}

}  // namespace bench_support
