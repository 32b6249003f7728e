#!/usr/bin/python3
"""Walks Tremla's windows as a screen reader sees them, through AT-SPI.

Runs under a virtual X server (xvfb-run). Starts its own session bus (no services to
activate), the accessibility bus on it (at-spi2-core's launcher), and the window program on the
demo feed in a fresh settings folder; then reads the tree with the GObject bindings of libatspi
and drives the windows through the actions that the tree offers.

usage: atspi_tree.py TREMLA DESKTOP_ENTRY
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE = 60.0  # seconds for anything awaited; a timeout fails the test
failures = []
announced = []  # (role, name) of every change of an accessible name


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(find, what):
    """Polls until find() gives something, up to the deadline."""
    from gi.repository import GLib
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        # Events from the accessibility bus arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    raise SystemExit(f"FAIL  timed out waiting for {what}")


BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def start_session_bus(folder):
    config = os.path.join(folder, "session.conf")
    with open(config, "w") as f:
        f.write(BUS_CONFIG.format(dir=folder))
    daemon = subprocess.Popen(
        ["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
        stdout=subprocess.PIPE, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        raise SystemExit("FAIL  dbus-daemon gave no address")
    return daemon, address


def bus_launcher():
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi2/at-spi-bus-launcher"):
        if os.access(path, os.X_OK):
            return path
    raise SystemExit("FAIL  at-spi-bus-launcher not found (at-spi2-core)")


def main():
    tremla = os.path.abspath(sys.argv[1])
    global desktop_entry
    desktop_entry = sys.argv[2]
    folder = tempfile.mkdtemp(prefix="tremla-atspi-")
    children = []
    try:
        daemon, address = start_session_bus(folder)
        children.append(daemon)
        env = dict(os.environ)
        env.update({
            "DBUS_SESSION_BUS_ADDRESS": address,
            "HOME": folder,
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_RUNTIME_DIR": folder,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "NO_AT_BRIDGE": "0",
        })
        env.pop("QT_SCALE_FACTOR", None)
        os.environ.update(env)

        from gi.repository import Gio, GLib  # noqa: E402
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def has_owner(name):
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name,)), None, 0, -1, None)
            return reply.unpack()[0]

        children.append(subprocess.Popen([bus_launcher(), "--launch-immediately"], env=env))
        wait_for(lambda: has_owner("org.a11y.Bus"), "the accessibility bus")

        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        # Listening before the program starts: it learns of listeners as it joins the bus.
        listener = Atspi.EventListener.new(lambda event: announced.append(
            (event.source.get_role(), event.source.get_name())))
        listener.register("object:property-change:accessible-name")

        app = subprocess.Popen([tremla, "--demo", "--no-tiles", "--show-about"], env=env)
        children.append(app)
        walk(Atspi)
    finally:
        for child in reversed(children):
            child.terminate()
        for child in reversed(children):
            try:
                child.wait(timeout=10)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print(f"{len(failures)} checks failed", flush=True)
        sys.exit(1)
    print("all checks passed", flush=True)


def children_of(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except Exception:
        return []


def find_all(node, match, limit=100000, skip_tables=True):
    """Depth first; the rows of tables are left out unless asked for."""
    found = []
    stack = [node]
    while stack and len(found) < limit:
        current = stack.pop()
        try:
            if match(current):
                found.append(current)
            if skip_tables and current.get_role() == Atspi.Role.TABLE:
                continue
        except Exception:
            continue
        stack.extend(reversed(children_of(current)))
    return found


def find(node, match):
    found = find_all(node, match, limit=1)
    return found[0] if found else None


def role_name(node, role, name=None):
    return lambda n: n.get_role() == role and (name is None or n.get_name() == name)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def do_action(node, wanted):
    action = node.get_action_iface()
    if not action:
        return False
    for i in range(action.get_n_actions()):
        if action.get_action_name(i).lower() == wanted:
            return action.do_action(i)
    return False


def column_of(table, title):
    for column in range(table.get_n_columns()):
        header = table.get_column_header(column)
        if header and header.get_name() == title:
            return column
    raise SystemExit(f"FAIL  no column {title!r}")


def magnitude_cell(table, row):
    return table.get_accessible_at(row, column_of(table, "Magnitude"))


def magnitude_cells(table, rows=8):
    """The magnitudes of the first rows."""
    return [float(magnitude_cell(table, row).get_name().split()[0]) for row in range(rows)]


def menu_item(frame, *path):
    node = frame
    for name in path:
        node = wait_for(lambda: find(node, role_name(node, Atspi.Role.MENU_ITEM, name)),
                        "the menu item " + " > ".join(path))
    return node


def walk(atspi):
    global Atspi
    Atspi = atspi
    desktop = Atspi.get_desktop(0)
    app = wait_for(lambda: next((a for a in children_of(desktop) if a and a.get_name() == "Tremla"),
                                None), "the application on the accessibility bus")
    # Every read asks the program: the windows change under the test.
    app.set_cache_mask(Atspi.Cache.NONE)

    def top(role, name):
        return wait_for(lambda: next((w for w in children_of(app)
                                      if w.get_role() == role and w.get_name() == name
                                      and showing(w)), None),
                        f"the window {name!r}")

    main = top(Atspi.Role.FRAME, "Tremla")
    check(main is not None, "the main window is a frame")

    # The window manager finds the desktop entry by the window's class.
    with open(desktop_entry) as f:
        wm_class = next((line.split("=", 1)[1].strip() for line in f
                         if line.startswith("StartupWMClass=")), "")
    found = subprocess.run(["xdotool", "search", "--class", "^" + re.escape(wm_class) + "$"],
                           capture_output=True, text=True).stdout.split()
    check(wm_class == "org.tremla.Tremla" and bool(found),
          f"the windows' class is the entry's StartupWMClass {wm_class!r} ({len(found)} windows)")

    # The list, the search field and the status line.
    table = wait_for(lambda: find(main, role_name(main, Atspi.Role.TABLE, "Earthquakes")),
                     "the table named Earthquakes")
    check(find(main, role_name(main, Atspi.Role.TEXT, "Search places")) is not None,
          "the search field is named 'Search places'")
    status = wait_for(lambda: [s.get_name() for s in find_all(main, role_name(main, Atspi.Role.STATUS_BAR))
                               if s.get_name().startswith("Updated")], "the status line's update")
    check(bool(status), f"the status line reads as a status bar: {status}")
    check(bool(find(main, lambda n: n.get_role() == Atspi.Role.STATUS_BAR
                    and re.fullmatch(r"[\d,]+ earthquakes found", n.get_name()))),
          "the count reads as a status bar")

    # The status line tells of its changes: a search changes the count.
    search = find(main, role_name(main, Atspi.Role.TEXT, "Search places"))
    check(search.set_text_contents("Alaska"), "a search can be typed")
    counts = wait_for(lambda: [n for r, n in announced if r == Atspi.Role.STATUS_BAR
                               and n.endswith("earthquakes found")
                               and not n.startswith("1318")] or None,
                      "the status line announcing the search's count")
    check(bool(counts), f"the status line announced its change: {counts}")
    search.set_text_contents("")
    wait_for(lambda: [n for r, n in announced if r == Atspi.Role.STATUS_BAR][-1].startswith("1318")
             or None, "the count of the whole list again")

    # Cells: the tooltips as descriptions.
    cells = wait_for(lambda: [c for c in children_of(table)[:40]
                              if c.get_role() == Atspi.Role.TABLE_CELL], "the table's cells")
    descriptions = " | ".join(c.get_description() for c in cells)
    check("on your clock" in descriptions, "the time cell describes the time on your clock")
    check("Colour by magnitude" in descriptions, "the magnitude cell describes its colour")

    # View > Sort By: every shown column, and the orders.
    sort_menu = menu_item(main, "View", "Sort By")
    items = [i.get_name() for i in find_all(sort_menu, role_name(sort_menu, Atspi.Role.MENU_ITEM))
             if i is not sort_menu]
    for name in ("Time (UTC)", "Magnitude", "Place", "Distance", "Depth", "Ascending",
                 "Descending"):
        check(name in items, f"View > Sort By offers {name!r}")
    check(do_action(menu_item(main, "View", "Sort By", "Magnitude"), "press")
          or do_action(menu_item(main, "View", "Sort By", "Magnitude"), "click"),
          "View > Sort By > Magnitude can be chosen")
    magnitudes = wait_for(lambda: (lambda ms: ms if ms == sorted(ms, reverse=True) else None)(
        magnitude_cells(table)), "the list sorted by magnitude, strongest first")
    check(magnitudes == sorted(magnitudes, reverse=True),
          f"strongest first after Sort By: {magnitudes[:4]}")

    # The about panel, opened by --show-about: a dialog with links that can be focused.
    about = top(Atspi.Role.DIALOG, "About Tremla")
    links = find_all(about, role_name(about, Atspi.Role.LINK))
    check(len(links) == 3, f"the about panel has three links ({len(links)})")
    for link in links:
        states = link.get_state_set()
        names = [link.get_action_iface().get_action_name(i).lower()
                 for i in range(link.get_action_iface().get_n_actions())] \
            if link.get_action_iface() else []
        check(states.contains(Atspi.StateType.FOCUSABLE) and "press" in names,
              f"the link {link.get_name()!r} is focusable and can be pressed")

    # The detail window of the strongest: the magnitude mark there and named.
    check(do_action(magnitude_cell(table, 0), "toggle"), "a row can be selected through its cell")
    check(do_action(menu_item(main, "View", "Show Details"), "press")
          or do_action(menu_item(main, "View", "Show Details"), "click"),
          "View > Show Details can be chosen")
    detail = top(Atspi.Role.FRAME, "Earthquake Details")
    check(detail is not None, "the detail window is a frame")
    mark = "Strong earthquake: at or above the magnitude warning"
    check(wait_for(lambda: find(detail, lambda n: n.get_role() in (Atspi.Role.IMAGE, Atspi.Role.LABEL)
                                and n.get_name() == mark and showing(n)), "the magnitude mark")
          is not None, "the strong earthquake's mark is shown and named")
    caption = find(detail, role_name(detail, Atspi.Role.LABEL, "Magnitude:"))
    targets = []
    if caption:
        for relation in caption.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABEL_FOR:
                targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    check(any(re.fullmatch(r"M\d+(\.\d+)?", t.get_name() or "") for t in targets),
          "the magnitude value is labelled by its caption")
    value = targets[0] if targets else None
    labelled = []
    if value:
        for relation in value.get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                labelled += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    check("Magnitude:" in labelled, "the value says which caption labels it")

    # The weakest: no such mark at all, neither shown nor named.
    last = magnitude_cell(table, table.get_n_rows() - 1)
    check(do_action(last, "toggle"), "the weakest row can be selected")
    wait_for(lambda: find(detail, lambda n: n.get_role() == Atspi.Role.LABEL
                          and n.get_name() == "M" + last.get_name().split()[0]),
             "the detail window following the selection")
    check(find(detail, lambda n: n.get_name() == mark and showing(n)) is None,
          "no magnitude mark for the weakest earthquake")

    # The all-earthquakes map: a graphic whose children are the pins, each with its action.
    check(do_action(menu_item(main, "View", "Map"), "press")
          or do_action(menu_item(main, "View", "Map"), "click"), "View > Map can be chosen")
    map_window = top(Atspi.Role.FRAME, "All Earthquakes Map")
    graphic = wait_for(lambda: find(map_window, lambda n: n.get_role() == Atspi.Role.IMAGE
                                    and n.get_name() == "Map" and n.get_child_count() > 0),
                       "the map with its pins")
    pins = children_of(graphic)
    count = int(re.match(r"[\d,]+", next(
        s.get_name() for s in find_all(main, role_name(main, Atspi.Role.STATUS_BAR))
        if "earthquakes found" in s.get_name())).group(0).replace(",", ""))
    check(len(pins) == count, f"one child per listed earthquake ({len(pins)} of {count})")
    named = [p.get_name() for p in pins[:50]]
    check(all(re.match(r"^M\d+(\.\d+)?, .+, [\d,]+ km$", n) for n in named),
          f"pins are named by magnitude, place and distance: {named[:2]}")
    check(all(p.get_role() == Atspi.Role.PUSH_BUTTON for p in pins[:50]), "pins can be pressed")
    strongest = pins[0]
    wanted = strongest.get_name().split(",")[0]
    check(do_action(strongest, "press"), "a pin's action can be done")
    wait_for(lambda: find(detail, lambda n: n.get_role() == Atspi.Role.LABEL
                          and n.get_name() == wanted and showing(n)),
             "the detail window of the pressed pin")
    check(True, f"pressing a pin shows its earthquake ({wanted}) in the detail window")

    # The search of past earthquakes: a frame.
    check(do_action(menu_item(main, "File", "Search Past Earthquakes…"), "press"),
          "File > Search Past Earthquakes… can be chosen")
    check(top(Atspi.Role.FRAME, "Search Past Earthquakes") is not None,
          "the catalogue's search window is a frame")

    # The preferences window: a dialog.
    check(do_action(menu_item(main, "Edit", "Preferences…"), "press")
          or do_action(menu_item(main, "Edit", "Preferences…"), "click"),
          "Edit > Preferences… can be chosen")
    preferences = wait_for(lambda: next((w for w in children_of(app)
                                         if w.get_role() == Atspi.Role.DIALOG
                                         and w.get_name() != "About Tremla" and showing(w)), None),
                           "the preferences dialog")
    check(preferences is not None, f"the preferences window is a dialog ({preferences.get_name()!r})")


if __name__ == "__main__":
    main()
