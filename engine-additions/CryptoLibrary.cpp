/*
 * Hands out one process-wide table of libcrypto function pointers. In a linked build the entries
 * are the linked functions and the call cannot fail; otherwise each entry is bound by name from
 * the shared library on the first call. A caller gets either a complete table or null, so one null
 * check covers every entry.
 */
#include "engine-additions/CryptoLibrary.h"

#include <openssl/crypto.h>

#ifndef FROND_CRYPTO_LINKED
#include "engine/base/RuntimeLibrary.h"
#endif

namespace frond {

const CryptoLibrary* loadCryptoLibrary(std::string& error) {
#ifdef FROND_CRYPTO_LINKED
    (void)error;
    // Filled by position: the order must follow the fields of CryptoLibrary.
    static const CryptoLibrary library{EVP_CIPHER_CTX_new,         EVP_CIPHER_CTX_free, EVP_aes_256_cbc,
                                       EVP_DecryptInit_ex,         EVP_CIPHER_CTX_set_padding,
                                       EVP_DecryptUpdate,          OPENSSL_cleanse};
    return &library;
#else
    static std::string loadError;
    static CryptoLibrary library{};
    // A static initialiser runs once, and concurrent first callers wait for it to finish.
    static const bool loaded = [] {
        void* handle = runtime_library::open({"libcrypto.so.3", "libcrypto.so"}, loadError);
        if (!handle) return false;
        std::string missing;
        runtime_library::bind(handle, "EVP_CIPHER_CTX_new", library.CIPHER_CTX_new, missing);
        runtime_library::bind(handle, "EVP_CIPHER_CTX_free", library.CIPHER_CTX_free, missing);
        runtime_library::bind(handle, "EVP_aes_256_cbc", library.aes_256_cbc, missing);
        runtime_library::bind(handle, "EVP_DecryptInit_ex", library.DecryptInit_ex, missing);
        runtime_library::bind(handle, "EVP_CIPHER_CTX_set_padding", library.CIPHER_CTX_set_padding, missing);
        runtime_library::bind(handle, "EVP_DecryptUpdate", library.DecryptUpdate, missing);
        runtime_library::bind(handle, "OPENSSL_cleanse", library.cleanse, missing);
        // One absent function rejects the whole table.
        if (!missing.empty()) loadError = "libcrypto has no " + missing;
        return missing.empty();
    }();
    // Every failing call copies the stored reason; on success `error` stays untouched.
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
#endif
}

}  // namespace frond
