/*
 * Holds the scheme check, the decoding of a body and the placing of the delivery step that
 * downloads have in common.
 */
#include "DownloadShared.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/SpriteDecode.h"

namespace engine::net {

bool AllowedScheme(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::string RefusedScheme(const std::string& url) { return "only http and https pictures are fetched: " + url; }

PictureResult Decoded(const std::vector<unsigned char>& body) {
    std::string why;
    auto picture = DecodeSprite(body, &why);
    if (!picture) return {nullptr, why};
    return {picture, ""};
}

void DeliverEachFrame(World& world, World::SystemId& system, std::function<void()> deliver) {
    world.RemoveSystem(system);
    system = world.AddSystem(FrameStage::HostMessages, std::move(deliver));
}

}  // namespace engine::net
