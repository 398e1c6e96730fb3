#include "BrowserStore.h"

#include <emscripten.h>

namespace engine {

namespace {

// A page without the saver (a test page, say) keeps the progress in memory only.
EM_JS(void, SaveToBrowser, (), {
    if (Module.saveProgress) Module.saveProgress();
});

}  // namespace

void BrowserStore::Write(std::string_view key, const StoredValue& value) {
    SqliteStore::Write(key, value);
    SaveToBrowser();
}

void BrowserStore::DeleteKey(std::string_view key) {
    SqliteStore::DeleteKey(key);
    SaveToBrowser();
}

void BrowserStore::DeleteAll() {
    SqliteStore::DeleteAll();
    SaveToBrowser();
}

void BrowserStore::Sync() {
    SqliteStore::Sync();
    SaveToBrowser();
}

}  // namespace engine
