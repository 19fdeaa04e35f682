#pragma once
// LiveControls over a window's widget tree: labels and check boxes found by
// object name. "Hidden" is the widget's own flag (isHidden), which stays set
// while the window is closed, never isVisible.
#include "dialogs/monitors/livevalues.h"

#include <QByteArray>
#include <QHash>

class QWidget;

class WidgetLiveControls : public LiveControls {
public:
    explicit WidgetLiveControls(QWidget *window) : m_window(window) {}

    QString text(const char *control) const override;
    void setText(const char *control, const QString &text) override;
    bool isChecked(const char *control) const override;
    void setChecked(const char *control, bool checked) override;
    bool isHidden(const char *control) const override;
    void setHidden(const char *control, bool hidden) override;

private:
    QWidget *find(const char *control) const;
    QWidget *m_window;
    mutable QHash<QByteArray, QWidget *> m_found;
};
