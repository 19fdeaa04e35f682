#pragma once
// The fresh-water page's jobs run by the program's fresh-water transfer
// dialog (`KommFrischForm`, or the one given); the page's dialogs and
// monitor as the program's single forms show them.
#include "mainwindow/fresh/freshdialogs.h"
#include "mainwindow/fresh/freshtransfer.h"

class TKommFrischForm;

class KommFreshTransfer : public FreshTransfer {
public:
    explicit KommFreshTransfer(TKommFrischForm *form = nullptr) : m_form(form) {}

    bool RunJob(int job) override;
    bool ReadBlock(int position, int count) override;
    bool WriteBlock(int position, int count) override;
    void SetValue(uint8_t value) override;
    void SetClock(uint16_t days, uint16_t minutes) override;
    void SetErrorIndex(uint8_t index) override;
    void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) override;
    bool LinkLost() const override;

private:
    TKommFrischForm *form() const;
    TKommFrischForm *m_form;
};

// The forms still without their content are shown modally; their lines
// come with them.
class ProgramFreshDialogs : public FreshDialogs {
public:
    void EditPlant() override;
    void EditParameters() override;
    void ShowHistory() override;
    void ShowMonitor() override;
    void WriteLines(ConfigWriter &file) override;
    bool ReadLine(const QString &line) override;
    void StoreLoaded() override;
};
