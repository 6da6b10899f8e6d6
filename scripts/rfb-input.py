#!/usr/bin/python3
# A VNC viewer's pointer and keyboard, and nothing more. The VNC server on the UNIX socket VNC
# hands what it receives to the compositor as the input of a virtual pointer and keyboard.
#
#   rfb-input.py serve VNC CONTROL     holds one connection to the server for as long as it
#                                      runs, and takes commands on the UNIX socket CONTROL
#   rfb-input.py send CONTROL COMMAND X Y
#                                      one command: "move" (the pointer to X,Y of the screen),
#                                      "press" or "release" (the left button, at X,Y); answers
#                                      once the server has read it
#   rfb-input.py send CONTROL key|down|up KEYSYM
#                                      a key (its keysym, in hexadecimal) pressed and
#                                      released, pressed, or released
#   rfb-input.py send CONTROL type WORD...
#                                      keys as wtype takes them: "-k NAME" a key, "-M MOD" and
#                                      "-m MOD" a modifier (ctrl, shift, alt) pressed and
#                                      released, and any other word typed as text
#
# One connection serves every command. wayvnc makes a virtual pointer for each connection and
# drops it when the connection ends; the first events of a new one are lost on their way to
# XWayland (seen with wayvnc 0.9.1 under labwc: a press sent right after a new connection's
# first motion never arrived, however long the connection then stayed; sent a second after it,
# it did). A click through a connection of its own would be lost every time. (scripts/wayland.sh
# runs both as the desktop's user, and sends the first motion again until XWayland has it.)
# The keyboard is the server's one virtual keyboard, with one key map for the whole session: a
# GTK 3 client takes the keys of a virtual keyboard that comes with a key map of its own for each
# few keys (wtype's) as text, but not its bindings (Tab, Return, a button's space) on them.
import os
import socket
import struct
import sys


def receive(connection, size):
    data = b""
    while len(data) < size:
        chunk = connection.recv(size - len(data))
        if not chunk:
            sys.exit("the VNC server closed the connection")
        data += chunk
    return data


