#pragma once
// The game's window as the frame loop sees it: it feeds window events to the input layer
// before each frame and draws the world as the frame's last step (a Draw-stage system).
// Keys of its own: F1 help overlay, F9 screenshot, F11 full screen. Closing the window asks
// the application to quit; its focus and whether it is shown go to `Application` (nothing is
// drawn while it is hidden).
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Renderer.h"
#include "ResolutionScale.h"
#include "TextRenderer.h"
#include "UiDrawer.h"
#include "Window.h"
#include "platform/core/World.h"

namespace engine {

struct ScheduledScreenshot {
    double seconds = 0;  // real time since the run began, as --seconds and scripts count it
    std::string path;
};

struct GameWindowSettings {
    WindowSettings window;
    std::string fontPath;  // empty: TextRenderer::DefaultFontPath()
    std::vector<ScheduledScreenshot> screenshots;
    std::string screenshotFolder;  // where F9 saves; empty: Application::PicturesFolder()
    std::vector<std::string> assetFolders;  // where pictures are looked up; empty: the world's assets().Root()
    // Anti-aliasing samples a pixel; -1 chooses: 4 on a graphics card, none under the software
    // renderer (llvmpipe), which cannot draw a 1280 x 720 frame with them in its budget.
    int antialiasing = -1;
    // The cheaper ground (nearest mip level of its layer pictures, coarser far patches); -1
    // chooses: on under the software renderer only, where the ground is most of a frame's cost.
    int economy = -1;
    // The scene's resolution: following the frame times, full, or the lowest (ResolutionScale).
    DrawQuality quality = DrawQuality::Auto;
};

class GameWindow {
public:
    // A window that draws the world each frame. Null, with a log line, when no window can be
    // opened. The world outlives the window.
    static std::unique_ptr<GameWindow> Open(World& world, GameWindowSettings settings);
    // A box of its own with an error the player must read before the game ends; false when
    // there is no display to show it on.
    static bool ShowError(const std::string& title, const std::string& text);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Takes the window's events: quit, own keys, and keys, mouse and touches for the input
    // layer, which sees them at this frame's input step. Call before World::Frame.
    void PollEvents();
    // Draws the frame (scene, UI, help), saves the screenshots that are due and shows it. Runs in the Draw stage.
    void Draw();
    // Sends everything the scene draws to the GPU and draws one frame unseen, so the driver
    // compiles its shaders for the scene's states before the first frame shown. Called when
    // a scene has been built (during the loading screen, or before a `--level N` run's first
    // frame).
    void PrepareScene();

    // Saves the last drawn frame (drawn again, kept, when it went straight to the window). The first form picks the next free name in the
    // screenshot folder and returns it (empty when it could not be saved).
    std::string SaveScreenshot();
    bool SaveScreenshot(const std::string& path);

    void SetQuality(DrawQuality quality);
    const ResolutionScale& Resolution() const { return resolution_; }

    bool HelpShown() const { return helpShown_; }
    void SetHelpShown(bool on) { helpShown_ = on; }
    // The overlay's lines: what responds now in the world (its `KeyHelp`) and the window's own
    // keys, in the language the game gives (`KeyHelp::SetTranslation`).
    static std::vector<std::string> HelpLines(World& world);

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    TextRenderer& text() { return *text_; }

private:
    // One frame's drawing, from the clear to the last of the 2D layer.
    void DrawFrame(glm::ivec2 size, Renderer::Destination to);
    GameWindow() = default;
    void HandleKey(const std::string& name, bool down, bool repeat);
    void WindowEvent(int event);  // focus and showing, told to the application
    glm::vec2 ToPixels(float x, float y) const;  // window points to bottom-left pixels
    void DrawHelp();
    void DrawFocus();
    void DrawToast();
    void ReleaseEverything();

    GameWindowSettings settings_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<UiDrawer> ui_;
    World* world_ = nullptr;  // the world whose input the window feeds and whose frame it draws
    World::SystemId drawSystem_ = 0;
    std::shared_ptr<GameWindow*> alive_;  // what the scene listener calls, while the window lives
    ResolutionScale resolution_;
    std::chrono::steady_clock::time_point lastDraw_{};
    bool helpShown_ = false;
    bool screenshotAsked_ = false;
    std::string toast_;  // a line at the screen's foot, shown until toastUntil_ (real time)
    double toastUntil_ = 0;
    long framesDrawn_ = 0;
    std::vector<bool> scheduledTaken_;
    std::set<std::string> keysHeld_;
    bool mouseDown_ = false;
    std::unordered_map<long long, int> fingers_;  // SDL finger id to our finger number
    int nextFinger_ = 0;
};

}  // namespace engine
