#pragma once
// The receiver of the host's answers: one persistent scene object whose name the host uses to
// address its messages. It keeps the listeners the requests filed and the last channel values.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ChannelObj.h"
#include "ClientIdeSystem.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"
#include "platform/core/Scenes.h"

namespace game {

class ClientIdeMessage : public engine::Component {
public:
    static constexpr engine::PerWorld<ClientIdeMessage> Instance{};

    BoolListener Action;
    std::deque<PictureListener> ActionIMG;
    std::deque<ChannelListener> ActionCh;
    std::deque<BoolListener> ActionBool;
    TextListener ActionString;

    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    std::vector<bool> entranceArr;
    std::string SCIauthor;
    std::string SCInumber;
    int AGE = 0;
    int safeSize = 0;

    std::vector<std::shared_ptr<engine::Sprite>> customizeImgArr;  // defaults by index − 1
    int width = 1280;
    int height = 720;
    float OldorthographicSize = 0;

    void OnCreate() override;
    void OnStart() override;
    // A screen that changes its shape (a phone turned, a window resized or made full screen)
    // has the canvases adapted again, as a scene load would.
    void Update() override;
    void OnDestroy() override;

    // Answer methods, called by the host by name.
    void callMsg(const std::string& info);
    void callFail(const std::string& info);
    void callChannel(const std::string& info);
    void callImgArr(const std::string& imgStr);
    void callBool(const std::string& info);
    void callYSVal(const std::string& text);
    void callAcceptOperate(const std::string& type);  // JOperateFunction.cpp
    void abMask(const std::string& val);
    void callNaviteData(const std::string& json);
    void callIconNaviteData(const std::string& json);
    void hideNavite(const std::string& val);
    void hideIconNavite(const std::string& val);
    void IconSetActive(const std::string& type);
    void callSHowPP(const std::string& j);
    void OpenPrivacyPolicy(const std::string& j);

    // Remembers the main camera's orthographic size, then adapts the canvases to the screen.
    void loadedEve(const engine::SceneInfo& scene);
    // info: "" for the screen's own size, or "WIDTH_HEIGHT" in decimal.
    void AdjustCanvasScalers(const std::string& info);

    ChannelObj CurrentChannel() const;
    // Routes a host message to its answer method; unknown methods log a warning.
    void Receive(const std::string& method, const std::string& text);
    // The names the host may call, in the order of the answer table.
    static const std::vector<std::string>& AnswerMethods();

private:
    void ResetChannel();
    engine::Scenes::ListenerId sceneListener_ = 0;
    glm::vec2 adaptedScreen_{0, 0};  // the screen size the canvases were last adapted at
};

}  // namespace game
