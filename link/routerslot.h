#pragma once
// A window's place in the router: taken when the window is made, given
// back when it goes. The live values of one device (a monitor window) or
// one transfer dialog's slot. At the end of the run the forms go in no
// fixed order: once the link form is gone there is no router to give the
// place back to.
#include "link/com.h"

class RouterSlot {
public:
    RouterSlot(TCom *com, TelegramRouter::LiveDevice device, TelegramConsumer *consumer)
        : m_com(com), m_live(true), m_index(device) {
        set(consumer);
    }
    RouterSlot(TCom *com, TelegramRouter::Transfer transfer, TelegramConsumer *consumer)
        : m_com(com), m_live(false), m_index(transfer) {
        set(consumer);
    }
    ~RouterSlot() {
        if (m_com && Com == m_com)
            set(nullptr);
    }
    RouterSlot(const RouterSlot &) = delete;
    RouterSlot &operator=(const RouterSlot &) = delete;

private:
    void set(TelegramConsumer *consumer) const {
        if (!m_com)
            return;
        if (m_live)
            m_com->router().setLiveValues(TelegramRouter::LiveDevice(m_index), consumer);
        else
            m_com->router().setTransfer(TelegramRouter::Transfer(m_index), consumer);
    }

    TCom *m_com;
    bool m_live;
    int m_index;
};
