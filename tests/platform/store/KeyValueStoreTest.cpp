// The contract every key-value store keeps, run against each implementation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "tests/support/TempDir.h"

namespace {

using engine::KeyValueStore;

// Test parameter that picks the store implementation, so one test body runs once for each kind.
enum class Kind { Memory, Sqlite };
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Kind; failure messages then show the name instead of raw bytes.
void PrintTo(Kind kind, std::ostream* out) { *out << (kind == Kind::Memory ? "Memory" : "Sqlite"); }

// GoogleTest builds a new fixture for each test and parameter, so every test starts on a store of
// its own and none can lean on values another one wrote.
class KeyValueStoreContract : public ::testing::TestWithParam<Kind> {
protected:
    KeyValueStoreContract() {
        if (GetParam() == Kind::Memory) {
            store = std::make_unique<engine::MemoryStore>();
        } else {
            store = std::make_unique<engine::SqliteStore>(dir.File("progress.db"));
        }
    }
    // Declared before the store because members are destroyed in reverse order: the store closes
    // its file before the folder object goes away.
    testing_support::TempDir dir;
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(KeyValueStoreContract, KeysNeverWrittenReadZeroAndEmpty) {
    EXPECT_EQ(store->GetInt("TestCoins"), 0);
    EXPECT_EQ(store->GetFloat("GameMusicValue"), 0.0f);
    EXPECT_EQ(store->GetString("TestBrawnsTime"), "");
    // Comes after the reads on purpose: reading a missing key must not create it.
    EXPECT_FALSE(store->Contains("TestCoins"));
}

TEST_P(KeyValueStoreContract, ValuesReadBackExactlyUnderTheirOwnType) {
    // The length is given because the constructor that takes only a literal would stop at the NUL
    // and keep just "a".
    const std::string withNul("a\0b", 3);
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetFloat("quarter", 0.25f);
    // The smallest positive float reads back as zero if it is rounded or printed with too few
    // digits on the way.
    store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->SetFloat("whole", 1.0f);
    store->SetString("chinese", "体力已达上限!");
    store->SetString("nul", withNul);
    store->SetString("empty", "");

    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("quarter"), 0.25f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("whole"), 1.0f);
    EXPECT_EQ(store->GetString("whole"), "") << "a whole float must stay a float, not turn into text";
    EXPECT_EQ(store->GetString("chinese"), "体力已达上限!");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString("empty"), "");
    // An empty string and a missing key both read as "", so only Contains can tell them apart.
    EXPECT_TRUE(store->Contains("empty"));
}

TEST_P(KeyValueStoreContract, ReadingUnderAnotherTypeConvertsNumbersOnly) {
    struct Case {
        const char* key;
        // A plain function pointer is enough because the lambdas capture nothing; the store comes
        // in as an argument.
        void (*set)(KeyValueStore&, const char*);
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Floats read as int drop their fraction towards zero (2.75 gives 2, -2.75 gives -2) and stop
    // at the int limits (3e9 gives 2147483647). Text is never parsed, so "12" reads as 0, and
    // after two sets only the type of the last one counts.
    const Case cases[] = {
        {"int", [](KeyValueStore& s, const char* k) { s.SetInt(k, -7); }, -7, -7.0f, ""},
        {"float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, 2.75f); }, 2, 2.75f, ""},
        {"negative float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, -2.75f); }, -2, -2.75f, ""},
        {"huge float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, 3e9f); }, std::numeric_limits<int>::max(),
         3e9f, ""},
        {"huge negative float", [](KeyValueStore& s, const char* k) { s.SetFloat(k, -3e9f); },
         std::numeric_limits<int>::min(), -3e9f, ""},
        {"numeric text", [](KeyValueStore& s, const char* k) { s.SetString(k, "12"); }, 0, 0.0f, "12"},
        {"int then text", [](KeyValueStore& s, const char* k) { s.SetInt(k, 5); s.SetString(k, "x"); }, 0, 0.0f,
         "x"},
        {"text then float", [](KeyValueStore& s, const char* k) { s.SetString(k, "x"); s.SetFloat(k, 0.5f); }, 0,
         0.5f, ""},
    };
    // The cases share one store, which works because each has its own key.
    for (const Case& c : cases) {
        c.set(*store, c.key);
        EXPECT_EQ(store->GetInt(c.key), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key), c.asFloat) << c.key;
        EXPECT_EQ(store->GetString(c.key), c.asString) << c.key;
    }
}

TEST_P(KeyValueStoreContract, InfinityIsKeptAndNanIsRefused) {
    store->SetFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("volume"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetInt("volume"), std::numeric_limits<int>::max());

    // A known value goes in first, so that the refused write can be seen to leave it in place.
    store->SetFloat("volume", 0.5f);
    auto capture = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(capture);
    // NaN compares unequal even to itself, so the refusal is checked through the log and the
    // surviving 0.5. The capture is attached for this call alone, so the message must come from
    // it.
    store->SetFloat("volume", std::nanf(""));
    engine::Log::RemoveSink(capture);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "NaN"));
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
}

