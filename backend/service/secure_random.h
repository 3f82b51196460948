// Random bytes from the operating system's secure source, for session tickets and player ids.
#pragma once

#include <cstddef>
#include <string>

namespace handhold::backend {

// Fills `size` bytes from getrandom(2); aborts the process if the kernel cannot supply them, since
// a guessable ticket would be worse than no service.
void FillSecureRandom(void* out, std::size_t size);

// `bytes` random bytes as lower-case hex (2 * bytes characters).
std::string RandomHex(std::size_t bytes);

}  // namespace handhold::backend
