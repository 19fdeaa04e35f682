/*
 * Builds the rules by which an exchange session recognises and stores answers. Each factory sets
 * the function number and a `take` closure that first matches the telegram, returning false
 * without storing anything if it does not fit, and then copies its data. Device, function and
 * sizes are captured by value, so a rule can outlive the call that made it.
 */
#include "link/exchange/answerrules.h"

#include <algorithm>
#include <cstring>

namespace exchange {
namespace {

// Data bytes from T4 of an answer of `device` to `function` with code 253,
// or -1.
int heldData(const ReceivedTelegram &t, uint8_t device, uint8_t function) {
    if (!request::IsAnswer(t.bytes, t.length, device, function, false))
        return -1;
    // n also counts the device and function bytes: n = 10 leaves 8 data bytes, T4 to T11.
    return t.bytes[1] - 2;
}

} // namespace

AnswerRule BlockAnswer(uint8_t device) {
    AnswerRule r;
    r.function = request::function::Block;
    r.take = [device](ExchangeSession &s, const ReceivedTelegram &t) {
        const auto data = request::BlockAnswerData(t.bytes, t.length, device, s.SentPosition(), s.SentCount());
        if (!data)
            return false;
        s.CopyToImage(s.SentPosition(), *data, s.SentCount());
        return true;
    };
    return r;
}

AnswerRule BitsAnswer(uint8_t device, int fixed) {
    AnswerRule r;
    r.function = request::function::Bits;
    r.take = [device, fixed](ExchangeSession &s, const ReceivedTelegram &t) {
        const int count = request::BitsAnswerCount(t.bytes, t.length, device, fixed, s.BitsCapacity());
        // Only a negative count means a foreign telegram; an answer delivering 0 bytes is still
        // taken and completes the rule.
        if (count < 0)
            return false;
        s.CopyToBits(t.bytes + 4, count);
        return true;
    };
    return r;
}

AnswerRule ExpansionAnswer(uint8_t device, request::ExpansionWidth width, uint32_t &flags,
                           std::function<void(uint32_t, const ReceivedTelegram &)> moduleVersions) {
    AnswerRule r;
    r.function = request::function::Expansion;
    // `flags` is captured by reference, here and in `clear`, so the caller's variable must live as
    // long as the rule.
    r.take = [device, width, &flags, moduleVersions](ExchangeSession &, const ReceivedTelegram &t) {
        const auto got = request::ExpansionFlagsOf(t.bytes, t.length, device, width);
        if (!got)
            return false;
        flags = *got;
        if (t.bytes[1] > 6 && moduleVersions)
            moduleVersions(flags, t);
        return true;
    };
    r.clear = [&flags] { flags = 0; };
    return r;
}

AnswerRule ImageAnswer(uint8_t device, uint8_t function, int minimum, int size,
                       std::function<void(const ReceivedTelegram &)> taken) {
    AnswerRule r;
    r.function = function;
    r.waitingText = "_SWartenAufParameter";
    r.take = [device, function, minimum, size, taken](ExchangeSession &s, const ReceivedTelegram &t) {
        const int held = heldData(t, device, function);
        if (held < 0 || held < minimum || !s.Image())
            return false;
        // The smaller of both sizes bounds the copy and the zeroing: with size 100, an image of 80
        // and 60 bytes held, 60 are copied and 20 zeroed.
        const int target = std::min(size, s.ImageSize());
        const int copied = std::min(held, target);
        std::memcpy(s.Image(), t.bytes + 4, size_t(copied));
        std::memset(s.Image() + copied, 0, size_t(target - copied));
        if (taken)
            taken(t);
        return true;
    };
    return r;
}

AnswerRule PlainBlockAnswer(uint8_t device, uint8_t function) {
    AnswerRule r;
    r.function = function;
    r.waitingText = "_SWartenAufParameter";
    r.take = [device, function](ExchangeSession &s, const ReceivedTelegram &t) {
        const int held = heldData(t, device, function);
        // A telegram that does not match gives -1, which is below any count, so this one test
        // refuses both foreign and short answers.
        if (held < int(s.SentCount()))
            return false;
        return s.CopyToImage(s.SentPosition(), t.bytes + 4, s.SentCount());
    };
    return r;
}

AnswerRule TelegramAnswer(uint8_t device, uint8_t function, std::function<void(const ReceivedTelegram &)> take) {
    AnswerRule r;
    r.function = function;
    r.take = [device, function, take](ExchangeSession &, const ReceivedTelegram &t) {
        // An answer without data bytes gives 0 and passes, so `take` has to check the length
        // before it reads from T4 on.
        if (heldData(t, device, function) < 0)
            return false;
        if (take)
            take(t);
        return true;
    };
    return r;
}

} // namespace exchange
