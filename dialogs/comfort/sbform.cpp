/*
 * Runs the pool circuit's dialog: the base class handles the field rows, and this class adds the
 * three clock programs. The programs have no controls of their own here; they are read from and
 * written to the Comfort image directly, when saving, loading or opening the editor. The index of
 * a program button selects its offset and its file key alike.
 */
#include "dialogs/comfort/sbform.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "mainwindow/config/pagecommands.h"
#include "dialogs/monitors/comforttexts.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/config/pagecommands.h"

TSBForm *SBForm = nullptr;

TSBForm::TSBForm(TAnlageSBForm *plantData, TSchaltForm *editor, QWidget *parent)
    : PlantDataDialog(Form::Circuit, parent), m_plantData(plantData), m_editor(editor) {
    setupUi(this);
    SBForm = this;
    m_keys = {QStringLiteral("SB")};
    m_rows = sb::Fields();
    m_unseparated = fields::Unseparated::Ignored;
    // The main window fills it anew after every language switch.
    FillModes(ComfortTables().PoolModeTexts);
    SetUpButtons(Btn_Ok, Btn_Cancel, {Btn_Anlage3});
    connect(Btn_Anlage3, &QPushButton::clicked, this, &TSBForm::Btn_Anlage3Click);
    // The index handed to the lambda is the position in sb::ProgramButtons, which editProgram uses
    // to find the program.
    ConnectProgramButtons(this, sb::ProgramButtons(), this, [this](int i) { editProgram(i); });
}

TSBForm::~TSBForm() {
    if (SBForm == this)
        SBForm = nullptr;
}

void TSBForm::FillModes(std::span<const QString> texts) { RefillCombo(CB_CF_BA_SB, texts); }

void TSBForm::WriteCfg(ConfigWriter &file) {
    PlantDataDialog::WriteCfg(file);
    SettingsView image = state().ComfortImage.view();
    // Takes the bytes from the image, so a program edited earlier is saved as the image holds it
    // now.
    for (size_t i = 0; i < sb::ProgramButtons().size(); ++i)
        file.WriteCfgClockProgram(QString::fromLatin1(sb::ProgramKey(int(i))),
                                  image.bytes(sb::ProgramButtons()[i].offset, kClockProgramBytes).data());
}

bool TSBForm::ReadCfgLine(const QString &line) {
    SettingsView image = state().ComfortImage.view();
    for (size_t i = 0; i < sb::ProgramButtons().size(); ++i) {
        const int at = sb::ProgramButtons()[i].offset;
        // A malformed line keeps the pairs before its gap: they are the file's.
        if (ReadCfgClockProgram(line, QString::fromLatin1(sb::ProgramKey(int(i))),
                                image.bytes(at, kClockProgramBytes).data())) {
            // The parser fills the image through a raw pointer, so the changed range has to be
            // reported to the view separately.
            image.record(at, kClockProgramBytes);
            return true;
        }
    }
    // Reached when the line matched none of the three program keys; the base class then tries it
    // as a field line.
    return PlantDataDialog::ReadCfgLine(line);
}

void TSBForm::Btn_Anlage3Click() {
    if (TAnlageSBForm *d = m_plantData ? m_plantData : AnlageSBForm)
        d->Edit();
}

// Works on the image in place; without an editor from the constructor or the global one, nothing
// happens.
void TSBForm::editProgram(int button) {
    if (TSchaltForm *editor = m_editor ? m_editor : SchaltForm)
        EditProgram(*editor, state().ComfortImage.view(), sb::ProgramButtons()[size_t(button)]);
}
