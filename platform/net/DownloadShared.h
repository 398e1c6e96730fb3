#pragma once
// What the desktop's and the browser's downloads share (PictureDownload.cpp and
// PictureDownloadWeb.cpp): which addresses are fetched, how a body becomes a picture, and the
// frame step that hands the results over.
#include <functional>
#include <string>
#include <vector>

#include "PictureDownload.h"
#include "platform/core/World.h"

namespace engine::net {

// http and https only, any letter case.
bool AllowedScheme(const std::string& url);
std::string RefusedScheme(const std::string& url);
// A PNG or JPEG body within the picture cap, or why not.
PictureResult Decoded(const std::vector<unsigned char>& body);
// Puts `deliver` at the host-answer step of every frame of the world, behind the stage's other
// steps, instead of the one `system` names: a result handed over during that stage (an offline
// download started by a host answer) waits for the next frame, as a host answer does.
void DeliverEachFrame(World& world, World::SystemId& system, std::function<void()> deliver);

}  // namespace engine::net
