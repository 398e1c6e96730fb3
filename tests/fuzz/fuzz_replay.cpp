// Input scripts (--replay FILE).
#include "FuzzWorld.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto events = app::ParseScript(fuzz::Text(data, size), "fuzz.json");
    if (events) {
        // Starting at 1 leaves empty and single-event scripts unchecked. Equal times are accepted,
        // and text that yields no events is a valid outcome.
        for (size_t i = 1; i < events->size(); ++i) {
            if ((*events)[i].t < (*events)[i - 1].t) __builtin_trap();  // in time order
        }
    }
    return 0;
}
