/*
 * Works out a sound's playing time from a few header fields of the file, which is read whole into
 * memory. The leading bytes choose the parser, not the file's extension.
 */
#include "SoundLength.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/FileRead.h"

namespace engine {

namespace {

// Built byte by byte in little-endian order, so neither the machine's byte order nor the alignment
// matters: 44 AC 00 00 gives 44100.
uint32_t U32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t U64(const unsigned char* p) { return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32; }

// The first page carries the identification packet with the sample rate; the granule
// position of the last page is the number of samples.
std::optional<double> OggLength(const std::vector<unsigned char>& d) {
    constexpr size_t kPageHeader = 27;
    if (d.size() < kPageHeader + 1) return std::nullopt;
    size_t segments = d[26];
    // The segment table has one byte per segment and sits between header and packet: with one
    // segment the packet starts at 28.
    size_t packet = kPageHeader + segments;
    if (d.size() < packet + 16 || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0) {
        return std::nullopt;
    }
    uint32_t rate = U32(&d[packet + 12]);
    if (rate == 0) return std::nullopt;
    // Searching from the end finds the last page first. The start leaves room for a whole header,
    // which keeps the eight bytes read at i + 6 inside the data.
    for (size_t i = d.size() - kPageHeader; i > 0; --i) {
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            uint64_t samples = U64(&d[i + 6]);
            // All bits set is Ogg's mark for a page on which no packet ends, so it is no sample
            // count.
            if (samples == 0 || samples == UINT64_MAX) return std::nullopt;
            return double(samples) / rate;
        }
    }
    return std::nullopt;
}

std::optional<double> WavLength(const std::vector<unsigned char>& d) {
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = U32(&d[at + 4]);
        // The byte rate must be known before the data chunk is reached; otherwise there is no
        // length. At 176400 bytes per second, 352800 bytes of data last 2 seconds.
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 20 <= d.size()) byteRate = U32(&d[at + 16]);
        if (std::memcmp(&d[at], "data", 4) == 0) {
            if (byteRate == 0 || size == 0) return std::nullopt;
            return double(size) / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadSoundLength(const std::string& file, std::string& why) {
    auto bytes = ReadFileBytes(file, why);
    if (!bytes) return std::nullopt;
    std::vector<unsigned char> data(bytes->begin(), bytes->end());
    std::optional<double> length;
    if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) {
        length = OggLength(data);
    } else if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(&data[8], "WAVE", 4) == 0) {
        length = WavLength(data);
    }
    if (!length) why = "is not a readable Ogg Vorbis or WAV sound";
    return length;
}

}  // namespace engine
