/*
 * Turns base64 text or raw PNG and JPEG bytes into a sprite holding RGBA pixels. The checks run
 * from cheap to costly: text length, base64 characters, first bytes, declared size and, for PNG,
 * chunk bounds, and only then does SDL_image decode. That order matters, because the size caps
 * must act before the decoder allocates pixels for the picture. Each refusal returns null and,
 * when the caller passed a string, leaves the reason in it.
 */
#include "SpriteDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace engine {

std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = value(c);
        if (v < 0 || padding) return std::nullopt;
        // Six bits enter per character and a byte leaves once eight are there. For "TWFu", T is 19
        // and W is 22, so the buffer holds 1238 with 12 bits; shifting right by 4 gives 77, the
        // letter M. Older bits fall off the top of the unsigned buffer harmlessly, as the mask
        // keeps only the wanted byte.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    // Fewer than eight leftover bits are dropped, so "TQ==" and "TQ" both give one byte. Empty
    // text gives an empty vector, not a failure.
    return out;
}

namespace {

// Big-endian, as both formats store their numbers. The readers do no bounds check; callers must
// first make sure the bytes are there.
int Be16(const std::vector<unsigned char>& b, size_t at) { return (b[at] << 8) | b[at + 1]; }

long long Be32(const std::vector<unsigned char>& b, size_t at) {
    // The top byte is widened before the shift, since 0x80 or more moved up by 24 would not fit an
    // int.
    return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

std::shared_ptr<Sprite> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return nullptr;
}

}  // namespace

// Every chunk of a PNG must lie inside the data, up to its end chunk. The decoder reads a
// chunk's declared length even past the end of the data (a short read is not an error to it),
// so a few bytes declaring a 4 GB chunk kept it busy for minutes.
bool PngChunksFit(const std::vector<unsigned char>& b) {
    // Starts after the 8-byte signature. Each chunk takes 12 bytes besides its data: length, type
    // and checksum, four each.
    size_t at = 8;
    while (at + 12 <= b.size()) {
        long long length = Be32(b, at);
        // The loop condition guarantees that at + 12 is within the data, so this subtraction
        // cannot wrap below zero.
        if (length > 0x7FFFFFFF || static_cast<unsigned long long>(length) > b.size() - at - 12) return false;
        bool end = std::memcmp(b.data() + at + 4, "IEND", 4) == 0;
        at += 12 + static_cast<size_t>(length);
        if (end) return true;
    }
    return false;
}

PictureFormat SniffPicture(const std::vector<unsigned char>& bytes) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return PictureFormat::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

std::optional<glm::ivec2> DeclaredPictureSize(const std::vector<unsigned char>& bytes) {
    switch (SniffPicture(bytes)) {
    case PictureFormat::Png: {
        // The signature, then the IHDR chunk: length, "IHDR", width, height.
        if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
        long long w = Be32(bytes, 16), h = Be32(bytes, 20);
        // A side too large for int becomes the largest int instead of wrapping negative, and
        // DecodeSprite then refuses it by the cap.
        if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return glm::ivec2(0x7FFFFFFF);
        return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
    }
    case PictureFormat::Jpeg: {
        // Walk the markers to the first start-of-frame; its segment holds height and width.
        size_t at = 2;
        while (at + 4 <= bytes.size()) {
            if (bytes[at] != 0xFF) return std::nullopt;
            unsigned char marker = bytes[at + 1];
            if (marker == 0xFF) {
                ++at;  // fill byte
                continue;
            }
            // These markers stand alone with no length after them, so only their two bytes are
            // skipped.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                at += 2;
                continue;
            }
            if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
            int length = Be16(bytes, at + 2);
            if (length < 2) return std::nullopt;
            // C4, C8 and CC lie within the start-of-frame range but are not frames: they mark
            // Huffman tables, a reserved extension and arithmetic coding conditioning.
            bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Height sits at offsets 5 and 6 and width at 7 and 8, so nine bytes must be
                // present.
                if (at + 9 > bytes.size()) return std::nullopt;
                return glm::ivec2(Be16(bytes, at + 7), Be16(bytes, at + 5));
            }
            // The length counts its own two bytes but not the marker's, so a segment of length 16
            // moves on by 18. Refusing lengths below 2 keeps the walk from landing inside the
            // length field.
            at += 2 + static_cast<size_t>(length);
        }
        return std::nullopt;
    }
    case PictureFormat::Unknown:
        break;
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> DecodeSprite(const std::vector<unsigned char>& bytes, std::string* why) {
    PictureFormat format = SniffPicture(bytes);
    if (format == PictureFormat::Unknown) return Refuse(why, "not a PNG or JPEG picture");
    auto declared = DeclaredPictureSize(bytes);
    if (!declared) return Refuse(why, "the picture's header is broken");
    // Both caps are needed: 4096 x 4096 passes the side limit but has 16777216 pixels, twice the
    // total allowed. The product is taken in long long so that it cannot overflow.
    if (declared->x <= 0 || declared->y <= 0 || declared->x > kMaxPictureSide || declared->y > kMaxPictureSide ||
        static_cast<long long>(declared->x) * declared->y > kMaxPicturePixels) {
        return Refuse(why, "the picture declares " + std::to_string(declared->x) + " x " + std::to_string(declared->y) +
                               " pixels, above the cap of " + std::to_string(kMaxPictureSide) + " a side and " +
                               std::to_string(kMaxPicturePixels) + " in all");
    }
    if (format == PictureFormat::Png && !PngChunksFit(bytes)) {
        return Refuse(why, "a chunk of the picture runs past its end, or the end is missing");
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return Refuse(why, "the picture is too long");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Refuse(why, "the picture cannot be read");
    // The decoder of the sniffed format only: no other format of the library is ever tried.
    SDL_Surface* loaded = format == PictureFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // Closing the stream leaves the bytes alone; they still belong to the caller.
    SDL_RWclose(rw);
    if (!loaded) return Refuse(why, std::string("the picture does not decode: ") + IMG_GetError());
    // On a little-endian machine this packed format lies in memory as R, G, B, A, the order of
    // Sprite::rgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Refuse(why, "the picture cannot be converted");
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {rgba->w, rgba->h};
    sprite->rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be wider than its pixels, while the
        // sprite's rows are packed with no gaps.
        std::memcpy(sprite->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return sprite;
}

std::shared_ptr<Sprite> SpriteFromBase64(std::string_view text, std::string* why) {
    // Checked before decoding, so an overlong text costs no allocation. Whitespace counts towards
    // the cap.
    if (text.size() > kMaxPictureBase64) return Refuse(why, "the picture text is longer than the cap");
    auto bytes = DecodeBase64(text);
    if (!bytes) return Refuse(why, "the picture text is not base64");
    return DecodeSprite(*bytes, why);
}

}  // namespace engine
