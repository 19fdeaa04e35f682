// morvantek-access-codes: sets up the access codes of the service program.
// A code never appears on the command line (where the process list and the
// shell history would keep it): each role's code is asked for on the
// terminal with the echo off, or read one line per role from standard input
// when that is not a terminal, so that an administrator can feed it from a
// protected file. The codes go into the program's own settings as hashes.
#include "mainwindow/accesscodes.h"
#include "platform/console.h"
#include "platform/localizer.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <iostream>
#include <string>

// The tool's texts, translated like the program's (the language chosen there).
struct AccessCodesSetup {
    Q_DECLARE_TR_FUNCTIONS(AccessCodesSetup)
};

namespace {

void out(const QString &text) { std::cout << text.toLocal8Bit().constData() << '\n' << std::flush; }
void err(const QString &text) { std::cerr << text.toLocal8Bit().constData() << '\n' << std::flush; }

QString describe(AccessRole role) {
    switch (role) {
    case AccessRole::Installer:
        return AccessCodesSetup::tr("Installateur-Code, Level 1");
    case AccessRole::Level2:
        return AccessCodesSetup::tr("Level-2-Code, Level 2");
    case AccessRole::Factory1:
        return AccessCodesSetup::tr("erster Werks-Code, Level 3");
    case AccessRole::Factory2:
        return AccessCodesSetup::tr("zweiter Werks-Code, Level 3");
    case AccessRole::Diagnostics:
        return AccessCodesSetup::tr("Diagnose-Code, Level 3 mit Busauslastung und Testplatzbetrieb");
    case AccessRole::None:
        break;
    }
    return {};
}

void usage() {
    err(AccessCodesSetup::tr("Aufruf: morvantek-access-codes [--list]\n"
                             "Richtet die Zugangscodes des Serviceprogramms ein. Die Codes werden nacheinander\n"
                             "ohne Echo abgefragt; ist die Standardeingabe kein Terminal, wird je Rolle eine\n"
                             "Zeile von ihr gelesen (Installer, Level2, Factory1, Factory2, Diagnostics).\n"
                             "Leere Antwort: der Code bleibt; \"-\": der Code wird entfernt.\n"
                             "  --list   zeigt, welche Rollen einen Code haben"));
}

int list() {
    for (AccessRole role : AccessRoles()) {
        out(QStringLiteral("%1 (%2): %3")
                .arg(AccessRoleKey(role), describe(role),
                     HasAccessCode(role) ? AccessCodesSetup::tr("gesetzt") : AccessCodesSetup::tr("nicht gesetzt")));
    }
    return 0;
}

struct Answer {
    enum Kind { Keep, Remove, Set } kind = Keep;
    int32_t code = 0;
};

enum class Read { Ok, Invalid, End };

Read readAnswer(AccessRole role, bool interactive, Answer *answer) {
    std::string line;
    const std::string prompt = interactive ? QStringLiteral("%1 (%2) [%3]: ")
                                                 .arg(AccessRoleKey(role), describe(role),
                                                      AccessCodesSetup::tr("leer: behalten, -: entfernen"))
                                                 .toLocal8Bit()
                                                 .toStdString()
                                           : std::string();
    if (!platform::ReadLineNoEcho(prompt, &line))
        return Read::End;
    const QString text = QString::fromLocal8Bit(line.data(), qsizetype(line.size())).trimmed();
    line.assign(line.size(), '\0');
    if (text.isEmpty()) {
        *answer = {Answer::Keep, 0};
        return Read::Ok;
    }
    if (text == QLatin1String("-")) {
        *answer = {Answer::Remove, 0};
        return Read::Ok;
    }
    int32_t code = 0;
    if (!ParseAccessCode(text, &code))
        return Read::Invalid;
    *answer = {Answer::Set, code};
    return Read::Ok;
}

// The first role (in role order) whose new code another role would also
// have, as (other role, role); None when every code is unique. A role that
// keeps its code is compared by its stored hash.
std::pair<AccessRole, AccessRole> findConflict(const QMap<AccessRole, Answer> &answers,
                                               QMap<int32_t, QList<AccessRole>> &stored) {
    const QList<AccessRole> &roles = AccessRoles();
    for (qsizetype i = 0; i < roles.size(); ++i) {
        const Answer a = answers.value(roles[i]);
        if (a.kind != Answer::Set)
            continue;
        for (qsizetype j = 0; j < i; ++j) {
            const Answer b = answers.value(roles[j]);
            if (b.kind == Answer::Set && b.code == a.code)
                return {roles[j], roles[i]};
        }
        if (!stored.contains(a.code))
            stored.insert(a.code, RolesWithAccessCode(a.code));
        for (AccessRole other : stored.value(a.code)) {
            if (other != roles[i] && answers.value(other).kind == Answer::Keep)
                return {other, roles[i]};
        }
    }
    return {AccessRole::None, AccessRole::None};
}

int setup() {
    const bool interactive = platform::StdinIsTerminal();
    QMap<AccessRole, Answer> answers;
    auto ask = [&](AccessRole role, int lineNumber) -> bool {
        for (;;) {
            Answer answer;
            switch (readAnswer(role, interactive, &answer)) {
            case Read::Ok:
                answers.insert(role, answer);
                return true;
            case Read::End:
                err(AccessCodesSetup::tr("Die Eingabe endet vor dem Code für %1; nichts wurde geändert.")
                        .arg(AccessRoleKey(role)));
                return false;
            case Read::Invalid:
                if (interactive) {
                    err(AccessCodesSetup::tr(
                        "Ungültiger Code: erlaubt ist eine Zahl von 1 bis 9999. Bitte erneut eingeben."));
                    continue;
                }
                err(AccessCodesSetup::tr(
                        "Zeile %1 (%2): ungültiger Code, erlaubt ist eine Zahl von 1 bis 9999; nichts wurde "
                        "geändert.")
                        .arg(lineNumber)
                        .arg(AccessRoleKey(role)));
                return false;
            }
        }
    };

    int lineNumber = 0;
    for (AccessRole role : AccessRoles()) {
        if (!ask(role, ++lineNumber))
            return 1;
    }

    QMap<int32_t, QList<AccessRole>> stored;
    for (;;) {
        const auto [first, second] = findConflict(answers, stored);
        if (first == AccessRole::None)
            break;
        err(AccessCodesSetup::tr("%1 und %2 hätten denselben Code; jede Rolle braucht einen eigenen.")
                .arg(AccessRoleKey(first), AccessRoleKey(second)));
        if (!interactive) {
            err(AccessCodesSetup::tr("Nichts wurde geändert."));
            return 1;
        }
        if (!ask(second, 0))
            return 1;
    }

    for (AccessRole role : AccessRoles()) {
        const Answer a = answers.value(role);
        if (a.kind == Answer::Remove)
            SetAccessCode(role, QString());
        else if (a.kind == Answer::Set)
            SetAccessCode(role, QString::number(a.code));
    }
    answers.clear();
    stored.clear();
    err(AccessCodesSetup::tr("Die Zugangscodes sind gespeichert."));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    platform::Localizer::instance().InitReg();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return setup();
    if (args.size() == 1 && args[0] == QLatin1String("--list"))
        return list();
    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        usage();
        return 0;
    }
    // The argument is not repeated: it may well be a code typed in the wrong place.
    err(AccessCodesSetup::tr("Unbekannter Aufruf. Zugangscodes werden nie auf der Befehlszeile angegeben."));
    usage();
    return 2;
}
