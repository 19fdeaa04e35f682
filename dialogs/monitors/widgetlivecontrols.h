#pragma once
// LiveControls over a window's widget tree: labels and check boxes found by
// object name. "Hidden" is the widget's own flag (isHidden), which stays set
// while the window is closed, never isVisible. A label's text that is wider
// than the label (a long state, a wider font than the layout's) is drawn in
// a smaller size of the label's font instead of being cut off; a text that
// fits gets the designed size back.
#include "dialogs/monitors/livevalues.h"

#include <QByteArray>
#include <QFont>
#include <QHash>

class QLabel;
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

    // The smallest share of the designed size a text is shrunk to.
    static constexpr double kSmallestShare = 0.75;

private:
    QWidget *find(const char *control) const;
    void fit(QLabel *label);
    QWidget *m_window;
    mutable QHash<QByteArray, QWidget *> m_found;
    QHash<QLabel *, QFont> m_designedFonts;
};
