#pragma once
// Pictures that arrive as data (the host's customised pictures): base64 text of a PNG or JPEG.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Sprite.h"

namespace engine {

// Standard base64 (padding optional, whitespace ignored); nothing for any other character.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
// A PNG or JPEG in memory as a sprite of its own size; null when it does not decode.
std::shared_ptr<Sprite> DecodeSprite(const std::vector<unsigned char>& bytes);
std::shared_ptr<Sprite> SpriteFromBase64(std::string_view text);

}  // namespace engine
