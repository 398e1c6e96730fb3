#include "BrowserStore.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The page answers through one exported function that knows no world, so the store the app
// opened is the one that takes the answer.
BrowserStore* current = nullptr;

// A page without the saver (a test page, say) keeps the progress in memory only: nothing is
// ever reported saved there.
EM_JS(void, SaveToBrowser, (double number), {
    if (Module.saveProgress) Module.saveProgress(number);
});

}  // namespace

BrowserStore::BrowserStore(std::string path) : SqliteStore(std::move(path)) { current = this; }

BrowserStore::~BrowserStore() {
    if (current == this) current = nullptr;
}

BrowserStore* BrowserStore::Current() { return current; }

void BrowserStore::AskToSave(std::uint64_t number) const {
    if (IsPersistent()) SaveToBrowser(static_cast<double>(number));
}

bool BrowserStore::Commit(const Batch& batch, std::uint64_t number) {
    const bool written = SqliteStore::Commit(batch, number);
    if (written) AskToSave(number);
    return written;
}

void BrowserStore::DeleteAll() {
    SqliteStore::DeleteAll();
    AskToSave(NextNumber() - 1);
}

void BrowserStore::Sync() {
    SqliteStore::Sync();
    AskToSave(NextNumber() - 1);
}

Saving BrowserStore::SavingOf(std::uint64_t number) const {
    if (!IsPersistent()) return SqliteStore::SavingOf(number);
    if (number <= copiedUpTo_) return Saving::Saved;
    return copyFailed_ ? Saving::Failed : Saving::Pending;
}

void BrowserStore::Copied(std::uint64_t number, bool ok) {
    if (!ok) {
        copyFailed_ = true;
        return;
    }
    copiedUpTo_ = std::max(copiedUpTo_, number);
}

}  // namespace engine

// The page answers for the browser's store; without one (none was opened yet) it asked for no
// copy.
extern "C" EMSCRIPTEN_KEEPALIVE void yellowIronProgressCopied(double number, int ok) {
    engine::BrowserStore* store = engine::BrowserStore::Current();
    if (store) store->Copied(number > 0 ? static_cast<std::uint64_t>(number) : 0, ok != 0);
}
