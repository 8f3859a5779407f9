// The file reader's decryption hook for encrypted assets, installed into the
// engine's file reader (FileUtils::setDecryptionHook) before main.
//
// Encrypted files are AES-256-CBC of the plain bytes with no header: the key is the
// 12 characters of the build setting FROND_ASSET_KEY followed by 20 zero bytes, the
// vector 16 zero bytes. The tool that makes them (tools/encrypt/) fills the last block
// with zero bytes, so decryption keeps the length and text reads end at the first zero.
// Which files are encrypted is decided from the name the caller passed:
//   data mode: names containing ".png" or ".jpg", unless they contain "_notencrypted.";
//   text mode: names containing ".data" or ".properties".
// Nothing happens while the switch (setEncryptionEnabled) is off; libcrypto is opened
// with the first file decrypted (CryptoLibrary.h).

#include <cstring>
#include <string>

#include "engine-additions/AssetDecryption.h"
#include "engine-additions/CryptoLibrary.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

#ifndef FROND_ASSET_KEY
#error "FROND_ASSET_KEY (the 12-character asset key) must be defined by the build"
#endif

namespace frond {

namespace {

constexpr std::size_t kKeyCharacters = 12;
constexpr std::size_t kBlockSize = 16;
static_assert(sizeof(FROND_ASSET_KEY) - 1 == kKeyCharacters, "FROND_ASSET_KEY must have exactly 12 characters");

bool contains(const std::string& name, const char* marker) { return name.find(marker) != std::string::npos; }

bool isEncrypted(const std::string& name, bool textMode) {
    if (textMode) return contains(name, ".data") || contains(name, ".properties");
    if (contains(name, "_notencrypted.")) return false;
    return contains(name, ".png") || contains(name, ".jpg");
}

void decrypt(const std::string& name, unsigned size, void* buffer, bool) {
    // Only whole blocks are decrypted; a trailing partial block stays as read.
    const unsigned wholeBlocks = size - size % kBlockSize;
    if (wholeBlocks == 0) return;
    std::string loadError;
    const CryptoLibrary* crypto = loadCryptoLibrary(loadError);
    if (!crypto) {
        log::error("FileUtils: cannot decrypt %s: %s", name.c_str(), loadError.c_str());
        return;
    }

    unsigned char key[32] = {};
    std::memcpy(key, FROND_ASSET_KEY, kKeyCharacters);
    const unsigned char iv[kBlockSize] = {};

    EVP_CIPHER_CTX* context = crypto->CIPHER_CTX_new();
    bool ok = context && crypto->DecryptInit_ex(context, crypto->aes_256_cbc(), nullptr, key, iv) == 1 &&
              crypto->CIPHER_CTX_set_padding(context, 0) == 1;
    // In place (OpenSSL allows the output to be exactly the input), in pieces whose
    // length fits the int the API takes; the chain carries over between pieces.
    auto* bytes = static_cast<unsigned char*>(buffer);
    constexpr unsigned kPiece = 1u << 20;
    for (unsigned done = 0; ok && done < wholeBlocks;) {
        const unsigned piece = wholeBlocks - done < kPiece ? wholeBlocks - done : kPiece;
        int written = 0;
        ok = crypto->DecryptUpdate(context, bytes + done, &written, bytes + done, static_cast<int>(piece)) == 1 &&
             static_cast<unsigned>(written) == piece;
        done += piece;
    }
    if (!ok) log::error("FileUtils: cannot decrypt %s (%u bytes)", name.c_str(), size);
    crypto->CIPHER_CTX_free(context);
    crypto->cleanse(key, sizeof key);
}

}  // namespace

void installAssetDecryption() { FileUtils::setDecryptionHook({isEncrypted, decrypt}); }

namespace {
// The game library is linked whole, so every program with the game reads its
// encrypted assets from the start.
[[maybe_unused]] const bool kInstalled = (installAssetDecryption(), true);
}  // namespace

}  // namespace frond