TEST_P(KeyValueStoreContract, DeleteKeyAndDeleteAllRemoveValues) {
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("a");
    // Deleting a missing key must leave the others alone, which the later read of "b" confirms.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->Contains("a"));
    EXPECT_EQ(store->GetInt("a"), 0);
    EXPECT_EQ(store->GetString("b"), "two");

    store->DeleteAll();
    EXPECT_FALSE(store->Contains("b"));
    EXPECT_EQ(store->GetString("b"), "");
    // The store stays usable after DeleteAll, even for a key that was deleted before.
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_P(KeyValueStoreContract, KeysWithQuotesAndSqlAreJustKeys) {
    const std::string keys[] = {
        "'; DROP TABLE entries; --",
        "Robert'); DELETE FROM entries WHERE ('1'='1",
        "\"double\" 'single'",
        "%",
        "_",
        "",
        "Agree to the privacy policy",
        "?1",
    };
    int n = 0;
    // Each key gets its position as value, and all are written before the first read. Were "%" and
    // "_" taken for one key, "%" would read 5 instead of 4.
    for (const std::string& key : keys) store->SetInt(key, ++n);
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(store->GetInt(key), ++n) << "key: " << key;
    // Wildcards and placeholders match nothing but themselves.
    EXPECT_FALSE(store->Contains("anything"));
    EXPECT_FALSE(store->Contains("?2"));
    // Matched as a pattern, "%" would delete every key, so "_" has to survive.
    store->DeleteKey("%");
    EXPECT_TRUE(store->Contains("_"));
    EXPECT_FALSE(store->Contains("%"));
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreContract, ::testing::Values(Kind::Memory, Kind::Sqlite),
                         [](const auto& info) { return info.param == Kind::Memory ? "Memory" : "Sqlite"; });

TEST(StoreCurrent, IsInMemoryUntilAFileStoreIsInstalled) {
    testing_support::TempDir dir;
    engine::World world;
    engine::Store& stores = world.Part<engine::Store>();
    stores.Current().SetInt("TestCoins", 5);
    EXPECT_EQ(stores.Current().GetInt("TestCoins"), 5);

    stores.Install(std::make_unique<engine::SqliteStore>(dir.File("progress.db")));
    // Installing a store carries nothing over: the 5 stays behind in the store that was replaced.
    EXPECT_EQ(stores.Current().GetInt("TestCoins"), 0);
    stores.Current().SetInt("TestCoins", 7);
    // Install returns the store it replaces; the result is dropped here, so the file store is
    // destroyed within this statement. The reopening below needs that, since a second store on a
    // held file is refused.
    stores.Install(nullptr);  // closes the file store
    EXPECT_EQ(stores.Current().GetInt("TestCoins"), 0);

    EXPECT_EQ(engine::SqliteStore(dir.File("progress.db")).GetInt("TestCoins"), 7);
}

// Two worlds side by side each read and write their own store, and a store handed from one
// world to the other keeps what was written in it.
TEST(StoreCurrent, EachWorldHasItsOwnStore) {
    engine::World first;
    engine::World second;
    first.Part<engine::Store>().Current().SetInt("TestCoins", 5);
    EXPECT_EQ(second.Part<engine::Store>().Current().GetInt("TestCoins"), 0);
    second.Part<engine::Store>().Current().SetInt("TestCoins", 9);
    EXPECT_EQ(first.Part<engine::Store>().Current().GetInt("TestCoins"), 5);

    // The inner call runs first: it takes the store holding 5 out of the first world and leaves an
    // empty one there. The outer call then puts it in the second world, and the store holding 9 is
    // dropped.
    second.Part<engine::Store>().Install(first.Part<engine::Store>().Install(nullptr));
    EXPECT_EQ(second.Part<engine::Store>().Current().GetInt("TestCoins"), 5);
    EXPECT_EQ(first.Part<engine::Store>().Current().GetInt("TestCoins"), 0);
}

}  // namespace
