#pragma once
// Pictures as a host or a server would send them: PNG and JPEG files made in memory, and
// other formats the decoder must refuse.
#include <string>
#include <vector>

namespace ui_test {

std::vector<unsigned char> PngBytes(int width, int height);
std::vector<unsigned char> JpegBytes(int width, int height);
std::vector<unsigned char> BmpBytes(int width, int height);
std::string Base64(const std::vector<unsigned char>& bytes);

}  // namespace ui_test
