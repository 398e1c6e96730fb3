#pragma once
// The playing time of a sound file, read from its headers (Ogg Vorbis or WAV) without
// decoding, so the silent back end knows how long a clip plays.
#include <optional>
#include <string>

namespace engine {

// Seconds, or none when the file is missing, of another kind, broken or empty.
std::optional<double> ReadSoundLength(const std::string& file);

}  // namespace engine
