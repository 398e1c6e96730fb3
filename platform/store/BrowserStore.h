#pragma once
// The progress store of the browser build: the same SQLite file, in a folder the page keeps
// in IndexedDB. The file lives in memory until the page copies it out, so after every
// committed change the page is told to save (its copies are put in order and never overlap;
// web/page.js). What a set has returned with is in IndexedDB a moment later.
#include "platform/store/SqliteStore.h"

namespace engine {

class BrowserStore final : public SqliteStore {
public:
    using SqliteStore::SqliteStore;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Sync() override;

protected:
    void Write(std::string_view key, const StoredValue& value) override;
};

}  // namespace engine
