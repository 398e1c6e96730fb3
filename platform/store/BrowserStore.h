#pragma once
// The progress store of the browser build: the same SQLite file, in a folder the page keeps
// in IndexedDB. The file lives in memory until the page copies it out, so after every
// committed batch the page is asked to save (its copies never overlap: one asked for while
// another runs follows it; web/page.js), and a batch counts as saved only once a copy that
// began after it has finished: what the player is told is kept is in IndexedDB.
#include <cstdint>
#include <string>

#include "platform/store/SqliteStore.h"

namespace engine {

class BrowserStore final : public SqliteStore {
public:
    // The page's word on its copies goes to the newest browser store alive.
    explicit BrowserStore(std::string path);
    ~BrowserStore() override;
    BrowserStore(const BrowserStore&) = delete;
    BrowserStore& operator=(const BrowserStore&) = delete;
    static BrowserStore* Current();

    void DeleteAll() override;
    void Sync() override;
    Saving SavingOf(std::uint64_t number) const override;

    // The page's word on its copy: every batch up to `number` is in IndexedDB, or, when it
    // failed, is not and will not be.
    void Copied(std::uint64_t number, bool ok);

protected:
    bool Commit(const Batch& batch, std::uint64_t number) override;

private:
    void AskToSave(std::uint64_t number) const;

    std::uint64_t copiedUpTo_ = 0;
    bool copyFailed_ = false;
};

}  // namespace engine
