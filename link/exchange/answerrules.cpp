#include "link/exchange/answerrules.h"

namespace exchange {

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

} // namespace exchange
