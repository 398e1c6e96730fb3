/*
 * Checks what is let through to the picture decoder and what is turned away with a reason.
 * Well-formed PNG and JPEG bytes must come out as RGBA sprites of their own size, whether given as
 * bytes or, for PNG, as base64 text. For the refusals, two helpers overwrite only the declared
 * size in small real pictures, so the pixel data stays tiny and the header alone has to cause the
 * rejection.
 */
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "platform/ui/SpriteDecode.h"

namespace {

using engine::DecodeSprite;

// The declared size of a PNG sits in its IHDR chunk; the cap must be checked there, before a
// decoder reserves memory for it.
std::vector<unsigned char> WithPngSize(std::vector<unsigned char> png, unsigned width, unsigned height) {
    // Width starts at byte 16 and height at byte 20, both big-endian: the shifts run 24, 16, 8, 0,
    // so 4097 is written as 0, 0, 16, 1. The chunk's checksum keeps its old value.
    for (int i = 0; i < 4; ++i) {
        png[16 + static_cast<size_t>(i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[20 + static_cast<size_t>(i)] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return png;
}

// Walks the JPEG's segments from just after the two-byte start marker until it meets a frame
// header, then overwrites the size there. Both sides are 16-bit, so 65535 is the largest that
// fits.
std::vector<unsigned char> WithJpegSize(std::vector<unsigned char> jpeg, unsigned width, unsigned height) {
    for (size_t at = 2; at + 9 < jpeg.size();) {
        unsigned char marker = jpeg[at + 1];
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Marker, length and one precision byte come first, then height before width, the
            // reverse of PNG.
            jpeg[at + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[at + 6] = static_cast<unsigned char>(height);
            jpeg[at + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[at + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
        // A segment's length counts its own two bytes but not the marker's two, hence the extra 2:
        // a length of 16 moves on by 18 bytes.
        at += 2 + static_cast<size_t>((jpeg[at + 2] << 8) | jpeg[at + 3]);
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(PictureDecode, PngAndJpegDecodeAtTheirOwnSize) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        glm::ivec2 size;
    };
    // The sides are unequal so that swapping width and height would show.
    const Case cases[] = {{"png", ui_test::PngBytes(7, 5), {7, 5}}, {"jpeg", ui_test::JpegBytes(16, 8), {16, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto sprite = DecodeSprite(c.bytes, &why);
        ASSERT_NE(sprite, nullptr) << why;
        EXPECT_EQ(sprite->size, c.size);
        EXPECT_EQ(sprite->rgba.size(), static_cast<size_t>(c.size.x * c.size.y * 4));
        EXPECT_EQ(engine::DeclaredPictureSize(c.bytes), std::optional<glm::ivec2>(c.size));
    }
}

TEST(PictureDecode, OtherFormatsAndOversizedOrBrokenHeadersAreRefusedBeforeDecoding) {
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>";
    const std::vector<unsigned char> xcf = {'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'f', 'i', 'l', 'e', 0};
    auto png = ui_test::PngBytes(4, 4);
    auto jpeg = ui_test::JpegBytes(8, 8);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* why;
    };
    // The 4097 x 1 case has few pixels, so its side alone must refuse it, while 4096 x 4096 fails
    // on its 16,777,216 pixels. For 2^31 x 2^31 a 32-bit product would wrap to 0. Twelve bytes end
    // before the size fields; forty include the whole header, so that picture fails only in the
    // decoder.
    const Case cases[] = {
        {"bmp", ui_test::BmpBytes(2, 2), "not a PNG or JPEG"},
        {"gif", gif, "not a PNG or JPEG"},
        {"svg", {svg.begin(), svg.end()}, "not a PNG or JPEG"},
        {"xcf", xcf, "not a PNG or JPEG"},
        {"empty", {}, "not a PNG or JPEG"},
        {"png 100000 x 100000", WithPngSize(png, 100000, 100000), "above the cap"},
        {"png 4097 x 1", WithPngSize(png, 4097, 1), "above the cap"},
        {"png 4096 x 4096 (too many pixels)", WithPngSize(png, 4096, 4096), "above the cap"},
        {"png 0 x 4", WithPngSize(png, 0, 4), "above the cap"},
        {"png 2^31 x 2^31", WithPngSize(png, 0x80000000u, 0x80000000u), "above the cap"},
        {"png cut after the signature", {png.begin(), png.begin() + 12}, "header is broken"},
        {"jpeg 65535 x 65535", WithJpegSize(jpeg, 65535, 65535), "above the cap"},
        {"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xD9}, "header is broken"},
        {"png body cut short", {png.begin(), png.begin() + 40}, "does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(DecodeSprite(c.bytes, &why), nullptr);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(PictureDecode, Base64TextDecodesOrIsRefused) {
    auto png = ui_test::PngBytes(3, 2);
    auto sprite = engine::SpriteFromBase64(ui_test::Base64(png));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, (glm::ivec2{3, 2}));
    std::string why;
    EXPECT_EQ(engine::SpriteFromBase64("iVBO*Rw0", &why), nullptr);
    EXPECT_NE(why.find("not base64"), std::string::npos);
    // One character over the cap, all from the base64 alphabet, so only the length can be at
    // fault.
    EXPECT_EQ(engine::SpriteFromBase64(std::string(engine::kMaxPictureBase64 + 1, 'A'), &why), nullptr);
    EXPECT_NE(why.find("longer than the cap"), std::string::npos);
}

}  // namespace
