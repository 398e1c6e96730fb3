/*
 * Hands pictures made in memory to DecodeSprite and checks both what it accepts and the words it
 * gives when it refuses. Sound PNG and JPEG files must come back at their own size. Most of the
 * PNG and JPEG refusals start from a small sound file whose header is then patched or whose bytes
 * are cut, so the fault under test is known exactly. The last test sends text through
 * SpriteFromBase64, where the alphabet and the length cap are checked as well.
 */
#include <gtest/gtest.h>

#include "PictureBytes.h"
#include "platform/ui/SpriteDecode.h"

namespace {

using engine::DecodeSprite;

// The declared size of a PNG sits in its IHDR chunk; the cap must be checked there, before a
// decoder reserves memory for it.
std::vector<unsigned char> WithPngSize(std::vector<unsigned char> png, unsigned width, unsigned height) {
    // Both sizes are big-endian: the 8-byte signature, the chunk's 4-byte length and its 4-byte
    // type put the width at bytes 16 to 19 and the height at 20 to 23. A width of 100000
    // (0x000186A0) is written as 00 01 86 A0. The chunk's checksum keeps its old value.
    for (int i = 0; i < 4; ++i) {
        png[16 + static_cast<size_t>(i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
        png[20 + static_cast<size_t>(i)] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    return png;
}

std::vector<unsigned char> WithJpegSize(std::vector<unsigned char> jpeg, unsigned width, unsigned height) {
    // Starts after the two-byte start marker and hops from segment to segment; the bound keeps the
    // furthest byte written, at + 8, inside the file.
    for (size_t at = 2; at + 9 < jpeg.size();) {
        unsigned char marker = jpeg[at + 1];
        // These markers open a frame header: marker, two-byte length and one precision byte, then
        // the height before the width, two bytes each.
        if (marker >= 0xC0 && marker <= 0xC2) {
            jpeg[at + 5] = static_cast<unsigned char>(height >> 8);
            jpeg[at + 6] = static_cast<unsigned char>(height);
            jpeg[at + 7] = static_cast<unsigned char>(width >> 8);
            jpeg[at + 8] = static_cast<unsigned char>(width);
            return jpeg;
        }
        // A segment's length counts its own two bytes but not the marker's two, hence the extra 2.
        at += 2 + static_cast<size_t>((jpeg[at + 2] << 8) | jpeg[at + 3]);
    }
    // Fails the test that called it, since the unpatched picture returned here would be an
    // ordinary small one.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

std::vector<unsigned char> FuzzTimeoutPng() {
    std::vector<unsigned char> b = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                    0x44, 0x52, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00,
                                    0x00, 0xad, 0x04, 0x4e, 0x43, 0x00, 0x00, 0x00, 0x15};
    // With the declared length of 0x15 before them, these bytes serve as the chunk's type, its 21
    // data bytes and its checksum, and the next length is then read as 0x74747474, far more than
    // the file holds.
    b.insert(b.end(), 88, 0x74);  // "tttt..."
    const unsigned char rest[] = {0x49, 0x44, 0x41, 0x54, 0x08, 0x99, 0x63, 0xfc, 0xb0, 0x45, 0xee, 0x3f, 0x03, 0x16,
                                    0xc0, 0x84, 0x4d, 0x90, 0x3c, 0x09, 0x00, 0x0e, 0xb9, 0x02, 0xc9, 0xb9, 0x76, 0x35,
                                    0xda, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    b.insert(b.end(), std::begin(rest), std::end(rest));
    return b;
}

TEST(PictureDecode, PngAndJpegDecodeAtTheirOwnSize) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        glm::ivec2 size;
    };
    // Neither picture is square, so a decoder that swapped width and height would be caught.
    const Case cases[] = {{"png", ui_test::PngBytes(7, 5), {7, 5}}, {"jpeg", ui_test::JpegBytes(16, 8), {16, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto sprite = DecodeSprite(c.bytes, &why);
        ASSERT_NE(sprite, nullptr) << why;
        EXPECT_EQ(sprite->size, c.size);
        // Four bytes per pixel with no row padding: 7 x 5 must give 140 bytes.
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
    // The size cases separate the limits: 4097 x 1 has few pixels but one long side, while 4096 x
    // 4096 has 16,777,216 pixels. A zero side is refused with the same words as a huge one. In the
    // cut files, 12 bytes hold the signature and the first chunk's length but not its type, 40
    // bytes end 7 bytes into the second chunk, and the last 12 bytes are the whole of the empty
    // end chunk.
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
        {"png body cut short", {png.begin(), png.begin() + 40}, "runs past its end"},
        {"png without its end chunk", {png.begin(), png.end() - 12}, "the end is missing"},
        // Found by fuzz_picture: an ancillary chunk declaring 0x15 bytes where its data runs on
        // into the next chunks; the decoder then read a 4 GB length past the end for minutes.
        {"png chunk running past the end (fuzz)", FuzzTimeoutPng(), "runs past its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(DecodeSprite(c.bytes, &why), nullptr);
        // Only a part of the message is compared, so its wording may grow round these phrases but
        // must keep them.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(PictureDecode, Base64TextDecodesOrIsRefused) {
    auto png = ui_test::PngBytes(3, 2);
    auto sprite = engine::SpriteFromBase64(ui_test::Base64(png));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, (glm::ivec2{3, 2}));
    std::string why;
    // The asterisk lies outside the base64 alphabet.
    EXPECT_EQ(engine::SpriteFromBase64("iVBO*Rw0", &why), nullptr);
    EXPECT_NE(why.find("not base64"), std::string::npos);
    // One character over the cap, and a valid one, so the refusal must name the length and not the
    // alphabet.
    EXPECT_EQ(engine::SpriteFromBase64(std::string(engine::kMaxPictureBase64 + 1, 'A'), &why), nullptr);
    EXPECT_NE(why.find("longer than the cap"), std::string::npos);
}

}  // namespace
