#pragma once
// The playing time of a sound file, read from its headers (Ogg Vorbis or WAV) without
// decoding, so the silent back end knows how long a clip plays.
#include <optional>
#include <string>

namespace engine {

// Seconds, or none (with `why` for a log line) when the file is missing, a folder, of another
// kind, broken or empty.
std::optional<double> ReadSoundLength(const std::string& file, std::string& why);

}  // namespace engine
