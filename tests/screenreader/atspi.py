"""A small AT-SPI client for the screen-reader test, speaking to the
accessibility bus as Orca does.

    atspi.py enabled                 exits 0 once a screen reader has switched
                                     accessibility on
    atspi.py press WINDOW BUTTON     presses BUTTON of the window titled WINDOW
                                     through its accessible action
    atspi.py click WINDOW BUTTON     clicks BUTTON with the mouse, as Orca's
                                     flat review clicks what it reviews
    atspi.py keys WINDOW BUTTON      prints the key binding of BUTTON's press
                                     action, as a screen reader announces it
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def accessibility_enabled():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Get", GLib.Variant("(ss)", ("org.a11y.Status", "IsEnabled")),
                          None, Gio.DBusCallFlags.NONE, 1000, None)
    return bool(reply.unpack()[0])


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def find_button(accessible, name):
    if accessible.get_role() == Atspi.Role.PUSH_BUTTON and accessible.get_name() == name:
        return accessible
    for child in children(accessible):
        found = find_button(child, name)
        if found is not None:
            return found
    return None


def button_of(window_title, button_name):
    Atspi.init()
    for application in children(Atspi.get_desktop(0)):
        for window in children(application):
            if window.get_name() == window_title:
                button = find_button(window, button_name)
                if button is not None:
                    return button
    print(f"no button {button_name} in a window {window_title}", file=sys.stderr)
    return None


def press_action(button):
    """The index of BUTTON's press action, or None where it has none."""
    names = [button.get_action_name(i) for i in range(button.get_n_actions())]
    for index, action_name in enumerate(names):
        if action_name.lower() == "press":
            return index
    print(f"the button offers no press action, only {names}", file=sys.stderr)
    return None


def press(button):
    index = press_action(button)
    return index is not None and button.do_action(index)


def keys(button):
    index = press_action(button)
    if index is not None:
        print(button.get_key_binding(index))
    return index is not None


def click(button):
    extents = button.get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    return Atspi.generate_mouse_event(x, y, "b1c")


if __name__ == "__main__":
    if sys.argv[1:] == ["enabled"]:
        sys.exit(0 if accessibility_enabled() else 1)
    if len(sys.argv) == 4 and sys.argv[1] in ("press", "click", "keys"):
        target = button_of(sys.argv[2], sys.argv[3])
        act = {"press": press, "click": click, "keys": keys}[sys.argv[1]]
        sys.exit(0 if target is not None and act(target) else 1)
    sys.exit(__doc__)
