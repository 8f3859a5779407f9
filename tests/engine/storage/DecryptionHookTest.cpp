// The file reader's decryption hook: whatever an app installs is asked about
// every read while the switch is on; without a hook nothing is decrypted.

#include <gtest/gtest.h>

#include <string>

#include "engine-additions/AssetDecryption.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Two tests call the reader's static decode functions on small buffers and watch what the
// installed pair of callbacks does to them. The first callback picks by name and the second
// rewrites the buffer in place. Hook and switch are shared by the whole process, so both are put
// back after a test.
class DecryptionHookTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        installAssetDecryption();  // the game's decryption back for the other tests
        FileUtils::getInstance()->setEncryptionEnabled(false);
        EngineTest::TearDown();
    }
};

TEST_F(DecryptionHookTest, TheInstalledHookDecidesAndDecrypts) {
    std::string askedName;
    // The callback holds askedName by reference, so nothing may be decoded through this hook once
    // the test body has returned.
    FileUtils::setDecryptionHook({[&](const std::string& name, bool) {
                                      askedName = name;
                                      return name == "secret.bin";
                                  },
                                  [](const std::string&, unsigned size, void* buffer, bool) {
                                      auto* bytes = static_cast<unsigned char*>(buffer);
                                      // 'a' is 0x61, and 0x61 ^ 0x5A gives 0x3B; a second pass
                                      // would turn it back into 'a'.
                                      for (unsigned i = 0; i < size; ++i) bytes[i] ^= 0x5A;
                                  }});
    unsigned char data[4] = {'a', 'b', 'c', 'd'};
    FileUtils::onDecode("secret.bin", 4, data, false);
    EXPECT_EQ(data[0], 'a') << "the switch is off";
    FileUtils::getInstance()->setEncryptionEnabled(true);
    FileUtils::onDecode("plain.bin", 4, data, false);
    // Proves the hook was asked, so the unchanged byte below comes from its refusal.
    EXPECT_EQ(askedName, "plain.bin");
    EXPECT_EQ(data[0], 'a');
    FileUtils::onDecode("secret.bin", 4, data, false);
    EXPECT_EQ(data[0], 'a' ^ 0x5A);
}

TEST_F(DecryptionHookTest, WithoutAHookNothingIsDecrypted) {
    FileUtils::setDecryptionHook({});
    FileUtils::getInstance()->setEncryptionEnabled(true);
    EXPECT_FALSE(FileUtils::isDecode("ui/a.png", false));
    unsigned char data[16] = {1, 2, 3};
    FileUtils::onDecode("ui/a.png", 16, data, false);
    EXPECT_EQ(data[0], 1);
}

}  // namespace
