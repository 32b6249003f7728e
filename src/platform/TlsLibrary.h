#pragma once

namespace platform {

// Qt reaches https through OpenSSL, whose clean-up at exit frees the library's per-thread
// state while a network manager's thread may still be ending (Qt has waited for the thread's
// loop, not for the thread itself): a double free at exit, seen about once in 500 runs that
// used https. Call once, first thing in main, before anything touches TLS: OpenSSL then leaves
// its state to the end of the process.
void keepTlsStateUntilExit();

} // namespace platform
