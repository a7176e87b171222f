/*
 * Decides from Qt's platform name whether a compositor runs: Wayland counts as composited, on xcb
 * the X server is asked whether any screen's compositing-manager selection has an owner, and every
 * other platform answers false.
 */
#include "platform/qt/QtCompositing.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

// The X11 native interface is declared only where Qt was built with xcb.
#include <QtGui/qguiapplication_platform.h>

namespace szt {
namespace {

#if QT_CONFIG(xcb)
// The atom is interned only if it exists, so asking never creates it; xcb allocates each reply for
// the caller to free, and a failed request counts as not owned.
bool SelectionOwned(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom) return false;
    const xcb_atom_t id = atom->atom;
    std::free(atom);
    if (id == XCB_ATOM_NONE) return false;  // nobody ever made the atom, so nobody owns it
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, id), nullptr);
    if (!owner) return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}
#endif

}  // namespace

bool CompositorRunning() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) return true;
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c) return false;
        // Screens are numbered from 0, so two screens mean asking about _NET_WM_CM_S0 and
        // _NET_WM_CM_S1.
        const int screens = xcb_setup_roots_length(xcb_get_setup(c));
        for (int n = 0; n < screens; ++n)
            if (SelectionOwned(c, "_NET_WM_CM_S" + std::to_string(n))) return true;
    }
#endif
    return false;
}

}  // namespace szt
