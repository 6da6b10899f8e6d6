#!/usr/bin/python3
# A VNC viewer's pointer, and nothing more: connects to the VNC server on the UNIX socket
# SOCKET, which hands what it receives to the compositor as the input of a virtual pointer, and
# clicks the left button at each X,Y of the screen in turn (a move there, a press, a release).
#   rfb-pointer.py SOCKET X,Y [X,Y ...]
# (scripts/wayland.sh runs it as the desktop's user from its standard input: python3 - SOCKET ...)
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


def pointer(connection, buttons, x, y):
    connection.sendall(struct.pack(">BBHH", 5, buttons, x, y))  # PointerEvent


if len(sys.argv) < 3:
    sys.exit("usage: rfb-pointer.py SOCKET X,Y [X,Y ...]")
connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(sys.argv[1])
version = receive(connection, 12)
if not version.startswith(b"RFB 003."):
    sys.exit("not a VNC server: %r" % version)
connection.sendall(b"RFB 003.008\n")
count = receive(connection, 1)[0]
if 1 not in receive(connection, count):
    sys.exit("the VNC server asks for authentication")
connection.sendall(bytes([1]))  # security type None
if struct.unpack(">I", receive(connection, 4))[0] != 0:
    sys.exit("the VNC server refused the connection")
connection.sendall(bytes([1]))  # ClientInit, shared
width, height = struct.unpack(">HH", receive(connection, 4))
receive(connection, 16)  # pixel format
receive(connection, struct.unpack(">I", receive(connection, 4))[0])  # desktop name
for point in sys.argv[2:]:
    x, y = (int(v) for v in point.split(","))
    if not (0 <= x < width and 0 <= y < height):
        sys.exit("%d,%d is outside the %dx%d screen" % (x, y, width, height))
    pointer(connection, 0, x, y)
    pointer(connection, 1, x, y)
    pointer(connection, 0, x, y)
# A FramebufferUpdateRequest answered means the server has read everything sent before it.
connection.sendall(struct.pack(">BBHHHH", 3, 0, 0, 0, 1, 1))
receive(connection, 1)
connection.close()
