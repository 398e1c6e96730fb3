// Input scripts (--replay FILE).
#include "FuzzWorld.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto script = app::ParseScript(fuzz::Text(data, size), "fuzz.json");
    if (script) {
        const auto& events = script->events;
        // Starts at the second event, so no pair is read from an empty or one-event script. Equal
        // times pass; only a step back in time traps.
        for (size_t i = 1; i < events.size(); ++i) {
            if (events[i].t < events[i - 1].t) __builtin_trap();  // in time order
        }
        for (int32_t micros : script->frameMicros) {
            if (micros < 0 || micros > app::kMaxFrameMicros) __builtin_trap();
        }
    }
    return 0;
}
