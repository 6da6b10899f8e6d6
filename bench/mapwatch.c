/* mapwatch PROGRAM [ARGS...]: starts PROGRAM and watches the X server for its window "Form1"
 * to be mapped; prints the time from exec to the map in microseconds and, in KiB at that
 * moment, the program's peak resident memory (VmHWM) and its resident anonymous memory (RssAnon:
 * heap, stacks, private allocations) and file-backed memory (RssFile: pages of the executable,
 * its libraries and other mapped files), then closes the window through the window manager
 * (_NET_CLOSE_WINDOW) and waits for the program. With MAPWATCH_HOOK set, runs that shell
 * command (with $PID set) right after the map, before closing. Exits 1 when the window does not
 * map within 60 s or the program fails. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
  int yes = XFetchName(d, w, &name) && name && strcmp(name, "Form1") == 0;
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

static void close_window(Display* d, Window w) {
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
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
  if (mapped) {
    const struct memory m = memory_kib(pid);
    printf("%lld %ld %ld %ld\n", mapped - start, m.peak, m.anonymous, m.file);
    fflush(stdout);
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
  waitpid(pid, &child, 0);
  if (mapped && WIFEXITED(child) && WEXITSTATUS(child) == 0) status = 0;
  XCloseDisplay(d);
  return status;
}
