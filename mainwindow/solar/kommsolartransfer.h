#pragma once
// The Solar page's jobs run by the program's Solar transfer dialog
// (`KommSolarForm`, or the one given), its interface commands by the link
// form (`Com`, or the one given).
#include "mainwindow/solar/solartransfer.h"

class InterfaceCommands;
class TKommSolarForm;

class KommSolarTransfer : public SolarTransfer {
public:
    explicit KommSolarTransfer(TKommSolarForm *form = nullptr, InterfaceCommands *commands = nullptr)
        : m_form(form), m_commands(commands) {}

    bool RunJob(const QString &label, int job) override;
    void SetContrast(uint8_t value) override;
    void SetClockBytes(const std::array<uint8_t, 5> &bytes) override;
    void SetErrorIndex(uint8_t index) override;
    int SettingsCarried() const override;
    bool LinkLost() const override;
    void StartVersionPolling() override;
    void StopVersionPolling() override;

private:
    TKommSolarForm *form() const;
    InterfaceCommands *commands() const;
    TKommSolarForm *m_form;
    InterfaceCommands *m_commands;
};
