#include "link/lan/ethernetconfig.h"

#include "link/lan/lanprotocol.h"

#include <algorithm>

namespace lan {

namespace {

struct Check {
    QString ConfigState::*field;
    // The device key the field is written to; none for the addresses of
    // the discovery answer, which the IP command always sends.
    const char *key;
    bool (*applies)(const ConfigState &);
    bool (*zeroAllowed)(const ConfigState &);
    catalogue::Name message;
};

bool Always(const ConfigState &) { return true; }
bool Never(const ConfigState &) { return false; }
bool Dhcp(const ConfigState &s) { return s.dhcp; }
bool OwnDns(const ConfigState &s) { return s.dnsValid && !s.dhcp; }
bool OwnWlan(const ConfigState &s) { return s.wlanTab && !s.wlanDhcp; }

// In the order the messages come.
const Check kChecks[] = {
    {&ConfigState::ip, nullptr, Always, Dhcp, "_SFalschesFormatIPAdresse"},
    {&ConfigState::mask, nullptr, Always, Dhcp, "_SFalschesFormatSubnetmaske"},
    {&ConfigState::gateway, nullptr, Always, Dhcp, "_SFalschesFormatGateway"},
    {&ConfigState::dns1, key::kEnetDns1, OwnDns, Never, "_SFalschesFormatDNS1"},
    {&ConfigState::dns2, key::kEnetDns2, OwnDns, Never, "_SFalschesFormatDNS2"},
    {&ConfigState::wlanIp, key::kWlanIp, OwnWlan, Never, "_SFalschesFormatWLANIP"},
    {&ConfigState::wlanMask, key::kWlanMask, OwnWlan, Never, "_SFalschesFormatWLANSubnetmaske"},
    {&ConfigState::wlanGate, key::kWlanGate, OwnWlan, Never, "_SFalschesFormatWLANGateway"},
    {&ConfigState::wlanDns1, key::kWlanDns1, OwnWlan, Never, "_SFalschesFormatWLANDNS1"},
};

// A field is written, and so checked, only when its key was answered or
// changed: an unanswered one is empty, and would block every other write.
bool Written(const ConfigState &s, const char *keyText) {
    return !keyText || s.known.contains(QString::fromLatin1(keyText));
}

constexpr qulonglong kHighestPort = 65535;
constexpr qulonglong kLowestPin = 1000;

} // namespace

bool IsConfigCandidate(bool isVLT, bool isKV2, bool settingVlt, bool settingCmf) {
    return isVLT == settingVlt || isKV2 == settingCmf;
}

bool TakeOverAddress(const QString &linkAddress, const QString &sender, bool localNetwork) {
    return localNetwork && linkAddress != sender && !IsInvalidIp(sender, false);
}

PortalEnabling PortalControls(bool portalOn, bool cryptOn, int level) {
    PortalEnabling e;
    e.portalBox = level >= 1;
    if (!portalOn)
        return e;
    e.labels = true;
    e.rates = level >= 2;
    e.resetAndCrypt = level >= 1;
    e.cryptKey = cryptOn && level >= 2;
    return e;
}

QStringList RateTexts() {
    return {LoadText("_SRate10Sec"), LoadText("_SRate30Sec"), LoadText("_SRate1Min"),  LoadText("_SRate5Min"),
            LoadText("_SRate10Min"), LoadText("_SRate15Min"), LoadText("_SRate30Min"), LoadText("_SRate1Std"),
            LoadText("_SRate6Std"),  LoadText("_SRate12Std"), LoadText("_SRate24Std")};
}

RateChoice SelectRate(RateCombo combo, const QString &valueText) {
    const qulonglong value = DecimalNumber(valueText).value_or(0);
    RateChoice choice;
    if (combo == RateCombo::RateN) {
        if (value < kPortalOffBelow) {
            choice.portalOn = false;
            choice.index = 2;
            return choice;
        }
        choice.portalOn = true;
    }
    const int items = combo == RateCombo::RateN ? kRateNItems : kRateFItems;
    choice.index = items - 1;
    for (int i = 0; i < items; ++i) {
        if (kRateValues[size_t(i)] >= value) {
            choice.index = i;
            break;
        }
    }
    return choice;
}

Skills DecodeSkills(const QString &answer) {
    const qulonglong bits = DecimalNumber(answer).value_or(0);
    Skills s;
    s.portal = bits & (1u << 2);
    s.wlan = bits & (1u << 3);
    s.gsm = bits & (1u << 4);
    s.crypt = bits & (1u << 5);
    return s;
}

bool IsOnAnswer(const QString &answer) { return DecimalNumber(answer).value_or(0) != 0; }

int AuthItem(const QString &answer) {
    const std::optional<qulonglong> item = answer.size() == 1 ? DecimalNumber(answer) : std::nullopt;
    return item && *item < kAuthItems ? int(*item) : 0;
}

std::optional<catalogue::Name> FirstInvalidField(const ConfigState &s) {
    for (const Check &c : kChecks)
        if (c.applies(s) && Written(s, c.key) && IsInvalidIp(s.*c.field, c.zeroAllowed(s)))
            return c.message;
    if (s.portalTab && Written(s, key::kPortalPort) && !s.portalPort.isEmpty()) {
        const auto port = DecimalNumber(s.portalPort);
        if (!port || *port > kHighestPort)
            return catalogue::Name("_SUngultigeWebPortalPort");
    }
    if (s.gsmTab && Written(s, key::kGsmPin) && !s.pin.isEmpty()) {
        const auto pin = DecimalNumber(s.pin);
        if (!pin || *pin < kLowestPin)
            return catalogue::Name("_SUngultigeGSMPin");
    }
    return std::nullopt;
}

QStringList WriteCommands(const ConfigState &s) {
    QStringList out;
    auto write = [&](const char *keyText, const QString &value) {
        if (Written(s, keyText))
            out << LanCommand::Write(QString::fromLatin1(keyText), value);
    };
    auto rate = [](int index) {
        return QString::number(kRateValues[size_t(std::min(index, int(kRateValues.size()) - 1))]);
    };
    if (s.dnsValid && !s.dhcp) {
        write(key::kEnetDns1, s.dns1);
        write(key::kEnetDns2, s.dns2);
    }
    if (s.portalTab) {
        write(key::kPortalServer, s.portalServer);
        write(key::kPortalPort, s.portalPort);
        // Whether the portal is on is the answer to "WEPO RateN": without
        // it "off" is only the unchecked box, whose "WEPO RateF 1" would
        // overwrite the device's rate. A combo without an item has no rate.
        if (Written(s, key::kRateN)) {
            if (!s.portalOn) {
                write(key::kRateN, QStringLiteral("0"));
                write(key::kRateF, QStringLiteral("1"));
            } else {
                if (s.rateN >= 0)
                    write(key::kRateN, rate(s.rateN));
                if (s.rateF >= 0)
                    write(key::kRateF, rate(s.rateF));
            }
        }
    }
    if (s.wlanTab) {
        write(key::kWlanDhcp, s.wlanDhcp ? QStringLiteral("1") : QStringLiteral("0"));
        if (!s.wlanDhcp) {
            write(key::kWlanIp, s.wlanIp);
            write(key::kWlanMask, s.wlanMask);
            write(key::kWlanGate, s.wlanGate);
            write(key::kWlanDns1, s.wlanDns1);
        }
        write(key::kWlanSsid, s.ssid);
        write(key::kWlanAuth, QString::number(s.auth));
        write(key::kWlanKey, s.wlanKey);
    }
    if (s.gsmTab) {
        write(key::kGsmPuk, s.puk);
        write(key::kGsmPin, s.pin);
        write(key::kGsmApn, s.apn);
        write(key::kGsmUser, s.user);
        write(key::kGsmPass, s.pass);
    }
    if (s.cryptVisible) {
        if (s.cryptOn) {
            write(key::kCryptOn, QStringLiteral("1"));
            write(key::kCryptKey, s.cryptKey);
        } else {
            write(key::kCryptOn, QStringLiteral("0"));
        }
    }
    return out;
}

QString PortalResetQuestion() {
    const QString lines[] = {LoadText("_SDerZugangZumPortal"),
                             QString(),
                             LoadText("_SFolgendeAuswirkungen"),
                             LoadText("_SAllePersonlichenDaten"),
                             LoadText("_SProfileinstellungen"),
                             LoadText("_SDatenaufzeichnungen"),
                             LoadText("_SWeitereBenutzer"),
                             LoadText("_SAnsichten"),
                             LoadText("_SBenachrichtigungen"),
                             LoadText("_SDasGgfGeanderteAnlagenpasswort"),
                             QString(),
                             LoadText("_SSicherDassSieFortfahren")};
    QStringList joined(std::begin(lines), std::end(lines));
    return joined.join(QLatin1Char('\n'));
}

} // namespace lan
