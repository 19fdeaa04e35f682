#pragma once
// What the network device settings dialog decides, without its controls:
// the portal's rate table and the choice of a combo item for a rate, the
// SKILLS bits, the checks before writing, and the writes in their order.
// A key is written only when its read was answered or the user changed its
// control, so that one lost answer cannot erase a WLAN key or a PIN.
#include "link/catalogue.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace lan {

// The device's setting keys, read as "R key" and written as "W key value".
// The form's change tracking, its reads and the writes name them alike: a
// key spelt differently in one place would drop a change without a word.
namespace key {
inline constexpr char kEnetDns1[] = "ENET DNS1";
inline constexpr char kEnetDns2[] = "ENET DNS2";
inline constexpr char kSkills[] = "SKILLS";
inline constexpr char kPortalServer[] = "WEPO Serv";
inline constexpr char kPortalPort[] = "WEPO Port";
inline constexpr char kRateN[] = "WEPO RateN";
inline constexpr char kRateF[] = "WEPO RateF";
inline constexpr char kCryptOn[] = "WEPO Crypt on";
inline constexpr char kCryptKey[] = "WEPO Crypt key";
inline constexpr char kWlanIp[] = "WLAN IP";
inline constexpr char kWlanMask[] = "WLAN Mask";
inline constexpr char kWlanGate[] = "WLAN Gate";
inline constexpr char kWlanDns1[] = "WLAN DNS1";
inline constexpr char kWlanSsid[] = "WLAN SSID";
inline constexpr char kWlanKey[] = "WLAN Key";
inline constexpr char kWlanAuth[] = "WLAN Auth";
inline constexpr char kWlanDhcp[] = "WLAN DHCP";
inline constexpr char kWlanMac[] = "WLAN MAC";
inline constexpr char kGsmPin[] = "GSM PIN";
inline constexpr char kGsmPuk[] = "GSM PUK";
inline constexpr char kGsmApn[] = "GSM APN";
inline constexpr char kGsmUser[] = "GSM USER";
inline constexpr char kGsmPass[] = "GSM PASS";
} // namespace key

// The combo item of a "WLAN Auth" answer: a single digit below
// kAuthItems, else item 0.
constexpr int kAuthItems = 4;
int AuthItem(const QString &answer);

// Portal rates in units of 2 seconds: "WEPO RateN" offers all of them,
// "WEPO RateF" the first 8.
constexpr std::array<uint16_t, 11> kRateValues = {5, 15, 30, 150, 300, 450, 900, 1800, 10800, 21600, 43200};
constexpr int kRateNItems = 11;
constexpr int kRateFItems = 8;
// Below this "WEPO RateN" means the portal is off.
constexpr uint16_t kPortalOffBelow = 5;
// The combo texts of the rates, in table order.
QStringList RateTexts();

enum class RateCombo { RateN, RateF };
struct RateChoice {
    int index = 0;
    // RateN only: whether the portal is on.
    std::optional<bool> portalOn;
};
// The item for the rate `valueText` (0 when it is not a number): the first
// whose value is at least it, else the last one offered. A RateN below 5
// turns the portal off and selects item 2.
RateChoice SelectRate(RateCombo combo, const QString &valueText);

// "R SKILLS" as a decimal bit set (0 when it is not a number).
struct Skills {
    bool portal = false;  // bit 2
    bool wlan = false;    // bit 3
    bool gsm = false;     // bit 4
    bool crypt = false;   // bit 5
};
Skills DecodeSkills(const QString &answer);
// A decimal answer is "on" when it is a non-zero number.
bool IsOnAnswer(const QString &answer);

// A discovery answer is looked at for the configured device when its kind
// flags equal the settings "Vlt" or "Cmf": so a Compact II (neither flag) is
// found too, and the MAC decides.
bool IsConfigCandidate(bool isVLT, bool isKV2, bool settingVlt, bool settingCmf);
// The device answered from `sender` while `linkAddress` is the address the
// link uses: the sender becomes the link's address when it differs and is
// itself a valid dotted address, and only for a device in the local
// network. On the direct cable the link broadcasts on purpose (the device's
// own address may lie in no network of this computer), and a typed address
// may be a router's that forwards to the device.
bool TakeOverAddress(const QString &linkAddress, const QString &sender, bool localNetwork);

// Which portal controls are enabled for the user level (0..3): with the
// portal on the labels of server, port and rates; the rate combos from
// level 2; the reset and the encryption box from level 1; the key with the
// encryption on and level 2. The portal box itself needs level 1.
struct PortalEnabling {
    bool portalBox = false;
    bool labels = false;
    bool rates = false;
    bool resetAndCrypt = false;
    bool cryptKey = false;
};
PortalEnabling PortalControls(bool portalOn, bool cryptOn, int level);

// The state of the dialog's controls that the checks and the writes read.
struct ConfigState {
    QString ip, mask, gateway;
    bool dhcp = false;
    bool dnsValid = false;
    QString dns1, dns2;
    bool portalTab = false;
    QString portalServer, portalPort;
    bool portalOn = false;
    int rateN = 0, rateF = 0; // item indexes, -1 for none
    bool wlanTab = false;
    bool wlanDhcp = false;
    QString wlanIp, wlanMask, wlanGate, wlanDns1, ssid, wlanKey;
    int auth = 0;
    bool gsmTab = false;
    QString puk, pin, apn, user, pass;
    bool cryptVisible = false;
    bool cryptOn = false;
    QString cryptKey;
    // Device keys ("WLAN Key", ...) whose read was answered or whose
    // control the user changed.
    QSet<QString> known;
};

// The message of the first check that fails, none when all pass. A field
// that is not written (its key not in `known`) is not checked.
std::optional<catalogue::Name> FirstInvalidField(const ConfigState &s);
// The write commands ("W key value"), in the order the device takes them.
QStringList WriteCommands(const ConfigState &s);
// The portal-reset question, its texts joined by line breaks.
QString PortalResetQuestion();

} // namespace lan
