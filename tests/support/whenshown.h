#pragma once
// Runs `action` once `w` is shown: a modal window is shown only after the
// caller's own waits, in which a plain single-shot would already fire.
#include <QTimer>
#include <QWidget>
#include <functional>

inline void whenShown(QWidget *w, std::function<void()> action) {
    auto *poll = new QTimer(w);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll, action] {
        if (!w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start();
}
