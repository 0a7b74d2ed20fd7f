/*
 * Checks the key store, which keeps typed values in files under the data folder, addressed as a
 * path with an optional tag. Values are saved and loaded through the public functions, while
 * loadRaw and saveRaw reach the stored bytes, so that tests can look at them or damage them.
 */
#include "platform/storage/key_store.h"

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "support/save_fixture.h"

namespace quarvel::platform::keystore {
namespace {

using KeyStoreTest = HomeTest;

TEST_F(KeyStoreTest, EveryTypeReadsBackAsItself) {
  const Value values[] = {-7,
                          2.0f,
                          2.0,
                          std::string("勇者"),
                          std::vector{1, -2},
                          std::vector{3.0, 1e300},
                          std::vector<std::string>{"a", ""},
                          IntPairs{{9, 1}, {2, 5}}};
  // The index of the type serves as the tag, so all the values share one file and each save must
  // keep the entries before it.
  for (const Value& value : values) save(fmt::format("sub/file?tag={}", value.index()), value);
  for (const Value& value : values) EXPECT_EQ(load(fmt::format("sub/file?tag={}", value.index())), value);
  // The text must not be readable in the stored bytes.
  EXPECT_EQ(toText(loadRaw("sub/file")).find("勇者"), std::string::npos);
}

TEST_F(KeyStoreTest, RemovesOneEntryOrTheWholeFile) {
  save("file?tag=a", 1);
  save("file?tag=b", 2);
  remove("file?tag=a");
  EXPECT_THAT(tags("file"), testing::ElementsAre("b"));
  EXPECT_FALSE(exists("file?tag=a"));
  EXPECT_THROW(load("file?tag=a"), std::runtime_error);
  remove("file");
  EXPECT_FALSE(exists("file"));
}

TEST_F(KeyStoreTest, NeverReadsADamagedFileAsAnotherValue) {
  save("file", std::vector{1, 2, 3});
  const Bytes whole = loadRaw("file");
  for (std::size_t at = 0; at < whole.size(); ++at) {
    Bytes damaged = whole;
    // Flips all eight bits of one byte, at each position in turn.
    damaged[at] ^= 0xff;
    saveRaw("file", damaged);
    try {
      // The last block is all padding here: damage that reaches only that can by chance leave the value whole.
      EXPECT_EQ(load("file"), Value(std::vector{1, 2, 3})) << at;
      // A load that succeeds in spite of the damage must give the old value, and may do so only
      // for the last 16 bytes.
      EXPECT_GE(at, whole.size() - 16);
    } catch (const DamagedFile&) {
      // Ignored: finding the damage is the other right answer.
    }
  }
}

TEST_F(KeyStoreTest, AFailedWriteKeepsTheOldValue) {
  save("file", 1);
  setFileHook([](FileOperation operation, const auto&) { return operation != FileOperation::Write; });
  EXPECT_THROW(save("file", 2), std::runtime_error);
  EXPECT_EQ(load("file"), Value(1));
}

TEST_F(KeyStoreTest, StaysInsideTheDataFolder) {
  for (const std::string& id :
       {std::string("../outside"), std::string("a/../../outside?tag=x"), (homeFolder_ / "outside").string()}) {
    EXPECT_THROW(save(id, 1), std::runtime_error) << id;
  }
  EXPECT_FALSE(fileExists(homeFolder_ / "outside"));
}

}  // namespace
}  // namespace quarvel::platform::keystore
