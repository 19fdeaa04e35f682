#pragma once
// The answer rules the controllers share. A device's transfer dialog lists
// the ones its answers follow; each rule checks device, function and, for
// blocks, position and count against the request in flight, and copies no
// more than the telegram holds and the target takes.
#include "link/exchange/exchangesession.h"

#include <functional>

namespace exchange {

// A Comfort or Compact block answer (function 3, code 250 or 253) for
// exactly the block in flight: its data go to the image at that position.
AnswerRule BlockAnswer(uint8_t device);

// A bits answer (function 20): n - 2 bytes from T4 (`fixed` 0) or `fixed`
// bytes, as far as the answer holds them, into the session's bits block.
AnswerRule BitsAnswer(uint8_t device, int fixed);

// The expansion stage (function 24) into `flags`, which is 0 while the read
// runs and after it failed. `moduleVersions` (may be empty) gets the flags
// and the telegram when the answer carries more than the flags.
AnswerRule ExpansionAnswer(uint8_t device, request::ExpansionWidth width, uint32_t &flags,
                           std::function<void(uint32_t, const ReceivedTelegram &)> moduleVersions);

} // namespace exchange
