"""What the accessibility bus tells a screen reader about the trainer's
language, and what it shows, for the Arabic desktop test.

    desktop_locale.py locale NAME        prints the locale the application
                                         NAME reports to AT-SPI's GetLocale
    desktop_locale.py focused NAME ROLE [described]
                                         waits until the control of NAME that
                                         has the focus is a ROLE ("text" or
                                         "button"), with a description where
                                         asked, and prints its description
    desktop_locale.py shows NAME TEXT    waits until the focused field of NAME
                                         shows TEXT

Each wait ends after 20 seconds, saying what the trainer shows instead: a
loaded machine may take that long to handle a key, but a key that was lost or
a character the trainer refused never shows.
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


# How long a wait may take, and how often it looks again.
PATIENCE = 20.0
LOOK_AGAIN = 0.1

ROLES = {"text": (Atspi.Role.TEXT, Atspi.Role.ENTRY), "button": (Atspi.Role.PUSH_BUTTON,)}


def focused(accessible):
    if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        found = focused(child) if child is not None else None
        if found is not None:
            return found
    return None


def focused_control(wanted):
    """The control of the application WANTED that has the focus, as the
    trainer reports it now rather than as a cache remembers it."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == wanted:
            app.clear_cache()
            return focused(app)
    return None


def wait_for(wanted, condition, shown):
    """Looks at the focused control of WANTED until CONDITION holds of it;
    returns it, or exits saying what SHOWN says of the last one seen."""
    Atspi.init()
    deadline = time.monotonic() + PATIENCE
    control = None
    while True:
        try:
            control = focused_control(wanted)
            if control is not None and condition(control):
                return control
        except GLib.Error:
            control = None  # a control that went away while it was read
        if time.monotonic() > deadline:
            sys.exit(f"{wanted} shows {shown(control) if control is not None else 'no focus'}")
        time.sleep(LOOK_AGAIN)


def describe(control):
    return f"a {control.get_role_name()} described {control.get_description()!r}"


def text_of(control):
    text = control.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text is not None else None


def focused_description(wanted, role, described):
    control = wait_for(
        wanted,
        lambda c: c.get_role() in ROLES[role] and (not described or c.get_description() != ""),
        describe)
    print(control.get_description())


def shows(wanted, expected):
    wait_for(wanted, lambda c: text_of(c) == expected, lambda c: f"{text_of(c)!r}, not {expected!r}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "locale":
        locale(sys.argv[2])
    elif len(sys.argv) in (4, 5) and sys.argv[1] == "focused" and sys.argv[3] in ROLES and \
            sys.argv[4:] in ([], ["described"]):
        focused_description(sys.argv[2], sys.argv[3], len(sys.argv) == 5)
    elif len(sys.argv) == 4 and sys.argv[1] == "shows":
        shows(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
