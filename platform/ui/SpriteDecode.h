#pragma once
// Pictures that arrive as data (the host's customised pictures, downloaded advert pictures):
// PNG or JPEG only, told by their first bytes, and refused before decoding when the size
// their header declares is above the cap (a few bytes can declare gigabytes of pixels).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "Sprite.h"

namespace engine {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr long long kMaxPicturePixels = 4096LL * 2048LL;  // 32 MB of RGBA
inline constexpr size_t kMaxPictureBase64 = 12 * 1024 * 1024;

enum class PictureFormat { Unknown, Png, Jpeg };

PictureFormat SniffPicture(const std::vector<unsigned char>& bytes);
// The width and height the header declares; nothing when the header is cut short or broken.
std::optional<glm::ivec2> DeclaredPictureSize(const std::vector<unsigned char>& bytes);

// Standard base64 (padding optional, whitespace ignored); nothing for any other character.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
// A PNG or JPEG in memory as a sprite of its own size; null when it is another format, its
// declared size is above the cap or it does not decode, with the reason in `why`.
std::shared_ptr<Sprite> DecodeSprite(const std::vector<unsigned char>& bytes, std::string* why = nullptr);
std::shared_ptr<Sprite> SpriteFromBase64(std::string_view text, std::string* why = nullptr);

}  // namespace engine
