/*
 * Makes encoded picture files in memory, and Base64 text from bytes, so tests need no files on
 * disk. The three picture functions share Encode, which fills a surface with one colour, lets the
 * given function save it into a buffer, and trims the buffer to what was written.
 */
#include "PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ui_test {

namespace {

template <class Save>
std::vector<unsigned char> Encode(int width, int height, Save save) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 240, 180, 30, 255));
    // The memory stream cannot grow, so room is set aside for the raw pixels at four bytes each
    // plus 4096 for headers and other overhead.
    std::vector<unsigned char> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    save(surface, rw);
    // The stream's position is the length written, and it has to be read before the stream is
    // closed.
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

std::vector<unsigned char> PngBytes(int width, int height) {
    // The 0 keeps the saver from closing the stream, which Encode still reads and closes itself.
    return Encode(width, height, [](SDL_Surface* s, SDL_RWops* rw) { IMG_SavePNG_RW(s, rw, 0); });
}

std::vector<unsigned char> JpegBytes(int width, int height) {
    return Encode(width, height, [](SDL_Surface* s, SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 0, 90); });
}

std::vector<unsigned char> BmpBytes(int width, int height) {
    return Encode(width, height, [](SDL_Surface* s, SDL_RWops* rw) { SDL_SaveBMP_RW(s, rw, 0); });
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four groups of six. Missing bytes count as zero and
        // their places become "=": the single byte "M" gives "TQ==".
        unsigned n = static_cast<unsigned>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[n & 63] : '=';
    }
    return out;
}

}  // namespace ui_test
