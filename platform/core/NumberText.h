#pragma once
// Floating-point numbers as text, the same whatever the locale: the shortest text that reads
// back as the same float, and a read of a whole text as a double (no spaces, no '+', as
// std::from_chars). Where the standard library has no floating-point to_chars/from_chars (the
// browser build's libc++ 13), printf and strtod stand in.
#include <string>
#include <string_view>

namespace engine {

std::string ShortestText(float v);
bool ReadDouble(std::string_view text, double& out);

}  // namespace engine
