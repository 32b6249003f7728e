#include "platform/TlsLibrary.h"

#include <openssl/crypto.h>

namespace platform {

void keepTlsStateUntilExit()
{
    // Only the first initialisation decides whether OpenSSL registers its exit handler.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

} // namespace platform
