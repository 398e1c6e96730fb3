// Lines from a host in another process.
#include <sstream>

#include "FuzzWorld.h"
#include "host/PipeHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static game::ClientIdeMessage& receiver = fuzz::FreshBridge();
    (void)receiver;
    fuzz::NextInput();
    static std::ostringstream out;
    static game::PipeHost host(fuzz::world(), "GameBridge", game::ClientIdeMessage::AnswerMethods(), out);
    // The stream and the host live through the whole run, so the stream is emptied here or the
    // text of every input would pile up.
    out.str("");
    auto text = fuzz::Text(data, size);
    size_t start = 0;
    // Using <= lets an empty input, or the end after a last newline, still count as an empty line:
    // "a\n" gives "a" and then "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        host.HandleLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    host.Call("reportAdShow", std::string(text.substr(0, 64)));  // any bytes go out as JSON
    fuzz::world().Frame(1.0f / 60.0f);
    game::ClientIdeMessage::Instance.In(fuzz::world())->ActionCh.clear();
    return 0;
}
