#!/usr/bin/python3
# A VNC viewer's pointer, and nothing more. The VNC server on the UNIX socket VNC hands what it
# receives to the compositor as the input of a virtual pointer.
#
#   rfb-pointer.py serve VNC CONTROL   holds one connection to the server for as long as it
#                                      runs, and takes commands on the UNIX socket CONTROL
#   rfb-pointer.py send CONTROL COMMAND X Y
#                                      one command: "move" (the pointer to X,Y of the screen),
#                                      "press" or "release" (the left button, at X,Y); answers
#                                      once the server has read it
#
# One connection serves every command. wayvnc makes a virtual pointer for each connection and
# drops it when the connection ends; the first events of a new one are lost on their way to
# XWayland (seen with wayvnc 0.9.1 under labwc: a press sent right after a new connection's
# first motion never arrived, however long the connection then stayed; sent a second after it,
# it did). A click through a connection of its own would be lost every time. (scripts/wayland.sh
# runs both as the desktop's user, and sends the first motion again until XWayland has it.)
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
                if len(words) != 3 or words[0] not in BUTTONS:
                    raise ValueError("not a command: %s" % " ".join(words))
                viewer.pointer(BUTTONS[words[0]], int(words[1]), int(words[2]))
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


if len(sys.argv) == 4 and sys.argv[1] == "serve":
    serve(sys.argv[2], sys.argv[3])
elif len(sys.argv) == 6 and sys.argv[1] == "send":
    send(sys.argv[2], sys.argv[3:])
else:
    sys.exit("usage: rfb-pointer.py serve VNC CONTROL | send CONTROL move|press|release X Y")
