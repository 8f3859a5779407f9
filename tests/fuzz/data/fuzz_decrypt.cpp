// Fuzz target: the file reader's decryption hook on buffers of any length, in both modes,
// under names that are and are not encrypted. The buffer is an exact-size copy, so any
// read or write past it is caught; names that are not encrypted must stay untouched.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine-additions/AssetDecryption.h"
#include "engine/storage/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    // The archive member that installs the hook before main is not linked in here.
    static const bool installed = (frond::installAssetDecryption(), true);
    (void)installed;
    if (size == 0) return 0;
    frond::FileUtils::getInstance()->setEncryptionEnabled(true);
    static const char* const kNames[] = {"ui/a.png", "ui/b.jpg", "ui/c_notencrypted.png", "game.properties",
                                         "save.data", "data/BallInfo.csv", "ui/sheet.png.plist", "ui/x.plist"};
    const char* name = kNames[data[0] % 8];
    const bool textMode = (data[0] & 8) != 0;
    std::vector<unsigned char> buffer(data + 1, data + size);
    if (buffer.empty()) {
        frond::FileUtils::onDecode(name, 0, nullptr, textMode);
        return 0;
    }
    frond::FileUtils::onDecode(name, static_cast<unsigned>(buffer.size()), buffer.data(), textMode);
    const bool decoded = frond::FileUtils::isDecode(name, textMode);
    if (!decoded && std::memcmp(buffer.data(), data + 1, buffer.size()) != 0) __builtin_trap();
    // The trailing partial block is always left as read.
    const std::size_t whole = buffer.size() - buffer.size() % 16;
    if (std::memcmp(buffer.data() + whole, data + 1 + whole, buffer.size() - whole) != 0) __builtin_trap();
    return 0;
}
