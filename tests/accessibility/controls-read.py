# What a screen reader sees of the controls of the running program APP-NAME through AT-SPI:
#   controls-read.py APP-NAME              one line a control: its role, its name or text, its
#                                          state or value
#   controls-read.py APP-NAME until LINE   the same, once one of those lines is LINE (or after
#                                          10 s)
#   controls-read.py APP-NAME where LINE   the middle of the control that the line LINE is about,
#                                          "X Y" on the screen, once there is one (or nothing)
#   controls-read.py APP-NAME within LINE  the same, followed by the name of the window it is in;
#                                          for a Wayland client, whose windows do not know where
#                                          they are, "X Y" is in its window
#   controls-read.py APP-NAME selected LINE   whether the control that LINE is about is the one
#                                          its parent has selected (a menu's highlighted item)
# Lines: "label: TEXT", "check box: NAME, checked: BOOL", "radio button: NAME, checked: BOOL",
# "group: NAME", "push button: NAME", "text: LINE | LINE ...", "list: ITEM | ITEM ...,
# selected: ITEM", "item: ITEM, selected: BOOL" (each of a list's), "slider: VALUE",
# "progress bar: PERCENT%", "dialog: NAME: TEXT", "page tab: NAME, selected: BOOL", "status bar:
# TEXT | TEXT ..." (its panels, or its one text), "menu: NAME" and "menu item: NAME" (those on
# the screen: a menu bar's titles, an open menu's items), "check menu item: NAME, checked: BOOL",
# "combo box: TEXT", "spin button: VALUE", "image: WIDTHxHEIGHT".
# It runs after atspi.py, on the same standard input.


def value_of(node):
    return "%g" % node.queryValue().currentValue


def percent_of(node):
    """A gauge's value as a screen reader tells it: the part of its range, in per cent (GTK 2's
    bar gives its range, GTK 3's the fraction alone)."""
    value = node.queryValue()
    span = value.maximumValue - value.minimumValue
    return "%g" % round((value.currentValue - value.minimumValue) * 100 / span if span else 0, 2)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def on_screen(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.width > 1 and box.height > 1 and box.x > -32768 and box.y > -32768


def in_open_menu(node):
    """Whether a menu's item (or submenu) is on the screen. The bridge tells neither an open
    menu's items showing nor a closed one's hidden: a menu of the menu bar, or a submenu, is open
    while its parent has it selected, and a combo box's list while its items have a place."""
    menu = node.parent
    shell = menu.parent if menu is not None else None
    if shell is None:
        return False
    if shell.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU):
        return shell.querySelection().isChildSelected(menu.getIndexInParent())
    return shell.getRole() == pyatspi.ROLE_COMBO_BOX and on_screen(node)


def selected_tab(tab):
    """Whether the page tab is the notebook's current page, which its list has selected."""
    return tab.parent.querySelection().isChildSelected(tab.getIndexInParent())


