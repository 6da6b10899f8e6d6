/* mapwatch PROGRAM [ARGS...]: starts PROGRAM and watches the X server for its window "Form1"
 * (or the title MAPWATCH_TITLE names) to be mapped; takes the time from exec to the map in
 * microseconds and, in KiB at that moment, the program's peak resident memory (VmHWM) and its
 * resident anonymous memory (RssAnon: heap, stacks, private allocations) and file-backed memory
 * (RssFile: pages of the executable, its libraries and other mapped files). Then it closes the
 * window through the window manager (_NET_CLOSE_WINDOW; with MAPWATCH_NO_WM set, on a display
 * without one, by the WM_DELETE_WINDOW request a window manager would send) and waits for the
 * program. Once the program has ended it prints those four
 * figures and the peak resident memory of the whole run (KiB) on one line.
 *
 * A program asked to close may end before it has drawn its window at all. For a whole run that
 * shows the window, MAPWATCH_DRAWN=FILE closes it only once its picture is the one in FILE:
 * when FILE does not exist yet, the picture that then stays unchanged for a second is written
 * there (a run without a profiler makes it). With MAPWATCH_HOOK set, runs that shell command
 * (with $PID set) before closing: right after the map, or once drawn with MAPWATCH_DRAWN. Exits 1
 * when the window does not map within 60 s, is not drawn within 120 s, or the program fails. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static int is_form1(Display* d, Window w) {
  char* name = NULL;
  const char* title = getenv("MAPWATCH_TITLE");
  int yes = XFetchName(d, w, &name) && name && strcmp(name, title && *title ? title : "Form1") == 0;
  if (name) XFree(name);
  return yes;
}

struct memory {
  long peak, anonymous, file;
};

static struct memory memory_kib(pid_t pid) {
  char path[64], line[256];
  struct memory m = {-1, -1, -1};
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return m;
  while (fgets(line, sizeof line, f)) {
    sscanf(line, "VmHWM: %ld", &m.peak);
    sscanf(line, "RssAnon: %ld", &m.anonymous);
    sscanf(line, "RssFile: %ld", &m.file);
  }
  fclose(f);
  return m;
}

/* The window's picture, its inferiors included: width, height and pixels in the server's format. */
struct picture {
  int width, height;
  size_t size;
  char* bytes;
};

static struct picture take_picture(Display* d, Window w) {
  struct picture p = {0, 0, 0, NULL};
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return p;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return p;
  p.width = a.width, p.height = a.height;
  p.size = (size_t)image->bytes_per_line * image->height;
  p.bytes = malloc(p.size);
  if (p.bytes) memcpy(p.bytes, image->data, p.size);
  XDestroyImage(image);
  return p;
}

static int same_picture(const struct picture* a, const struct picture* b) {
  return a->bytes && b->bytes && a->width == b->width && a->height == b->height &&
         a->size == b->size && memcmp(a->bytes, b->bytes, a->size) == 0;
}

static int one_colour(const struct picture* p) {
  for (size_t i = 4; i < p->size; ++i)
    if (p->bytes[i] != p->bytes[i % 4]) return 0;
  return 1;
}

/* A picture's file: its width, height and size, then its pixels. */
static struct picture read_picture(const char* path) {
  struct picture p = {0, 0, 0, NULL};
  FILE* f = fopen(path, "rb");
  if (!f) return p;
  long header[3];
  if (fread(header, sizeof header, 1, f) == 1 && header[2] > 0 && header[2] < (1L << 28)) {
    p.width = (int)header[0], p.height = (int)header[1], p.size = (size_t)header[2];
    p.bytes = malloc(p.size);
    if (p.bytes && fread(p.bytes, 1, p.size, f) != p.size) {
      free(p.bytes);
      p.bytes = NULL;
    }
  }
  fclose(f);
  return p;
}

static void write_picture(const char* path, const struct picture* p) {
  FILE* f = fopen(path, "wb");
  if (!f) return;
  const long header[3] = {p->width, p->height, (long)p->size};
  fwrite(header, sizeof header, 1, f);
  fwrite(p->bytes, 1, p->size, f);
  fclose(f);
}

static void pause_ms(int ms) {
  struct timespec t = {0, ms * 1000000L};
  nanosleep(&t, NULL);
}

/* wait_drawn: waits until the window shows the picture in PATH, or, when there is none yet,
 * until its picture has stayed the same, and not of one colour, for a second, and keeps it
 * there. Returns 0 when it is drawn. */
static int wait_drawn(Display* d, Window w, const char* path) {
  struct picture wanted = read_picture(path);
  const int recording = wanted.bytes == NULL;
  int unchanged = 0;
  for (long long start = now_us(); now_us() - start < 120000000; pause_ms(20)) {
    struct picture now = take_picture(d, w);
    if (recording) {
      unchanged = same_picture(&now, &wanted) && !one_colour(&now) ? unchanged + 1 : 0;
      free(wanted.bytes);
      wanted = now;
      if (unchanged == 50) {
        write_picture(path, &wanted);
        free(wanted.bytes);
        return 0;
      }
    } else {
      const int drawn = same_picture(&now, &wanted);
      free(now.bytes);
      if (drawn) {
        free(wanted.bytes);
        return 0;
      }
    }
  }
  free(wanted.bytes);
  fprintf(stderr, "mapwatch: the window was not drawn as %s within 120 s\n", path);
  return 1;
}

static void close_window(Display* d, Window w) {
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  if (getenv("MAPWATCH_NO_WM")) {
    /* No window manager to ask: the request it would send, straight to the window. */
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return;
  }
  e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = CurrentTime;
  e.xclient.data.l[1] = 2;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  long long start = now_us();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  Window form = 0;
  long long mapped = 0;
  while (!mapped) {
    if (now_us() - start > 60000000) break;
    if (!XPending(d)) {
      struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
      poll(&p, 1, 100);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
      /* Watch the program's own window: it is reparented before it is mapped. */
      Window w = e.xcreatewindow.window;
      XSelectInput(d, w, StructureNotifyMask | PropertyChangeMask);
      XWindowAttributes a;
      if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && is_form1(d, w)) {
        form = w;
        mapped = now_us();
      }
    } else if (e.type == MapNotify && e.xmap.event == e.xmap.window && is_form1(d, e.xmap.window)) {
      form = e.xmap.window;
      mapped = now_us();
    }
  }
  int status = 1;
  struct memory at_map = {-1, -1, -1};
  if (mapped) {
    at_map = memory_kib(pid);
    const char* drawn = getenv("MAPWATCH_DRAWN");
    if (drawn && wait_drawn(d, form, drawn) != 0) mapped = 0;
    const char* hook = getenv("MAPWATCH_HOOK");
    if (hook) {
      char pidtext[16];
      snprintf(pidtext, sizeof pidtext, "%d", (int)pid);
      setenv("PID", pidtext, 1);
      if (system(hook) != 0) fprintf(stderr, "mapwatch: the hook failed\n");
    }
    close_window(d, form);
  } else {
    kill(pid, SIGKILL);
  }
  int child = 0;
  struct rusage usage;
  if (wait4(pid, &child, 0, &usage) == pid && mapped)
    printf("%lld %ld %ld %ld %ld\n", mapped - start, at_map.peak, at_map.anonymous, at_map.file,
           usage.ru_maxrss);
  if (mapped && WIFEXITED(child) && WEXITSTATUS(child) == 0) status = 0;
  XCloseDisplay(d);
  return status;
}
