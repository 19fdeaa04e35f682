#pragma once
// A form's registration while it lives: its place in the link form (a
// transfer or live-value slot of the router, the dial view) and the global
// instance named after the form. At the end of the run the forms are
// destroyed in their own order, so the place is given back only while the
// link form is still `Com`; the global is cleared only while it still names
// this form.
//
// Declared as the last member of the form (or of its base), it takes the
// place once everything it reaches is built and gives it back first.
#include "link/dispatcher.h"

#include <functional>

class TCom;
class ModemDialView;

class RouterSlot {
public:
    // Takes the place in `com` (true) or gives it back (false).
    using Place = std::function<void(TCom &com, bool taken)>;
    // Names the form the global instance (true) or clears it (false).
    using Instance = std::function<void(bool taken)>;

    static Place Transfer(TelegramRouter::Transfer slot, TelegramConsumer *form);
    static Place LiveValues(TelegramRouter::LiveDevice device, TelegramConsumer *form);
    static Place DialView(ModemDialView *view);

    template <class Form> static Instance InstanceOf(Form *&global, Form *form) {
        return [&global, form](bool taken) {
            if (taken)
                global = form;
            else if (global == form)
                global = nullptr;
        };
    }

    // `com` may be null: a form built without a link takes no place.
    RouterSlot(TCom *com, Place place, Instance instance);
    ~RouterSlot();
    RouterSlot(const RouterSlot &) = delete;
    RouterSlot &operator=(const RouterSlot &) = delete;

private:
    TCom *m_com;
    Place m_place;
    Instance m_instance;
};
