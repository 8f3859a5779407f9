#pragma once
// CryptoLibrary: the OpenSSL functions the asset decryption calls, opened at run time
// when the first encrypted file is read (see engine/base/RuntimeLibrary.h). A game
// whose assets are plain never loads libcrypto, which otherwise loads and relocates
// with every process before the first frame.
// With FROND_CRYPTO_LINKED (the browser build, static builds) the table holds the
// linked functions.

#include <openssl/evp.h>

#include <cstddef>
#include <string>

namespace frond {

struct CryptoLibrary {
    EVP_CIPHER_CTX* (*CIPHER_CTX_new)();
    void (*CIPHER_CTX_free)(EVP_CIPHER_CTX* context);
    const EVP_CIPHER* (*aes_256_cbc)();
    int (*DecryptInit_ex)(EVP_CIPHER_CTX* context, const EVP_CIPHER* cipher, ENGINE* engine,
                          const unsigned char* key, const unsigned char* iv);
    int (*CIPHER_CTX_set_padding)(EVP_CIPHER_CTX* context, int padding);
    int (*DecryptUpdate)(EVP_CIPHER_CTX* context, unsigned char* out, int* outLength, const unsigned char* in,
                         int inLength);
    void (*cleanse)(void* bytes, std::size_t length);
};

// The table, loading the library on first use; null (with the reason in `error`)
// when it cannot be loaded. A failure is remembered, not retried.
const CryptoLibrary* loadCryptoLibrary(std::string& error);

}  // namespace frond
