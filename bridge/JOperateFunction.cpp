/*
 * Turns an operation type pushed by the host into a copy of the matching template. The receiver's
 * answer method looks for a JOperateFunction in its world and passes the type to Accept, which
 * logs it and ignores types it doesn't know.
 */
#include "JOperateFunction.h"

#include "ClientIde.h"
#include "ClientIdeMessage.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/json/OutsideJson.h"

namespace game {

namespace {

// An unset template is skipped silently. Repeated operations add further copies, as nothing here
// removes earlier ones.
void CopyUnder(engine::SceneObject& parent, const std::optional<engine::Template>& made) {
    if (!made) return;
    engine::Copy(parent.world(), *made, &parent.transform()).SetActive(true);
}

}  // namespace

void JOperateFunction::Accept(const std::string& type) {
    engine::Log::Info("接收到类型" + engine::TextShort(type) + ",请求显示");
    if (type == JOperate::LBR) {
        engine::Log::Info("福袋雨事件处理");
        CopyUnder(sceneObject(), LBR);
    } else if (type == JOperate::RP) {
        engine::Log::Info("随机道具事件处理");
        CopyUnder(sceneObject(), RP);
    }
}

// The receiver's answer method lives here, beside the component that does the work.
void ClientIdeMessage::callAcceptOperate(const std::string& type) {
    auto handlers = world().FindAllComponents<JOperateFunction>();
    if (handlers.empty()) {
        engine::Log::Warning("pushed operation \"" + engine::TextShort(type) + "\" arrived where nothing handles it");
        return;
    }
    // With several handlers only the first one found acts, so one push makes at most one copy.
    handlers.front()->Accept(type);
}

}  // namespace game
