/*
 * Joins a World to an SDL window. Open builds the window, renderer, text and UI drawer in that
 * order and hooks Draw into the world's Draw stage. PollEvents turns SDL events into calls on
 * Input, Gamepad and the application, remembering held keys, the mouse button and fingers so that
 * presses and releases stay paired. Draw then sets the scene scale, draws the layers through
 * DrawFrame, saves the pictures that are due and swaps; PrepareScene draws unseen frames when a
 * scene has loaded. Positions handed to Input are in pixels from the bottom left, while the
 * drawing here counts from the top.
 */
#include "GameWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <SDL.h>

#include "Screenshots.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/KeyHelp.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/UserInterface.h"

namespace engine {

namespace {

std::string RendererName() {
    const char* name = GlRendererText();
    // No name becomes an empty string, which SoftwareRenderer takes for hardware.
    return name ? name : "";
}

// Mesa's on the desktop, the browser's SwiftShader under WebGL.
bool SoftwareRenderer(const std::string& renderer) {
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
           renderer.find("Software") != std::string::npos || renderer.find("SwiftShader") != std::string::npos;
}

// What the settings ask for, or for -1 what this driver can afford.
void ChooseLook(Renderer& r, const GameWindowSettings& settings) {
    const std::string renderer = RendererName();
    const bool software = SoftwareRenderer(renderer);
    // Zero is a choice too (off); only a negative setting leaves it to the driver, which means 4
    // samples on hardware and none in software.
    const int samples = settings.antialiasing >= 0 ? settings.antialiasing : (software ? 0 : 4);
    const bool economy = settings.economy >= 0 ? settings.economy > 0 : software;
    r.SetSamples(samples);
    r.SetEconomy(economy);
    Log::Info("anti-aliasing: " + (samples > 1 ? std::to_string(samples) + " samples" : std::string("off")) +
              "; economy ground: " + (economy ? "on" : "off") + " (" + renderer + ")");
}

}  // namespace

namespace {

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // SDL says "F11" where HandleKey and Draw compare with "f11". The unsigned char matters:
    // tolower is undefined for negative values, which the bytes of a non-ASCII key name can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

std::vector<std::string> GameWindow::HelpLines(World& world) {
    const auto& help = world.Part<KeyHelp>();
    std::vector<std::string> lines = {help.Shown("Keys (F1 closes this)")};
    for (const std::string& line : help.Lines()) lines.push_back(help.Shown(line));
    for (const char* own : {"Mouse   touch the on-screen buttons", "Tab, arrows, Enter   move to a button and press it",
                            "Esc   back, pause", "F9   screenshot", "F11   full screen"}) {
        lines.push_back(help.Shown(own));
    }
    return lines;
}

bool GameWindow::ShowError(const std::string& title, const std::string& text) {
    // SDL returns 0 on success. The null parent lets the box appear before there is a window, or
    // after Open has failed.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

// Returns null when the window cannot be opened. The world is kept by pointer and used again in
// the destructor, so it must outlive the window.
std::unique_ptr<GameWindow> GameWindow::Open(World& world, GameWindowSettings settings) {
    // The desktop icon's art, drawn at 64 pixels (scripts/make-icons.sh).
    auto window = Window::Open(settings.window, world.assets().Path("icons/yellow-iron-64.png"));
    if (!window) return nullptr;
    std::unique_ptr<GameWindow> g(new GameWindow());
    g->settings_ = std::move(settings);
    g->window_ = std::move(window);
    g->renderer_ = std::make_unique<Renderer>(world, g->window_->Gpu());
    ChooseLook(*g->renderer_, g->settings_);
    g->resolution_.SetQuality(g->settings_.quality);
    g->renderer_->SetSceneScale(g->resolution_.Scale());
    g->world_ = &world;
    if (g->settings_.assetFolders.empty()) g->settings_.assetFolders = {g->world_->assets().Root()};
    g->renderer_->Textures().SetSearchFolders(g->settings_.assetFolders);
    std::string font = g->settings_.fontPath.empty() ? TextRenderer::DefaultFontPath() : g->settings_.fontPath;
    g->text_ = std::make_unique<TextRenderer>(font);
    g->ui_ = std::make_unique<UiDrawer>(world, *g->renderer_, *g->text_);
    g->world_->Part<UserInterface>().SetScreenSize(glm::vec2(g->window_->DrawableSize()));
    g->world_->Part<Gamepad>().Open();
    // One flag for each scheduled picture; Draw indexes both lists with the same number, so their
    // sizes must stay equal.
    g->scheduledTaken_.assign(g->settings_.screenshots.size(), false);
    GameWindow* self = g.get();
    // The raw pointer holds because the window lives on the heap: returning the unique_ptr does
    // not move it, and the destructor removes the system.
    g->drawSystem_ = g->world_->AddSystem(FrameStage::Draw, [self] { self->Draw(); });
    // Not removed when the window goes: at exit the scenes' list may be gone before it.
    g->alive_ = std::make_shared<GameWindow*>(self);
    // The listener has only a weak pointer. alive_ goes with the window, and from then on lock()
    // gives null and a scene load does nothing here.
    world.Part<Scenes>().AddLoadedListener([alive = std::weak_ptr<GameWindow*>(g->alive_)](const SceneInfo&) {
        if (auto window = alive.lock()) (*window)->PrepareScene();
    });
    return g;
}

GameWindow::~GameWindow() {
    // First of all, since the system calls Draw through a raw pointer to this object.
    world_->RemoveSystem(drawSystem_);
    if (Gamepad* pad = world_->PartIfMade<Gamepad>()) pad->Close();
    // GL objects go before the context that owns them.
    ui_.reset();
    text_.reset();
    renderer_.reset();
    window_.reset();
}

// From SDL's window points, counted from the top, to pixels counted from the bottom. In an 800x600
// window with 1600x1200 pixels, (100, 50) becomes (200, 1100).
glm::vec2 GameWindow::ToPixels(float x, float y) const {
    glm::vec2 points(window_->Size());
    glm::vec2 pixels(window_->DrawableSize());
    // A window without size gets scale 1 instead of a division by zero.
    glm::vec2 scale = points.x > 0 && points.y > 0 ? pixels / points : glm::vec2(1);
    return {x * scale.x, pixels.y - y * scale.y};
}

// Key repeats are dropped, so a held key is one press. F11 acts here and still reaches Input like
// other keys.
void GameWindow::HandleKey(const std::string& name, bool down, bool repeat) {
    if (down && repeat) return;
    if (down) {
        if (name == "f11") window_->ToggleFullscreen();
        keysHeld_.insert(name);
        world_->Part<Input>().KeyDown(name);
    } else if (keysHeld_.erase(name) > 0) {
        // Only a key recorded as held is let go: when ReleaseEverything has already lifted it, the
        // real release finds nothing to erase and Input does not hear it twice.
        world_->Part<Input>().KeyUp(name);
    }
}

void GameWindow::ReleaseEverything() {
    // A window that loses focus never hears the releases; let go of what was held.
    auto& input = world_->Part<Input>();
    for (const auto& k : keysHeld_) input.KeyUp(k);
    keysHeld_.clear();
    if (mouseDown_) {
        int x = 0;
        int y = 0;
        // No event brings a position here, so SDL is asked where the mouse last was.
        SDL_GetMouseState(&x, &y);
        input.PointerUp(Input::kMouseFinger, ToPixels(static_cast<float>(x), static_cast<float>(y)));
        mouseDown_ = false;
    }
}

void GameWindow::WindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseEverything();
            world_->application().SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_->application().SetFocused(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Done here as well as on losing focus; a second call finds nothing held and does
            // nothing.
            ReleaseEverything();
            world_->application().SetShown(false);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            world_->application().SetShown(true);
            break;
        default:
            break;
    }
}

void GameWindow::PollEvents() {
    // Hidden, nothing is drawn: the frames wait for the window's events (a tenth of a second at
    // most, so the host's answers and the clock still come through) instead of spinning.
    if (world_->application().Hidden()) SDL_WaitEventTimeout(nullptr, 100);
    // The wait above passes null, which leaves the event that ended it in the queue for the loop
    // below.
    SDL_Event e;
    glm::vec2 drawable(window_->DrawableSize());
    auto& input = world_->Part<Input>();
    auto& pad = world_->Part<Gamepad>();
    // Told at every poll, so the interface and the gamepad's cursor follow a resize or a switch to
    // full screen.
    world_->Part<UserInterface>().SetScreenSize(drawable);
    pad.SetScreenSize(drawable);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world_->application().Quit();
                break;
            case SDL_WINDOWEVENT:
                WindowEvent(e.window.event);
                break;
            // A phone's app going to the background and back.
            case SDL_APP_WILLENTERBACKGROUND:
                ReleaseEverything();
                world_->application().SetShown(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                world_->application().SetShown(true);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can report a touch as a mouse event as well. Those carry SDL_TOUCH_MOUSEID
                // and are skipped, for the finger events below already bring the touch.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    input.PointerDown(Input::kMouseFinger, ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Without mouseDown_ the release was already given by ReleaseEverything, or the
                // press was never ours.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                    mouseDown_ = false;
                    input.PointerUp(Input::kMouseFinger, ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on with no button held too, unlike a finger's, which need a
                // touch first.
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.PointerMove(Input::kMouseFinger, ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions come as 0..1 of the window, from the top.
                glm::vec2 at(e.tfinger.x * drawable.x, (1.0f - e.tfinger.y) * drawable.y);
                long long id = static_cast<long long>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    // SDL's finger ids can be any 64-bit number, so touches get small ones.
                    // Counting restarts only when no finger is down: with 0 lifted and 1 still
                    // held, the next is 2, never a number in use.
                    if (fingers_.empty()) nextFinger_ = 0;
                    fingers_[id] = nextFinger_++;
                    input.PointerDown(fingers_[id], at);
                    break;
                }
                auto it = fingers_.find(id);
                // A move or lift of a finger whose press was not seen is ignored.
                if (it == fingers_.end()) break;
                if (e.type == SDL_FINGERMOTION) {
                    input.PointerMove(it->second, at);
                } else {
                    input.PointerUp(it->second, at);
                    fingers_.erase(it);
                }
                break;
            }
            default:
                pad.HandleEvent(e);
                break;
        }
    }
}

void GameWindow::DrawHelp() {
    const int size = 20;
    int line = text_->LineHeight(size);
    const auto lines = HelpLines(*world_);
    float width = 0;
    // Textures are gathered in a first pass, as the box behind them needs the widest line before
    // anything is drawn.
    std::vector<const GlTexture*> textures;
    for (const auto& l : lines) {
        const GlTexture* t = text_->Get(l, size);
        textures.push_back(t);
        if (t) width = std::max(width, static_cast<float>(t->width));
    }
    float pad = 12;
    float height = static_cast<float>(line) * static_cast<float>(lines.size());
    // In the middle of the screen: the HUD lives along the edges and stays readable.
    glm::vec2 frame = glm::vec2(renderer_->FrameSize());
    glm::vec2 box{width + 2 * pad, height + 2 * pad};
    glm::vec2 at = glm::max(glm::floor((frame - box) * 0.5f), glm::vec2(0.0f));  // a small window shows its start
    renderer_->DrawRect({at.x, at.y, box.x, box.y}, {0, 0, 0, 0.72f});
    for (size_t i = 0; i < textures.size(); ++i) {
        // A line without a texture leaves its row empty; the rows below keep their places.
        if (!textures[i]) continue;
        renderer_->DrawRect({at.x + pad, at.y + pad + static_cast<float>(line) * static_cast<float>(i),
                             static_cast<float>(textures[i]->width), static_cast<float>(textures[i]->height)},
                            {1, 1, 1, 1}, textures[i]->id);
    }
}

// A frame round the button the keys would press, outside its edge so its caption stays clear.
void GameWindow::DrawFocus() {
    auto corners = world_->Part<ButtonKeys>().FocusedCorners();
    if (!corners) return;
    // The upright box round all the corners, so a turned button is still framed whole.
    glm::vec2 lo = (*corners)[0], hi = (*corners)[0];
    for (glm::vec2 c : *corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float frame = static_cast<float>(renderer_->FrameSize().y);
    const float gap = 4, bar = 5;
    // Corners count up from the bottom, DrawRect down from the top: in a frame 720 high, a button
    // whose top is at 100 gets its frame at 720 - 100 - 4 - 5 = 611.
    const float left = lo.x - gap - bar, top = frame - hi.y - gap - bar;
    const float width = hi.x - lo.x + 2 * (gap + bar), height = hi.y - lo.y + 2 * (gap + bar);
    const glm::vec4 shade{0.0f, 0.0f, 0.0f, 0.6f}, colour{1.0f, 0.85f, 0.2f, 1.0f};
    // The dark frame goes first, 2 pixels larger on each side with bars 2 thicker. Both end at the
    // same inner edge, so the yellow covers all but a dark 2-pixel rim outside.
    for (auto [c, grow] : {std::pair{shade, 2.0f}, std::pair{colour, 0.0f}}) {
        const float l = left - grow, t = top - grow, w = width + 2 * grow, h = height + 2 * grow, b = bar + grow;
        renderer_->DrawRect({l, t, w, b}, c);
        renderer_->DrawRect({l, t + h - b, w, b}, c);
        renderer_->DrawRect({l, t, b, h}, c);
        renderer_->DrawRect({l + w - b, t, b, h}, c);
    }
}

void GameWindow::SetQuality(DrawQuality quality) {
    // Choosing the same quality again leaves the current scale alone.
    if (quality == resolution_.Quality()) return;
    resolution_.SetQuality(quality);
    renderer_->SetSceneScale(resolution_.Scale());
}

void GameWindow::Draw() {
    // Taken from the input layer, so a replayed key works as a pressed one does.
    const auto& input = world_->Part<Input>();
    if (input.KeyPressed("f1")) helpShown_ = !helpShown_;
    if (input.KeyPressed("f9")) screenshotAsked_ = true;
    // The keys are read before this return, so F9 pressed on a hidden frame stays asked until one
    // is drawn.
    if (world_->application().Hidden()) return;
    glm::ivec2 size = window_->DrawableSize();
    const auto drawn = std::chrono::steady_clock::now();
    // The zero time point means no frame has been drawn yet, so there is no frame time to judge
    // by.
    if (lastDraw_ != std::chrono::steady_clock::time_point{}) {
        renderer_->SetSceneScale(resolution_.Next(std::chrono::duration<float>(drawn - lastDraw_).count()));
    }
    lastDraw_ = drawn;
    // Real time, not game time: a panel shown while the game stands still can be pictured.
    const double now = world_->time().RealTime();
    std::vector<size_t> due;
    for (size_t i = 0; i < settings_.screenshots.size(); ++i) {
        // The small slack counts a clock at 1.9999995 as having reached 2. Several pictures can
        // fall due together and are all saved from the one frame.
        if (!scheduledTaken_[i] && now + 1e-6 >= settings_.screenshots[i].seconds) due.push_back(i);
    }
    // Only a frame to be saved is drawn off-screen and copied to the window: the copy is a
    // full-screen pass a weak GPU feels.
    const bool pictured = screenshotAsked_ || !due.empty();
    DrawFrame(size, pictured ? Renderer::Destination::Kept : Renderer::Destination::Window);
    ++framesDrawn_;

    for (size_t i : due) {
        // Marked before saving, so a picture that cannot be written is not tried again at every
        // frame.
        scheduledTaken_[i] = true;
        SaveScreenshot(settings_.screenshots[i].path);
    }
    if (screenshotAsked_) {
        screenshotAsked_ = false;
        // The frame is already drawn, so the message this sets appears from the next frame on and
        // not in its own picture.
        SaveScreenshot();
    }
    text_->EndFrame();
    renderer_->Present(size);
    window_->Swap();
}

void GameWindow::PrepareScene() {
    if (world_->application().Hidden()) return;
    renderer_->Prepare();
    // Unseen frames drawn where the shown ones go: into the window at today's scale, and into
    // the scene's reduced target too where the scale may fall later.
    std::vector<float> scales{resolution_.Scale()};
    // Only Auto can lower the scale by itself, so only then is a second frame drawn, and not when
    // the scale is already the lowest.
    if (resolution_.Quality() == DrawQuality::Auto && scales[0] > ResolutionScale::kLowest) {
        scales.push_back(ResolutionScale::kLowest);
    }
    // Warming covers all the unseen frames and is switched off before Draw runs again. No swap
    // follows them.
    renderer_->SetWarming(true);
    for (float scale : scales) {
        renderer_->SetSceneScale(scale);
        renderer_->BeginFrame(window_->DrawableSize(), Renderer::Destination::Window);
        renderer_->DrawScene();
        ui_->Draw();
        renderer_->EndFrame();
    }
    renderer_->SetWarming(false);
    // Back to the scale from before the loop, which may have ended on the lowest.
    renderer_->SetSceneScale(scales[0]);
    glFinish();  // the unseen frames' drawing done now, not during the first frame shown
}

// F9's picture goes where the player keeps pictures, and a line says where it went.
std::string GameWindow::SaveScreenshot() {
    std::string folder = settings_.screenshotFolder.empty() ? Application::PicturesFolder() : settings_.screenshotFolder;
    std::error_code ec;
    // With an error code the call reports failure instead of throwing; a folder that is already
    // there is no error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // No folder, or one that cannot be made, gives an empty path, which skips the save and leads
    // to the warning and the failure message.
    std::string path = folder.empty() || ec ? std::string() : NextScreenshotPath(folder);
    bool saved = !path.empty() && SaveScreenshot(path);
    if (!saved) Log::Warning("screenshot not saved: " + (folder.empty() ? "no home folder" : "cannot write in " + folder));
    const auto& help = world_->Part<KeyHelp>();
    toast_ = saved ? help.Shown("Screenshot saved:") + " " + path : help.Shown("The screenshot could not be saved");
    // Four seconds of real time, so the message also goes away while the game stands still.
    toastUntil_ = world_->time().RealTime() + 4.0;
    return saved ? path : std::string();
}

void GameWindow::DrawToast() {
    if (toast_.empty() || world_->time().RealTime() > toastUntil_) return;
    const GlTexture* t = text_->Get(toast_, 22);
    if (!t) return;
    glm::vec2 frame = glm::vec2(renderer_->FrameSize());
    const float pad = 12;
    glm::vec2 box{static_cast<float>(t->width) + 2 * pad, static_cast<float>(t->height) + 2 * pad};
    // Centred, 40 pixels above the bottom: text 26 high makes a box of 50, whose top is at 630 in
    // a frame of 720. A message wider than the frame starts at the left edge, so its beginning
    // stays readable.
    glm::vec2 at{std::max(0.0f, std::floor((frame.x - box.x) * 0.5f)), frame.y - box.y - 40};
    renderer_->DrawRect({at.x, at.y, box.x, box.y}, {0, 0, 0, 0.78f});
    renderer_->DrawRect({at.x + pad, at.y + pad, static_cast<float>(t->width), static_cast<float>(t->height)}, {1, 1, 1, 1}, t->id);
}

// The order is the layering: each call paints over the ones before, with the gamepad's cursor on
// top. Saved pictures include these layers, since they are drawn before EndFrame.
void GameWindow::DrawFrame(glm::ivec2 size, Renderer::Destination to) {
    renderer_->BeginFrame(size, to);
    renderer_->DrawScene();
    ui_->Draw();
    DrawFocus();
    if (helpShown_) DrawHelp();
    DrawToast();
    if (const auto& pad = world_->Part<Gamepad>(); pad.CursorShown()) {
        // The gamepad's finger: a ring where "A" would touch.
        glm::vec2 at = pad.CursorPosition();
        // The cursor's height counts from the bottom; DrawRect wants it from the top.
        float y = static_cast<float>(size.y) - at.y;
        renderer_->DrawRect({at.x - 11, y - 11, 22, 22}, {0, 0, 0, 0.7f});
        renderer_->DrawRect({at.x - 7, y - 7, 14, 14}, {1.0f, 0.85f, 0.2f, 0.95f});
    }
    renderer_->EndFrame();
}

bool GameWindow::SaveScreenshot(const std::string& path) {
    // Before the first frame there is nothing to read, nor a frame size for drawing it again.
    if (framesDrawn_ == 0) {
        Log::Warning("no frame drawn yet to save as " + path);
        return false;
    }
    // Asked between frames, after one drawn straight into the window: the same state drawn
    // again, kept this time.
    if (!renderer_->FrameKept()) DrawFrame(renderer_->FrameSize(), Renderer::Destination::Kept);
    Image frame = renderer_->ReadFrame();
    // True only once the file is written; the F9 path builds its message on this result.
    if (!SaveImagePng(frame, path)) return false;
    Log::Info("screenshot saved: " + path);
    return true;
}

}  // namespace engine
