#pragma once
// Writing a file whole or not at all: the text goes to a new file beside it, reaches the disk,
// and is renamed over the old one, so a crash or a power cut leaves the old file or the new,
// never half of one.
#include <string>
#include <string_view>

namespace engine {

// False, with why filled, when the file could not be written (the old one is left as it was).
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* why = nullptr);

}  // namespace engine
