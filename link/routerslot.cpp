#include "link/routerslot.h"

#include "link/com.h"

RouterSlot::Place RouterSlot::Transfer(TelegramRouter::Transfer slot, TelegramConsumer *form) {
    // A form that goes after another took its place leaves that one there.
    return [slot, form](TCom &com, bool taken) {
        if (taken || com.router().transfer(slot) == form)
            com.router().setTransfer(slot, taken ? form : nullptr);
    };
}

RouterSlot::Place RouterSlot::LiveValues(TelegramRouter::LiveDevice device, TelegramConsumer *form) {
    return [device, form](TCom &com, bool taken) {
        if (taken || com.router().liveValues(device) == form)
            com.router().setLiveValues(device, taken ? form : nullptr);
    };
}

RouterSlot::Place RouterSlot::DialView(ModemDialView *view) {
    return [view](TCom &com, bool taken) { com.SetDialView(taken ? view : nullptr); };
}

RouterSlot::RouterSlot(TCom *com, Place place, Instance instance)
    : m_com(com), m_place(std::move(place)), m_instance(std::move(instance)) {
    if (m_com)
        m_place(*m_com, true);
    m_instance(true);
}

RouterSlot::~RouterSlot() {
    if (m_com && Com == m_com)
        m_place(*m_com, false);
    m_instance(false);
}