class Viewer:
    def __init__(self, path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.connect(path)
        version = receive(self.connection, 12)
        if not version.startswith(b"RFB 003."):
            sys.exit("not a VNC server: %r" % version)
        self.connection.sendall(b"RFB 003.008\n")
        count = receive(self.connection, 1)[0]
        if 1 not in receive(self.connection, count):
            sys.exit("the VNC server asks for authentication")
        self.connection.sendall(bytes([1]))  # security type None
        if struct.unpack(">I", receive(self.connection, 4))[0] != 0:
            sys.exit("the VNC server refused the connection")
        self.connection.sendall(bytes([1]))  # ClientInit, shared
        self.width, self.height = struct.unpack(">HH", receive(self.connection, 4))
        self.bytes_per_pixel = receive(self.connection, 16)[0] // 8  # pixel format
        receive(self.connection, struct.unpack(">I", receive(self.connection, 4))[0])  # name
        # Raw pixels only: every update the server sends can then be read past.
        self.connection.sendall(struct.pack(">BBHi", 2, 0, 1, 0))  # SetEncodings: raw

    def pointer(self, buttons, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise ValueError("%d,%d is outside the %dx%d screen" % (x, y, self.width, self.height))
        self.connection.sendall(struct.pack(">BBHH", 5, buttons, x, y))  # PointerEvent
        self.synchronize()

    def key(self, down, keysym):
        self.connection.sendall(struct.pack(">BBHI", 4, down, 0, keysym))  # KeyEvent
        self.synchronize()

    def synchronize(self):
        """Returns once the server has answered a request sent after everything before it."""
        self.connection.sendall(struct.pack(">BBHHHH", 3, 0, 0, 0, 1, 1))  # full update, 1x1
        while True:
            kind = receive(self.connection, 1)[0]
            if kind == 0:  # FramebufferUpdate
                receive(self.connection, 1)
                for _ in range(struct.unpack(">H", receive(self.connection, 2))[0]):
                    _, _, w, h, encoding = struct.unpack(">HHHHi", receive(self.connection, 12))
                    if encoding != 0:
                        sys.exit("the VNC server sent encoding %d, not raw" % encoding)
                    receive(self.connection, w * h * self.bytes_per_pixel)
                return
            if kind == 1:  # SetColourMapEntries
                receive(self.connection, 3)
                receive(self.connection, 6 * struct.unpack(">H", receive(self.connection, 2))[0])
            elif kind == 2:  # Bell
                pass
            elif kind == 3:  # ServerCutText
                receive(self.connection, 3)
                receive(self.connection, struct.unpack(">I", receive(self.connection, 4))[0])
            else:
                sys.exit("the VNC server sent message type %d" % kind)


BUTTONS = {"move": 0, "release": 0, "press": 1}
KEYS = {"key": (1, 0), "down": (1,), "up": (0,)}


def serve(vnc, control):
    viewer = Viewer(vnc)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(control + ".part")
    os.rename(control + ".part", control)  # there once it listens
    listener.listen(1)
    while True:
        client, _ = listener.accept()
        with client:
            words = client.makefile().readline().split()
            try:
                if len(words) == 2 and words[0] in KEYS:
                    for down in KEYS[words[0]]:
                        viewer.key(down, int(words[1], 16))
                elif len(words) == 3 and words[0] in BUTTONS:
                    viewer.pointer(BUTTONS[words[0]], int(words[1]), int(words[2]))
                else:
                    raise ValueError("not a command: %s" % " ".join(words))
                client.sendall(b"done\n")
            except ValueError as fault:
                client.sendall(("fault: %s\n" % fault).encode())


def send(control, words):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.connect(control)
    client.sendall((" ".join(words) + "\n").encode())
    answer = client.makefile().readline().strip()
    if answer != "done":
        sys.exit(answer or "the pointer ended")


NAMED = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "BackSpace": 0xFF08,
         "Delete": 0xFFFF, "Home": 0xFF50, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53,
         "Down": 0xFF54, "Page_Up": 0xFF55, "Page_Down": 0xFF56, "End": 0xFF57,
         "space": 0x20, "Shift_L": 0xFFE1, "Control_L": 0xFFE3, "Alt_L": 0xFFE9}
NAMED.update(("F%d" % n, 0xFFBD + n) for n in range(1, 13))
MODIFIERS = {"ctrl": 0xFFE3, "shift": 0xFFE1, "alt": 0xFFE9}
SHIFTED = '~!@#$%^&*()_+{}|:"<>?'


def keysym(name):
    if name in NAMED:
        return NAMED[name]
    if len(name) == 1:
        return ord(name) if ord(name) < 0x100 else 0x1000000 + ord(name)
    raise SystemExit("no key named %s" % name)


def typed(words):
    """The key commands of wtype's words."""
    commands, i = [], 0
    while i < len(words):
        word = words[i]
        if word in ("-k", "-M", "-m") and i + 1 < len(words):
            name = words[i + 1]
            if word == "-k":
                commands.append("key %x" % keysym(name))
            else:
                commands.append("%s %x" % ("down" if word == "-M" else "up", MODIFIERS[name]))
            i += 2
            continue
        for char in word:
            # A capital or a shifted sign is typed with the Shift key held, as a person types it.
            shift = char.isupper() or char in SHIFTED
            if shift:
                commands.append("down %x" % 0xFFE1)
            commands.append("key %x" % keysym(char))
            if shift:
                commands.append("up %x" % 0xFFE1)
        i += 1
    return commands


if len(sys.argv) == 4 and sys.argv[1] == "serve":
    serve(sys.argv[2], sys.argv[3])
elif len(sys.argv) >= 4 and sys.argv[1] == "send" and sys.argv[3] == "type":
    for command in typed(sys.argv[4:]):
        send(sys.argv[2], command.split())
elif len(sys.argv) in (5, 6) and sys.argv[1] == "send":
    send(sys.argv[2], sys.argv[3:])
else:
    sys.exit("usage: rfb-input.py serve VNC CONTROL | send CONTROL move|press|release X Y"
             " | send CONTROL key|down|up KEYSYM")
