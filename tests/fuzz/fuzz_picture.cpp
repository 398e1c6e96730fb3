// Picture answers: the bytes as a picture file, and the text as a whole answer.
#include "FuzzWorld.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/ui/SpriteDecode.h"

namespace {
// Encodes in base64 with padding, three bytes to four characters. The single byte 0x4D fills only
// the top of the 24-bit group, giving indexes 19 and 16 and then two pads: "TQ==". An empty input
// gives an empty text.
std::string Base64(const uint8_t* data, size_t size) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < size; i += 3) {
        unsigned n = static_cast<unsigned>(data[i]) << 16;
        if (i + 1 < size) n |= static_cast<unsigned>(data[i + 1]) << 8;
        if (i + 2 < size) n |= data[i + 2];
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < size ? table[(n >> 6) & 63] : '=';
        out += i + 2 < size ? table[n & 63] : '=';
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static game::ClientIdeMessage& receiver = fuzz::FreshBridge();
    (void)receiver;
    fuzz::NextInput();
    std::vector<unsigned char> bytes(data, data + size);
    auto sprite = engine::DecodeSprite(bytes);
    // One side is widened before the multiplication, so a huge width times height cannot wrap
    // below the cap.
    if (sprite && (sprite->size.x <= 0 || sprite->size.y <= 0 ||
                   static_cast<long long>(sprite->size.x) * sprite->size.y > engine::kMaxPicturePixels)) {
        __builtin_trap();  // nothing above the cap is ever decoded
    }
    int answered = 0;
    auto ask = [&] {
        game::ClientIdeSystem::Request(fuzz::world(), game::ClientIde::Img, 1, game::PictureListener([&](auto) { ++answered; }));
    };
    ask();
    // The first answer wraps the input in a well-formed reply, so its bytes stand where picture
    // data goes; the second sends the input as the whole reply. Each follows its own request,
    // hence two.
    fuzz::Answer("callImgArr", "1_QVD_" + Base64(data, size));
    ask();
    fuzz::Answer("callImgArr", fuzz::Text(data, size));
    if (answered != 2) __builtin_trap();  // every picture answer serves its listener once
    return 0;
}
