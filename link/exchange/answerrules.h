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

// The answers of the Solar, Solar II and fresh-water controllers: code 253
// only, their data from T4 (n - 2 bytes).

// A whole-image answer of `device` to `function`: its data into the first
// `size` bytes of the session's image as far as they reach, the rest of
// those zeroed, so that no byte of an earlier image or of the telegram's
// checksum stands where the answer carried nothing. Fewer than `minimum`
// data bytes are no answer. `taken` (may be empty) then gets the telegram.
AnswerRule ImageAnswer(uint8_t device, uint8_t function, int minimum, int size,
                       std::function<void(const ReceivedTelegram &)> taken = {});

// A block answer without position bytes: the data of the block in flight
// go to the image at its position; fewer data bytes than its count are no
// answer, more are cut to it.
AnswerRule PlainBlockAnswer(uint8_t device, uint8_t function);

// An answer handed on whole (the receiver reads only what lies inside it).
AnswerRule TelegramAnswer(uint8_t device, uint8_t function, std::function<void(const ReceivedTelegram &)> take);

} // namespace exchange
