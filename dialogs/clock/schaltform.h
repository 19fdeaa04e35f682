#pragma once
// The one modal editor of every weekly clock program. It never talks to the
// equipment: it edits a working copy and, on OK only, writes it back into the
// caller's settings block. What a change does to the bytes is ClockEditor's;
// the form places the two boxes over the selected cell and passes on what the
// user chose.
#include "dialogs/clock/clockeditor.h"
#include "ui_schaltform.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QCloseEvent;
class QShowEvent;

// The controls (SG_Prog, CB_Zeit, CB_Niveau, Btn_Standard, Btn_Close,
// BitBtn1, SpeedButton1..6) are the members of its layout class.
class TSchaltForm : public QDialog, public Ui::TSchaltForm {
    Q_OBJECT
public:
    static constexpr int kOk = 1;     // "OK"
    static constexpr int kCancel = 2; // "Abbrechen", Esc and the close box

    explicit TSchaltForm(QWidget *parent = nullptr);
    ~TSchaltForm() override;

    // Edits the 112 bytes at `program` under `caption` with the level words
    // of `kind` (0..3); "Standard" offers the 112 bytes at `defaults`.
    // Returns kOk after OK (the program written back) and kCancel otherwise
    // (the program untouched).
    int Edit(const QString &caption, uint8_t *program, const uint8_t *defaults, int kind);

    // The day names, the column captions and the grid's sizes in the
    // current language; the main window calls it after a language switch.
    void LoadTexts();
    // The whole working copy into the grid.
    void ShowProgram();

    const ClockEditor &editor() const { return m_editor; }
    int currentColumn() const { return m_col; }
    int currentRow() const { return m_row; }

    // ---- handlers (user actions only: the code that selects a box's item
    // for a newly selected cell must not look like a choice of the user)
    void FormShow();
    void SG_ProgSelectCell(int column, int row);
    void CB_ZeitChange(int index);
    void CB_NiveauChange(int index);
    void SpeedButtonClick(int day);
    void Btn_StandardClick();
    void Btn_CloseClick();

    // Esc, the close box and "Abbrechen".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Enter moves between the grid and the box of its current cell.
    bool FormKeyUp();
    // The two cells of one point from the working copy.
    void showPoint(int day, int point);
    // A time typed into the box counts only when it is one of its items.
    void takeTypedTime();
    void fitGridFont();
    void placeSpeedButtons();

    ClockEditor m_editor;
    uint8_t *m_program = nullptr;
    int m_col = 1;
    int m_row = 1;
    double m_scale = 1.0;
};

extern TSchaltForm *SchaltForm;
