"""What the accessibility bus tells a screen reader about the trainer's
language, and what it shows, for the Arabic desktop test.

    desktop_locale.py locale NAME        prints the locale the application
                                         NAME reports to AT-SPI's GetLocale
    desktop_locale.py focused-description NAME
                                         prints the description of the control
                                         of NAME that has the focus
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# AT-SPI's locale categories; a screen reader picks its voice by the messages'.
LOCALE_MESSAGES = 0


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000, None)
    address = reply.unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def call(bus, name, path, interface, method, arguments, reply_type):
    return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply_type),
                         Gio.DBusCallFlags.NONE, 2000, None).unpack()


def application(bus, wanted):
    """The bus name of the registered application named WANTED."""
    root = "/org/a11y/atspi/accessible/root"
    for _ in range(50):
        children = call(bus, "org.a11y.atspi.Registry", root, "org.a11y.atspi.Accessible",
                        "GetChildren", None, "(a(so))")[0]
        for name, path in children:
            try:
                title = call(bus, name, path, "org.freedesktop.DBus.Properties", "Get",
                             GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")),
                             "(v)")[0]
            except GLib.Error:
                continue
            if title == wanted:
                return name
        time.sleep(0.2)
    sys.exit(f"no application {wanted} on the accessibility bus")


def locale(wanted):
    bus = accessibility_bus()
    name = application(bus, wanted)
    print(call(bus, name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
               "GetLocale", GLib.Variant("(u)", (LOCALE_MESSAGES,)), "(s)")[0])


def focused(accessible):
    if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        found = focused(child) if child is not None else None
        if found is not None:
            return found
    return None


def focused_description(wanted):
    Atspi.init()
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == wanted:
            control = focused(app)
            if control is not None:
                print(control.get_description())
                return
    sys.exit(f"no focused control in {wanted}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "locale":
        locale(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "focused-description":
        focused_description(sys.argv[2])
    else:
        sys.exit(__doc__)
