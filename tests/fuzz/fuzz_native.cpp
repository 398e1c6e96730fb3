// Native advert records, drawn on the shipped advert canvases (in-game card and icon).
#include "FuzzWorld.h"
#include "content/bridge/AdvertCanvases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::FreshBridge();
        content::CreateAdvertCanvases(fuzz::world());
        fuzz::world().Frame(1.0f / 60.0f);
        return true;
    }();
    (void)ready;
    fuzz::NextInput();
    auto text = fuzz::Text(data, size);
    fuzz::Answer("callNaviteData", text);
    fuzz::Answer("callIconNaviteData", text);
    fuzz::Answer("IconSetActive", "true");
    fuzz::Answer("hideNavite", "");
    return 0;
}
