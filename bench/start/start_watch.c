/* Starts a program and watches the X server from the moment of exec: every 2 ms it lists the
 * top-level windows (and their children, where a window manager reparents them), and reports
 * when a window of the program's process (_NET_WM_PID) first exists and when each named window
 * first becomes viewable (mapped, with all its ancestors mapped).
 *
 *   start_watch NAME1 NAME2 -- PROGRAM [ARGS...]
 * prints: "created MS viewable1 MS viewable2 MS both MS" and leaves the program running; its
 * process id goes to stderr ("pid N") so that the caller can read its memory and end it.
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <fcntl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static Display* dpy;
static Atom pid_atom;
static pid_t child;
static double created = -1, seen[2] = {-1, -1};
static const char* names[2];

static void look_at(Window w, double t) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) != Success)
    return;
  long pid = (data && n == 1 && format == 32) ? (long)*(unsigned long*)data : -1;
  if (data) XFree(data);
  if (pid != (long)child) return;
  if (created < 0) created = t;
  char* name = NULL;
  if (!XFetchName(dpy, w, &name) || !name) return;
  for (int i = 0; i < 2; ++i)
    if (seen[i] < 0 && !strcmp(name, names[i])) {
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) seen[i] = t;
    }
  XFree(name);
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;  // windows come and go while they are listed
}

int main(int argc, char** argv) {
  if (argc < 5 || strcmp(argv[3], "--")) {
    fprintf(stderr, "usage: start_watch NAME1 NAME2 -- PROGRAM [ARGS...]\n");
    return 2;
  }
  names[0] = argv[1];
  names[1] = argv[2];
  dpy = XOpenDisplay(NULL);
  if (!dpy) return 2;
  XSetErrorHandler(ignore_errors);
  pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
  Window root = DefaultRootWindow(dpy);
  double t0 = now_ms();
  child = fork();
  if (child == 0) {
    /* The program's output must not hold the caller's pipe open. */
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execvp(argv[4], argv + 4);
    _exit(127);
  }
  fprintf(stderr, "pid %ld\n", (long)child);
  while (seen[0] < 0 || seen[1] < 0) {
    double t = now_ms() - t0;
    if (t > 60000) {
      kill(child, SIGTERM);
      return 1;
    }
    Window r, p, *top = NULL;
    unsigned int nt = 0;
    if (XQueryTree(dpy, root, &r, &p, &top, &nt)) {
      for (unsigned int i = 0; i < nt; ++i) {
        look_at(top[i], t);
        Window *kids = NULL;
        unsigned int nk = 0;
        if (XQueryTree(dpy, top[i], &r, &p, &kids, &nk)) {
          for (unsigned int k = 0; k < nk; ++k) look_at(kids[k], t);
          if (kids) XFree(kids);
        }
      }
      if (top) XFree(top);
    }
    XSync(dpy, False);
    struct timespec pause = {0, 2000000L};
    nanosleep(&pause, NULL);
  }
  double both = seen[0] > seen[1] ? seen[0] : seen[1];
  printf("created %.1f viewable1 %.1f viewable2 %.1f both %.1f\n", created, seen[0], seen[1], both);
  return 0;
}
