# What a screen reader sees of the running program APP-NAME through AT-SPI, and its click action:
#   atspi-read.py APP-NAME             prints the frame, the controls and their states, one a line
#   atspi-read.py APP-NAME until LINE  the same, once one of those lines is LINE (or after 10 s)
#   atspi-read.py APP-NAME click       runs the push button's click action, then prints the
#                                      field's text once it changes (or what it holds after 10 s)
# It runs after atspi.py, on the same standard input.


def first(nodes, role):
    return next((n for n in nodes if n.getRole() == role), None)


def view():
    lines = ["frame: %s, active: %s" % (frame.name, frame.getState().contains(pyatspi.STATE_ACTIVE))
             if frame else "frame: (none)"]
    if button:
        action = button.queryAction()
        lines.append("push button: %s, actions: %s, focused: %s" % (
            button.name, " ".join(action.getName(i) for i in range(action.nActions)),
            button.getState().contains(pyatspi.STATE_FOCUSED)))
    if field:
        state = field.getState()
        lines.append("text: %s, editable: %s, focused: %s" % (
            text_of(field), state.contains(pyatspi.STATE_EDITABLE),
            state.contains(pyatspi.STATE_FOCUSED)))
    return lines


app = application(sys.argv[1])
nodes = walk(app, [])
frame, button, field = (first(nodes, r) for r in
                        (pyatspi.ROLE_FRAME, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT))
if len(sys.argv) > 2 and sys.argv[2] == "click":
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("click"))
    before = text_of(field)
    within_10_s(lambda: text_of(field) != before)
    print("text: %s" % text_of(field))
    sys.exit(0)
if len(sys.argv) > 3 and sys.argv[2] == "until":
    within_10_s(lambda: sys.argv[3] in view())
print("\n".join(view()))
