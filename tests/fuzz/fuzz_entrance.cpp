// The entrance switches of the channel record.
#include "FuzzWorld.h"
#include "bridge/ChannelObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto text = fuzz::Text(data, size);
    auto list = game::ParseEntrance(text);
    size_t pieces = text.empty() ? 0 : 1;
    for (char c : text) pieces += c == '_';
    if (list.size() != pieces) __builtin_trap();  // one switch per piece
    return 0;
}