def line_of(node, within_dialog):
    role = node.getRole()
    if role == pyatspi.ROLE_PAGE_TAB:
        return "page tab: %s, selected: %s" % (node.name, selected_tab(node))
    if role == pyatspi.ROLE_STATUS_BAR:
        texts = [text_of(n) for n in walk(node, [])[1:]
                 if n.getRole() == pyatspi.ROLE_LABEL and showing(n) and text_of(n)]
        # GTK 3 tells a status bar's one text as its name, and keeps its labels to itself.
        return "status bar: %s" % (" | ".join(texts) if texts else node.name or "")
    in_bar = node.parent is not None and node.parent.getRole() == pyatspi.ROLE_MENU_BAR
    if role == pyatspi.ROLE_MENU and (showing(node) if in_bar else in_open_menu(node)):
        return "menu: %s" % node.name
    if role == pyatspi.ROLE_MENU_ITEM and in_open_menu(node):
        return "menu item: %s" % node.name
    if role == pyatspi.ROLE_CHECK_MENU_ITEM and in_open_menu(node):
        return "check menu item: %s, checked: %s" % (node.name, checked(node))
    if role == pyatspi.ROLE_COMBO_BOX:
        return "combo box: %s" % node.name
    if role == pyatspi.ROLE_SPIN_BUTTON:
        return "spin button: %s" % value_of(node)
    if role in (pyatspi.ROLE_ICON, pyatspi.ROLE_IMAGE):
        width, height = node.queryImage().getImageSize()
        return "image: %dx%d" % (width, height) if width > 0 else None
    if role == pyatspi.ROLE_LABEL and not within_dialog:
        # A group's own label is its name; an empty one is a panel's caption left out.
        text = text_of(node)
        parent = node.parent
        return "label: %s" % text if text and not (parent and parent.name == text) else None
    if role == pyatspi.ROLE_CHECK_BOX:
        return "check box: %s, checked: %s" % (node.name, checked(node))
    if role == pyatspi.ROLE_RADIO_BUTTON:
        return "radio button: %s, checked: %s" % (node.name, checked(node))
    if role == pyatspi.ROLE_PANEL and node.name:
        return "group: %s" % node.name
    if role == pyatspi.ROLE_PUSH_BUTTON and not within_dialog:
        return "push button: %s" % node.name
    if role == pyatspi.ROLE_TEXT:
        return "text: %s" % text_of(node).replace("\n", " | ")
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
        cells = [c for c in walk(node, [])[1:] if c.getRole() == pyatspi.ROLE_TABLE_CELL]
        selected = [c.name for c in cells if c.getState().contains(pyatspi.STATE_SELECTED)]
        return "list: %s, selected: %s" % (" | ".join(c.name for c in cells),
                                           selected[0] if selected else "(none)")
    if role == pyatspi.ROLE_SLIDER:
        return "slider: %s" % value_of(node)
    if role == pyatspi.ROLE_PROGRESS_BAR:
        return "progress bar: %s%%" % percent_of(node)
    return None


def own_title(window):
    """The title that a window draws itself (GTK 3's boxes on Wayland): the one label of its
    first child, where it has others; no text of the box's."""
    if window.childCount < 2 or window[0] is None or window[0].childCount != 1:
        return None
    label = window[0][0]
    return label if label is not None and label.getRole() == pyatspi.ROLE_LABEL else None


def view():
    """The lines, each with the accessible it is about."""
    lines = []
    for window in application(sys.argv[1]):
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        # GTK 3 tells its file chooser's window as a file chooser; GTK 2 as a dialog.
        dialog = window.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG,
                                      pyatspi.ROLE_FILE_CHOOSER)
        nodes = walk(window, [])
        for cell in (n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE_CELL):
            lines.append(("item: %s, selected: %s" % (
                cell.name, cell.getState().contains(pyatspi.STATE_SELECTED)), cell))
        if dialog:
            title = own_title(window)
            texts = [text_of(n) for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and text_of(n)
                     and n != title]
            lines.append(("dialog: %s: %s" % (window.name, " ".join(texts)), window))
        for node in nodes:
            line = line_of(node, dialog)
            if line:
                lines.append((line, node))
    return lines


def middle(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%d %d" % (box.x + box.width // 2, box.y + box.height // 2)


def window_of(node):
    """The window that holds the node: its last ancestor below the application (that of the
    menu bar for an item of a menu opened from it)."""
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


command = sys.argv[2] if len(sys.argv) > 2 else ""
if command == "until":
    within_10_s(lambda: sys.argv[3] in [line for line, _ in view()])
elif command == "selected":
    node = next((n for line, n in view() if line == sys.argv[3]), None)
    sys.exit(0 if node and node.parent.querySelection().isChildSelected(node.getIndexInParent())
             else 1)
elif command in ("where", "within"):
    node = within_10_s(lambda: next((n for line, n in view() if line == sys.argv[3]), None))
    if node:
        window = window_of(node)
        # A box is named after its kind; its title is the one the compositor knows it by.
        title = own_title(window)
        print(middle(node) + (" " + (title or window).name if command == "within" else ""))
    sys.exit(0 if node else 1)
print("\n".join(line for line, _ in view()))
