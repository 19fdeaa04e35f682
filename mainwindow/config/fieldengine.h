#pragma once
// The fields of a settings page or dialog as one table: a row names its
// control (by object name), its place in the image, its conversion, its
// range, what a bad entry stores and the label of its message, and its place
// in the dialog's configuration-file line. The same table drives showing
// (image -> texts), storing (texts -> image), writing the file line and
// reading it back, so the four can never disagree about a field.
//
// Widget-free: the controls are reached through FieldTexts, a text per
// object name (FieldBinder implements it over a widget tree).
#include "link/catalogue.h"
#include "mainwindow/config/settingsimage.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class ConfigWriter;

namespace fields {

// The texts of the controls, by object name. What a text means for a control
// that is not an edit is the binder's: a combo's item index and a check
// box's "1"/"0" as the configuration file writes them, a date as yyyy-MM-dd.
class FieldTexts {
public:
    virtual ~FieldTexts() = default;
    virtual QString text(const QString &control) const = 0;
    virtual void setText(const QString &control, const QString &text) = 0;
};

enum class Conversion : uint8_t {
    Whole,    // an integer, stored times `divisor`, shown divided by it (with `decimals` places)
    Tenths,   // a number with decimals, stored trunc(v * 10) in single precision, shown as value / 10
              // (with `decimals`: in fixed notation, "#0.0")
    RoundedTenths, // as Tenths, stored trunc(v * 10 + 0,5): to the nearest tenth
    TimesTen, // whole degrees entered, stored v * 10, shown as value div 10
    Halves,   // a number in steps of 0,5, stored trunc(v * 2) * 5, shown as value / 10
    Fives,    // an integer in steps of five, stored (v div 5) * 5
    Index,    // a combo's item index (stored plus `first`); no selection is a bad entry
    Date,     // a date picker, days since 1 January 2000 in 16 bits
    Text,     // a text field of `width` bytes, blank-padded (shown: `shown` bytes)
    MonthYear, // "mm/jjjj", months since January 2000 in 16 bits
    Bit,      // a check box on the bits of `mask` in one byte
    Half,     // an integer stored v div 2, shown as value * 2
    Choice,   // radio buttons `choices`: the value is the checked one's index
    Name,     // `prefix` and a name of `mask` characters in a field of `width` bytes (below)
    Flag,     // a check box on a whole byte: any value but 0 checks it; stored 1 or 0
    LowBits,  // a count n stored as a byte of its n lowest bits set (2^n - 1); shown as the
              // number of set bits among the lowest `maximum`
    HoursMinutes, // "h:mm" of a count of 1200 a minute (20 a second) in 32 bits; typed: digits,
              // ':' and two minute digits 00..59, the count within 32 bits
    FileOnly, // a control that is only in the file line: never shown from nor stored into the image
};

// How a row shows its value when not as its conversion does: a whole number
// stored times ten that is shown as tenths ("32,5"), so that a device's
// value is seen as it is; a value outside the range shown as the fallback
// (a combo's first item for a byte the device never set); a whole number
// shown divided by its divisor in fixed notation, `decimals` places, rounded
// as FormatFixed rounds (a set point of 50,5 °C is "51"), typed whole.
enum class Shown : uint8_t { ByConversion, Tenths, InRange, Rounded };

// What a bad entry does: store the row's fallback (the other rows are stored
// as entered), or refuse the whole store at this row (rows before it stay
// stored).
// Keep: the message, and the image keeps its bytes.
// Stop: the message, as Fallback's, and the store ends at this row.
enum class OnBad : uint8_t { Fallback, Refuse, Keep, Stop };

// An Index row's item and the byte it stands for.
struct Item {
    int byte;
    int index; // -1: no selection
};

// The label of a row's message; a record variant picks its own (variant
// index 0, 1, 2).
// A dialog may name a field in its own wording (`Wording`, UTF-8): a symbol
// such as "Tau1" that no language changes.
struct Label {
    static constexpr int kVariants = 3;
    struct Wording {
        const char *text;
    };
    catalogue::Name names[kVariants];
    const char *wording = nullptr;
    constexpr Label(catalogue::Name one) : names{one, one, one} {}
    constexpr Label(catalogue::Name a, catalogue::Name b) : names{a, b, b} {}
    constexpr Label(catalogue::Name a, catalogue::Name b, catalogue::Name c) : names{a, b, c} {}
    constexpr Label(Wording own)
        : names{"_SUngultigerWertFur1", "_SUngultigerWertFur1", "_SUngultigerWertFur1"}, wording(own.text) {}
};

struct Field {
    const char *control; // object name; a variant appends its suffix
    int offset = 0;      // from the record's base
    Conversion conversion;
    // Bytes: 1, 2 or 4 (0: a word of two); a text's or a name's field width,
    // which such a row must give.
    int width = 0;
    bool isSigned = false;
    double minimum = 0, maximum = 0;
    // In entered units (20 for 20,0 °C); converted as an entry would be.
    double fallback = 0;
    // The message of a bad entry: "Ungültiger Wert für " + label, or, for a
    // refusing row, the label alone. Rows without a label are never checked.
    std::optional<Label> label = std::nullopt;
    OnBad onBad = OnBad::Fallback;
    // Position in the dialog's file line (0, 1, ...); -1: not in the file.
    int file = -1;
    // Bit: the bits of the byte; Text: the bytes shown (0: all); Name: the
    // characters of the name.
    int mask = 0;
    Shown shown = Shown::ByConversion;
    // Whole: the image holds the value times `divisor` (a count of seconds
    // shown in hours: 3600). Without `decimals` the value is typed whole and
    // shown cut to a whole number; with them it is shown with that many
    // places and a typed text is stored to the nearest whole count, a half
    // away from zero (4,255 at 100: 426).
    int divisor = 1;
    int decimals = 0;
    // With `decimals`: the typed value checked and stored in single
    // precision as RoundedTenths does, trunc(v * divisor + 0,5), in place of
    // the nearest count of its decimal digits.
    bool single = false;
    // Shown, never stored: a counter of the device.
    bool readOnly = false;
    // The row addresses the switch bits (Bytes::bits), `offset` its byte;
    // a record variant's base does not move it.
    bool inBits = false;
    // A text that is still the one the image shows is not taken as typed
    // when the image's own value passes the range: its bytes stay. For a
    // value the text cuts (25 shown as "2", stored back 20) or that is not
    // a whole number the check would refuse (325 shown as "32,5").
    bool keepUnchanged = false;
    // With keepUnchanged: the control is hidden, so a text still as shown
    // keeps the bytes whatever they hold, and no message is shown for it.
    bool hidden = false;
    // Choice: the radio buttons in value order; a value outside shows none
    // checked, and none checked stores 0.
    std::span<const char *const> choices = {};
    // Choice: the number the file line carries for each choice (default:
    // the index). A number no choice carries is read as `absent`.
    std::span<const int> fileValues = {};
    // The text a line that ends before this field gives it (Choice: in the
    // file's numbering; also what a Choice with none checked writes; Index:
    // also what a field holding no number gives).
    const char *absent = nullptr;
    // Name: written in front of the name ("HK1:").
    const char *prefix = nullptr;
    // Choice: the button an image value outside the choices shows (-1: none);
    // Index with `items`: the item such a byte shows.
    int other = -1;
    // Index: the byte of the combo's first item, the image holding it plus
    // the item's index. A byte below it shows the first item.
    int first = 0;
    // Index: the byte each item stands for, where it is not its index; a
    // byte shows the first pair's item, an item stores the first pair's
    // byte (an item without a pair, no selection among them, is a bad entry).
    std::span<const Item> items = {};
    // Bit: a file text other than "1…" or "0…" leaves the box as it is.
    bool fileStrict = false;
    // Not in the file line: a load leaves the row's bytes as they are.
    bool keepOnLoad = false;
};

// The bytes a table reaches: the image, and the switch bits that rows with
// `inBits` address (none: such rows read 0 and write nothing).
struct Bytes {
    SettingsView image;
    SettingsView bits{std::span<uint8_t>(), ByteOrder::Big};
};

// The same fields at another base: a record of a second circuit.
struct Variant {
    int base = 0;
    const char *suffix = ""; // appended to the control names
    int index = 0;           // picks the label
};

// Why a row cannot be, for the check of a table: each rule throws, so that
// the compiler's message points at the rule's line.
constexpr bool CheckRow(const Field &f) {
    const bool tenths = f.conversion == Conversion::Tenths || f.conversion == Conversion::RoundedTenths;
    if (f.divisor != 1 && f.conversion != Conversion::Whole && f.conversion != Conversion::FileOnly)
        throw "only a whole number row has a divisor";
    if (f.decimals != 0 && f.conversion != Conversion::Whole && f.conversion != Conversion::FileOnly && !tenths)
        throw "only a whole number or tenths row has decimals";
    if (f.first != 0 && f.conversion != Conversion::Index)
        throw "only an index row has a first item's byte";
    if (f.first != 0 && !f.items.empty())
        throw "an index row maps its items by `first` or by `items`, not both";
    if (f.single && (f.conversion != Conversion::Whole || f.decimals == 0))
        throw "only a whole number row with decimals rounds in single precision";
    switch (f.conversion) {
    case Conversion::Text:
    case Conversion::Name:
        if (f.width <= 0)
            throw "a text or name row gives its field's width";
        return true;
    case Conversion::FileOnly: return true;
    case Conversion::Date:
    case Conversion::MonthYear:
        if (f.width != 0 && f.width != 2)
            throw "a date or month count is a word of two bytes";
        return true;
    case Conversion::Bit:
    case Conversion::Flag:
        if (f.width != 1)
            throw "a bit or flag row addresses one byte";
        return true;
    case Conversion::LowBits:
        if (f.width != 1 || f.maximum < 0 || f.maximum > 8)
            throw "a count of low bits is 0 to 8 bits of one byte";
        return true;
    case Conversion::HoursMinutes:
        if (f.width != 4)
            throw "a count of hours and minutes is 32 bits wide";
        return true;
    case Conversion::Choice:
        if (f.other < -1 || f.other >= int(f.choices.size()))
            throw "the button of other values is one of the choices";
        [[fallthrough]];
    default:
        if (f.width != 0 && f.width != 1 && f.width != 2 && f.width != 4)
            throw "a number's width is 1, 2 or 4 bytes";
        // Bounds of the exact rounding of a typed text.
        if (f.divisor < 1 || f.divisor > 1000000)
            throw "a divisor is 1 to 1000000";
        if (f.decimals < 0 || f.decimals > 9)
            throw "a row shows 0 to 9 decimals";
        return true;
    }
}
template <class Rows> constexpr bool CheckRows(const Rows &rows) {
    for (const Field &f : rows)
        CheckRow(f);
    return true;
}

// clang 14, the fuzz build's compiler, cannot run these checks: it loses a
// std::optional's value when a row is copied in a constant expression, and
// crashes on the checked conversion. GCC, the program's compiler, runs them
// on every build, so the fuzz build goes without.
#if defined(__clang__) && __clang_major__ < 15
#define MV_ROW_CHECKS 0
#define MV_ROWS_CONSTEVAL constexpr
#else
#define MV_ROW_CHECKS 1
#define MV_ROWS_CONSTEVAL consteval
#endif

// The rows of a page or dialog. A table of constant rows is checked when
// it is compiled, so a row the engine cannot convert never builds; rows
// made at run time (a circuit's rows from its layout) are checked by their
// maker with static_assert(CheckRows(...)) (under MV_ROW_CHECKS).
class Table : public std::span<const Field> {
public:
    constexpr Table() = default;
    template <size_t N> MV_ROWS_CONSTEVAL Table(const Field (&rows)[N]) : std::span<const Field>(rows) {
#if MV_ROW_CHECKS
        CheckRows(rows);
#endif
    }
    template <class Row, size_t Extent>
        requires std::is_same_v<std::remove_const_t<Row>, Field>
    constexpr Table(std::span<Row, Extent> rows) : std::span<const Field>(rows) {}
    constexpr Table(const std::vector<Field> &rows) : std::span<const Field>(rows) {}
};

// The text of one row from the image, as the page or dialog shows it.
QString ShownText(const Field &f, const SettingsView &image, const Variant &v = {});
QString ShownText(const Field &f, const Bytes &bytes, const Variant &v = {});
// Checks and converts one row's text into the image; false only when a
// refusing row refused (its message shown). A bad entry of a falling-back
// row shows its message and stores the fallback. A read-only row stores
// nothing and shows no message.
bool StoreText(const Field &f, const QString &text, SettingsView &image, const Variant &v = {});
bool StoreText(const Field &f, const QString &text, Bytes &bytes, const Variant &v = {});

void ShowValues(Table table, const SettingsView &image, FieldTexts &texts, const Variant &v = {});
// Rows in table order; false when a row refused (the rows behind it are not
// stored).
bool StoreValues(Table table, SettingsView &image, const FieldTexts &texts, const Variant &v = {});
void ShowValues(Table table, const Bytes &bytes, FieldTexts &texts, const Variant &v = {});
bool StoreValues(Table table, Bytes &bytes, const FieldTexts &texts, const Variant &v = {});
// What a store is: the entries of the controls, or a file line's fields,
// which leave the rows the line does not carry (`keepOnLoad`).
enum class Store : uint8_t { Entry, Load };
bool StoreValues(Table table, Bytes &bytes, const FieldTexts &texts, const Variant &v, Store store);

// A dialog's file line: ShowValues, then `key` + "= " + the file fields
// joined by ';'.
void WriteCfg(ConfigWriter &file, const QString &key, Table table, const SettingsView &image, FieldTexts &texts,
              const Variant &v = {});
void WriteCfg(ConfigWriter &file, const QString &key, Table table, const Bytes &bytes, FieldTexts &texts,
              const Variant &v = {});
// The line of the controls as they stand, without showing first.
void WriteShownCfg(ConfigWriter &file, const QString &key, Table table, const FieldTexts &texts,
                   const Variant &v = {});
// Acts only on a line that begins with `key` + '='; the value begins two
// characters after the key. Each field but the last ends at its ';'; a
// missing one shows "Fehler im Aufbau der Konfigurationsdatei" and drops the
// line (texts already set keep their new values, the image is unchanged).
// After a complete line, StoreValues; there a row of whole units shown as
// tenths (TimesTen, Shown::Tenths, keepUnchanged) takes a text of one
// decimal within its range, as WriteCfg writes the device's 18,5, as those
// tenths. True when the key matched.
bool ReadCfgLine(const QString &line, const QString &key, Table table, SettingsView &image, FieldTexts &texts,
                 const Variant &v = {});
// `shorter`: the field counts, ascending, of older lines that are complete
// although they end early (a line of 7 of 9 fields); a line that ends
// between two such counts is taken up to the lower one, the fields behind it
// get their `absent` texts. A line shorter than the first count is
// malformed.
// What a line whose value holds no ';' at all is: malformed, or not the
// dialog's line (ignored without a message).
enum class Unseparated : uint8_t { Malformed, Ignored };
bool ReadCfgLine(const QString &line, const QString &key, Table table, Bytes &bytes, FieldTexts &texts,
                 const Variant &v = {}, std::span<const int> shorter = {},
                 Unseparated unseparated = Unseparated::Malformed);
// ReadCfgLine's first half: the fields into the controls, nothing stored.
enum class LineFields : uint8_t { NotMine, Dropped, Complete };
LineFields ReadCfgFields(const QString &line, const QString &key, Table table, FieldTexts &texts,
                         const Variant &v = {}, std::span<const int> shorter = {},
                         Unseparated unseparated = Unseparated::Malformed);

// The radio button of a Choice row that is checked (the last one when the
// texts have more), -1 for none.
int CheckedChoice(const Field &f, const FieldTexts &texts, const Variant &v = {});
void SetChoice(const Field &f, FieldTexts &texts, int index, const Variant &v = {});

} // namespace fields
