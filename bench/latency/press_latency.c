/* Press-to-screen latency, measured from outside any program: a synthetic press is sent with
 * XTest and the screen's pixels are read back from the X server (XGetImage on the root window)
 * until every probe pixel of the pressed area has changed.
 *
 *   press_latency time --clip X,Y,W,H [--at X,Y] [--presses N] [--settle MS] [--timeout MS]
 *       Finds the area to press on the screen inside the clip rectangle (the one under --at, or
 *       the largest area of one colour), presses near its middle, alternating the left and the
 *       right button, and prints one line per press: "press I button B ms T" (or "timeout").
 *       --watch X,Y: the probe is that one pixel, the press at --at (a toolbar's preview showing the
 *       colour of the palette cell pressed); --other X,Y: every second press there, all with the
 *       left button (two cells in turn, so that each press changes the preview).
 *       --damage WINDOW: also counts, per press, the damage the X server reports on that window (the
 *       program's own drawing, one event per rectangle drawn) and on the root window (what reaches
 *       the screen: under a compositing manager only its repaints do), until the probe sees the
 *       change; prints them on a second line, "damage I window N first..last screen M ..."
 *   press_latency key --show X,Y,dark|light|grey [--paper X,Y] [--gone X,Y] [--key KEYSYM] [--timeout MS]
 *       Presses and lets go of a key (Return by default) with XTest and prints "key ms show T1
 *       prepared T2 gone T3": T1 when the pixel --show turns dark (r + g + b < 270) or light
 *       (r + g + b > 450) or grey (light but below 740: paper as a photo has it, not a window's
 *       white background), the new page on the screen; T2 when, after that, the pixel --paper reads
 *       pure white (a page prepared for colouring in the background: its paper was grey as it came;
 *       "at-once" when it was white already at T1, "none" when it did not turn within the timeout);
 *       T3 when the pixel --gone first changed (a pixel of the dialog the key closes). --shot FILE:
 *       the screen as it was at T1, written to FILE as PPM (delays what follows by its read).
 *   press_latency find --clip X,Y,W,H --colour RRGGBB
 *       Prints "X Y", the middle of the first 5 x 5 block of that exact colour inside the clip.
 *   press_latency pixel X Y
 *       Prints the colour of one screen pixel as RRGGBB.
 *   press_latency hold FILE TEXT
 *       Holds the keyboard (grabbed again every 50 ms) until FILE contains TEXT, at most 60 s: GNOME's
 *       shell then leaves its start-up overview at once, as the desktop tests have it.
 *   press_latency free
 *       Exit status 0 when both the keyboard and the pointer can be grabbed (no overview holds them).
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { MAX_PROBES = 9 };

typedef struct {
  int x, y, w, h;
} Rect;

static Display* dpy;
static Window root;

/* Damage seen during one press: times in ms from the press, as the events arrive. Events on the
 * root closer than 3 ms of server time to the one before are one screen update (a compositor's
 * repaint may take several rectangles). */
static int damage_event = -1;
typedef struct {
  int window_events, screen_events, screen_updates;
  double window_first, window_last, screen_first, screen_last;
  unsigned long last_server_time;
} Tally;

static double now_ms(void);

static void drain(Tally* t, double t0) {
  if (damage_event < 0) return;
  while (XPending(dpy)) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type != damage_event + XDamageNotify) continue;
    const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&e;
    double at = now_ms() - t0;
    if (d->drawable == root) {
      if (t->screen_events == 0 || d->timestamp - t->last_server_time > 3) {
        ++t->screen_updates;
        if (t->screen_events == 0) t->screen_first = at;
      }
      ++t->screen_events;
      t->screen_last = at;
      t->last_server_time = d->timestamp;
    } else {
      if (t->window_events == 0) t->window_first = at;
      ++t->window_events;
      t->window_last = at;
    }
  }
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static void sleep_ms(int ms) {
  struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

static uint32_t read_pixel(int x, int y) {
  XImage* im = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!im) return 0xFFFFFFFFu; /* off the screen: never equal to a real colour */
  uint32_t p = (uint32_t)XGetPixel(im, 0, 0) & 0xFFFFFFu;
  XDestroyImage(im);
  return p;
}

/* The clip rectangle cut to the screen. */
static Rect on_screen(Rect r) {
  int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
  int x0 = r.x < 0 ? 0 : r.x, y0 = r.y < 0 ? 0 : r.y;
  int x1 = r.x + r.w > sw ? sw : r.x + r.w, y1 = r.y + r.h > sh ? sh : r.y + r.h;
  Rect c = {x0, y0, x1 - x0, y1 - y0};
  if (c.w < 0) c.w = 0;
  if (c.h < 0) c.h = 0;
  return c;
}

/* The clip's pixels, 24-bit colours, row by row. */
static uint32_t* grab(Rect c) {
  XImage* im = XGetImage(dpy, root, c.x, c.y, (unsigned)c.w, (unsigned)c.h, AllPlanes, ZPixmap);
  if (!im) return NULL;
  uint32_t* px = malloc(sizeof(uint32_t) * (size_t)c.w * (size_t)c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) px[(size_t)y * c.w + x] = (uint32_t)XGetPixel(im, x, y) & 0xFFFFFFu;
  XDestroyImage(im);
  return px;
}

/* Labels the 4-connected area of one colour around (sx, sy); returns its size, marks it in `in`. */
static long flood(const uint32_t* px, Rect c, int sx, int sy, unsigned char* in, int* stack) {
  uint32_t colour = px[(size_t)sy * c.w + sx];
  long n = 0, top = 0;
  stack[top++] = sy * c.w + sx;
  in[sy * c.w + sx] = 1;
  while (top > 0) {
    int i = stack[--top], x = i % c.w, y = i / c.w;
    ++n;
    int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (int k = 0; k < 4; ++k) {
      int nx = nb[k][0], ny = nb[k][1];
      if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
      int j = ny * c.w + nx;
      if (!in[j] && px[j] == colour) {
        in[j] = 1;
        stack[top++] = j;
      }
    }
  }
  return n;
}

static int parse_rect(const char* s, Rect* r) { return sscanf(s, "%d,%d,%d,%d", &r->x, &r->y, &r->w, &r->h) == 4; }

static int cmd_time(Rect clip, int have_at, int ax, int ay, int presses, int settle, int timeout, int have_watch,
                    int wx, int wy, int have_other, int otx, int oty, Window damage_window) {
  Rect c = on_screen(clip);
  int probe[MAX_PROBES][2];
  int np = 0;
  if (have_watch) {
    probe[0][0] = wx;
    probe[0][1] = wy;
    np = 1;
    goto timed;
  }
  if (c.w <= 0 || c.h <= 0) {
    fprintf(stderr, "press_latency: the clip rectangle is off the screen\n");
    return 2;
  }
  uint32_t* px = grab(c);
  size_t n = (size_t)c.w * (size_t)c.h;
  unsigned char* in = calloc(n, 1);
  unsigned char* best = calloc(n, 1);
  int* stack = malloc(sizeof(int) * n);
  long best_n = 0;
  if (have_at) {
    if (ax < c.x || ay < c.y || ax >= c.x + c.w || ay >= c.y + c.h) {
      fprintf(stderr, "press_latency: --at lies outside the visible clip\n");
      return 2;
    }
    best_n = flood(px, c, ax - c.x, ay - c.y, best, stack);
  } else {
    /* The largest area of one colour that is not an outline (dark pixels are never pressed):
     * each area is labelled once, then the largest one is marked again. */
    long best_i = -1;
    for (size_t i = 0; i < n; ++i) {
      uint32_t p = px[i];
      if (in[i] || ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 96) continue;
      long k = flood(px, c, (int)(i % c.w), (int)(i / c.w), in, stack);
      if (k > best_n) {
        best_n = k;
        best_i = (long)i;
      }
    }
    if (best_i < 0) {
      fprintf(stderr, "press_latency: no area to press\n");
      return 2;
    }
    flood(px, c, (int)(best_i % c.w), (int)(best_i / c.w), best, stack);
  }
  /* Probes lie well inside the area: the largest margin (up to 4 pixels) that leaves any pixel. */
  unsigned char* inner = malloc(n);
  memcpy(inner, best, n);
  for (int m = 0; m < 4; ++m) {
    unsigned char* next = calloc(n, 1);
    long left = 0;
    for (int y = 1; y + 1 < c.h; ++y)
      for (int x = 1; x + 1 < c.w; ++x) {
        size_t i = (size_t)y * c.w + x;
        int all = 1;
        for (int dy = -1; dy <= 1 && all; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (!inner[i + (long)dy * c.w + dx]) {
              all = 0;
              break;
            }
        next[i] = (unsigned char)all;
        left += all;
      }
    if (left == 0) {
      free(next);
      break;
    }
    free(inner);
    inner = next;
  }
  /* The press: the inner pixel nearest the area's centre of mass (or nearest --at). */
  double cx = 0, cy = 0;
  if (have_at) {
    cx = ax - c.x;
    cy = ay - c.y;
  } else {
    for (size_t i = 0; i < n; ++i)
      if (best[i]) {
        cx += (double)(i % c.w);
        cy += (double)(i / c.w);
      }
    cx /= (double)best_n;
    cy /= (double)best_n;
  }
  {
    double bd = 1e300;
    int bx = -1, by = -1;
    for (size_t i = 0; i < n; ++i)
      if (inner[i]) {
        double dx = (double)(i % c.w) - cx, dy = (double)(i / c.w) - cy, d = dx * dx + dy * dy;
        if (d < bd) {
          bd = d;
          bx = (int)(i % c.w);
          by = (int)(i / c.w);
        }
      }
    if (bx < 0) {
      fprintf(stderr, "press_latency: no area to press\n");
      return 2;
    }
    probe[np][0] = bx;
    probe[np][1] = by;
    ++np;
  }
  /* Far apart: the inner pixels furthest out in eight directions. */
  static const int dir[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int d = 0; d < 8; ++d) {
    long bv = 0;
    int bx = -1, by = -1;
    for (size_t i = 0; i < n; ++i)
      if (inner[i]) {
        int x = (int)(i % c.w), y = (int)(i / c.w);
        long v = (long)dir[d][0] * x + (long)dir[d][1] * y;
        if (bx < 0 || v > bv) {
          bv = v;
          bx = x;
          by = y;
        }
      }
    int dup = 0;
    for (int k = 0; k < np; ++k) dup |= probe[k][0] == bx && probe[k][1] == by;
    if (!dup && bx >= 0) {
      probe[np][0] = bx;
      probe[np][1] = by;
      ++np;
    }
  }
  for (int k = 0; k < np; ++k) {
    probe[k][0] += c.x;
    probe[k][1] += c.y;
  }
  fprintf(stderr, "area %ld screen pixels, press at %d,%d, %d probes:", best_n, probe[0][0], probe[0][1], np);
  for (int k = 0; k < np; ++k) fprintf(stderr, " %d,%d", probe[k][0], probe[k][1]);
  fprintf(stderr, "\n");
  free(px);
  free(in);
  free(best);
  free(stack);
  free(inner);
  ax = probe[0][0];
  ay = probe[0][1];

timed:;
  Damage on_window = 0, on_root = 0;
  int damage_error;
  if (damage_window && XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    on_window = XDamageCreate(dpy, damage_window, XDamageReportRawRectangles);
    on_root = XDamageCreate(dpy, root, XDamageReportRawRectangles);
  } else
    damage_event = -1;
  int failed = 0;
  for (int i = 0; i < presses; ++i) {
    unsigned button = (i % 2 == 0 || have_other) ? 1 : 3;
    int px = (have_other && i % 2) ? otx : ax, py = (have_other && i % 2) ? oty : ay;
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), px, py, 0);
    XSync(dpy, False);
    sleep_ms(50);
    uint32_t before[MAX_PROBES];
    for (int k = 0; k < np; ++k) before[k] = read_pixel(probe[k][0], probe[k][1]);
    Tally tally = {0};
    drain(&tally, 0);
    memset(&tally, 0, sizeof tally);
    double t0 = now_ms();
    XTestFakeButtonEvent(dpy, button, True, 0);
    XFlush(dpy);
    int changed = 0, released = 0;
    double t1 = t0;
    while (!changed) {
      changed = 1;
      for (int k = 0; k < np && changed; ++k) changed = read_pixel(probe[k][0], probe[k][1]) != before[k];
      t1 = now_ms();
      drain(&tally, t0);
      /* A hand lets go after about a tenth of a second: a program that acts on the release
       * gets it then, and the time still counts from the press. */
      if (!changed && !released && t1 - t0 > 100) {
        XTestFakeButtonEvent(dpy, button, False, 0);
        XFlush(dpy);
        released = 1;
      }
      if (!changed && t1 - t0 > timeout) break;
    }
    if (!released) XTestFakeButtonEvent(dpy, button, False, 0);
    XSync(dpy, False);
    if (changed) {
      printf("press %d button %u ms %.3f\n", i + 1, button, t1 - t0);
      if (damage_event >= 0)
        printf("damage %d window %d %.1f..%.1f screen %d updates %d %.1f..%.1f\n", i + 1, tally.window_events,
               tally.window_first, tally.window_last, tally.screen_events, tally.screen_updates, tally.screen_first,
               tally.screen_last);
    } else {
      printf("press %d button %u timeout\n", i + 1, button);
      failed = 1;
    }
    fflush(stdout);
    sleep_ms(settle);
  }
  if (on_window) XDamageDestroy(dpy, on_window);
  if (on_root) XDamageDestroy(dpy, on_root);
  return failed ? 1 : 0;
}

static int is_dark(uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 270; }
static int is_light(uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 450; }

static void write_ppm(const char* path) {
  Rect c = {0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))};
  uint32_t* px = grab(c);
  FILE* f = px ? fopen(path, "wb") : NULL;
  if (f) {
    fprintf(f, "P6\n%d %d\n255\n", c.w, c.h);
    for (size_t i = 0; i < (size_t)c.w * (size_t)c.h; ++i) {
      unsigned char rgb[3] = {(unsigned char)(px[i] >> 16), (unsigned char)(px[i] >> 8), (unsigned char)px[i]};
      fwrite(rgb, 1, 3, f);
    }
    fclose(f);
  }
  free(px);
}

static int is_grey(uint32_t p) { return is_light(p) && ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 740; }

static int cmd_key(const char* keysym, int sx, int sy, int want, int have_paper, int px, int py, int have_gone,
                   int gx, int gy, int timeout, const char* shot) {
  KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(keysym));
  if (!code) {
    fprintf(stderr, "press_latency: no key %s\n", keysym);
    return 2;
  }
  uint32_t gone_before = have_gone ? read_pixel(gx, gy) : 0;
  double t0 = now_ms();
  XTestFakeKeyEvent(dpy, code, True, 0);
  XTestFakeKeyEvent(dpy, code, False, 0);
  XFlush(dpy);
  double shown = -1, prepared = -1, gone = -1, t = t0;
  int at_once = 0;
  while (t - t0 < timeout) {
    /* The page's pixel first: once it is new, the paper's pixel read after it is of the same put. */
    uint32_t s = read_pixel(sx, sy);
    uint32_t p = have_paper ? read_pixel(px, py) : 0;
    t = now_ms();
    if (have_gone && gone < 0 && read_pixel(gx, gy) != gone_before) gone = t - t0;
    if (shown < 0 && (want == 0 ? is_dark(s) : want == 1 ? is_light(s) : is_grey(s))) {
      shown = t - t0;
      if (have_paper && p == 0xFFFFFFu) {
        at_once = 1;
        prepared = shown;
      }
      if (shot) write_ppm(shot);
    } else if (shown >= 0 && have_paper && prepared < 0 && p == 0xFFFFFFu)
      prepared = t - t0;
    if (shown >= 0 && (!have_paper || prepared >= 0) && (!have_gone || gone >= 0)) break;
  }
  if (shown < 0) {
    printf("key timeout\n");
    return 1;
  }
  printf("key ms show %.1f prepared ", shown);
  if (!have_paper || prepared < 0)
    printf("none");
  else if (at_once)
    printf("at-once");
  else
    printf("%.1f", prepared);
  if (gone >= 0)
    printf(" gone %.1f\n", gone);
  else
    printf(" gone none\n");
  return 0;
}

static int file_has(const char* path, const char* text) {
  FILE* f = fopen(path, "r");
  if (!f) return 0;
  static char buf[1 << 20];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  for (size_t i = 0; i < n; ++i)
    if (buf[i] == 0) buf[i] = ' ';
  return strstr(buf, text) != NULL;
}

static int cmd_hold(const char* path, const char* text) {
  for (int i = 0; i < 1200; ++i) {
    XGrabKeyboard(dpy, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(dpy, False);
    if (file_has(path, text)) {
      XUngrabKeyboard(dpy, CurrentTime);
      XSync(dpy, False);
      return 0;
    }
    sleep_ms(50);
  }
  XUngrabKeyboard(dpy, CurrentTime);
  return 1;
}

static int cmd_free(void) {
  int keyboard = XGrabKeyboard(dpy, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  if (keyboard) XUngrabKeyboard(dpy, CurrentTime);
  int pointer = XGrabPointer(dpy, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                             CurrentTime) == GrabSuccess;
  if (pointer) XUngrabPointer(dpy, CurrentTime);
  XSync(dpy, False);
  return keyboard && pointer ? 0 : 1;
}

static int cmd_find(Rect clip, uint32_t colour) {
  Rect c = on_screen(clip);
  if (c.w < 5 || c.h < 5) return 1;
  uint32_t* px = grab(c);
  /* Leftmost first: a palette's cell before any picture of that colour beside it. */
  for (int x = 2; x + 2 < c.w; ++x)
    for (int y = 2; y + 2 < c.h; ++y) {
      int all = 1;
      for (int dy = -2; dy <= 2 && all; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (px[(size_t)(y + dy) * c.w + x + dx] != colour) {
            all = 0;
            break;
          }
      if (all) {
        printf("%d %d\n", x + c.x, y + c.y);
        free(px);
        return 0;
      }
    }
  free(px);
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: press_latency time|key|find|pixel|hold|free ...\n");
    return 2;
  }
  dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "press_latency: cannot open the display\n");
    return 2;
  }
  root = DefaultRootWindow(dpy);
  int ev, er, maj, min;
  if (!XTestQueryExtension(dpy, &ev, &er, &maj, &min)) {
    fprintf(stderr, "press_latency: the X server has no XTest\n");
    return 2;
  }
  Rect clip = {0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))};
  int have_at = 0, ax = 0, ay = 0, presses = 11, settle = 300, timeout = 10000;
  int have_watch = 0, wx = 0, wy = 0, have_other = 0, otx = 0, oty = 0;
  Window damage_window = 0;
  uint32_t colour = 0;
  const char* keysym = "Return";
  const char* shot = NULL;
  int sx = -1, sy = -1, shade_kind = 0, have_paper = 0, ppx = 0, ppy = 0, have_gone = 0, gx = 0, gy = 0;
  char shade[16] = "";
  for (int i = 2; i < argc; ++i) {
    if (!strcmp(argv[i], "--clip") && i + 1 < argc) {
      if (!parse_rect(argv[++i], &clip)) return 2;
    } else if (!strcmp(argv[i], "--at") && i + 1 < argc) {
      have_at = sscanf(argv[++i], "%d,%d", &ax, &ay) == 2;
    } else if (!strcmp(argv[i], "--watch") && i + 1 < argc) {
      have_watch = sscanf(argv[++i], "%d,%d", &wx, &wy) == 2;
    } else if (!strcmp(argv[i], "--other") && i + 1 < argc) {
      have_other = sscanf(argv[++i], "%d,%d", &otx, &oty) == 2;
    } else if (!strcmp(argv[i], "--damage") && i + 1 < argc) {
      damage_window = (Window)strtoul(argv[++i], NULL, 0);
    } else if (!strcmp(argv[i], "--presses") && i + 1 < argc) {
      presses = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--settle") && i + 1 < argc) {
      settle = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--timeout") && i + 1 < argc) {
      timeout = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--show") && i + 1 < argc) {
      if (sscanf(argv[++i], "%d,%d,%15s", &sx, &sy, shade) != 3) return 2;
      shade_kind = !strcmp(shade, "dark") ? 0 : !strcmp(shade, "light") ? 1 : 2;
    } else if (!strcmp(argv[i], "--paper") && i + 1 < argc) {
      have_paper = sscanf(argv[++i], "%d,%d", &ppx, &ppy) == 2;
    } else if (!strcmp(argv[i], "--gone") && i + 1 < argc) {
      have_gone = sscanf(argv[++i], "%d,%d", &gx, &gy) == 2;
    } else if (!strcmp(argv[i], "--shot") && i + 1 < argc) {
      shot = argv[++i];
    } else if (!strcmp(argv[i], "--key") && i + 1 < argc) {
      keysym = argv[++i];
    } else if (!strcmp(argv[i], "--colour") && i + 1 < argc) {
      colour = (uint32_t)strtoul(argv[++i], NULL, 16);
    }
  }
  int rc = 2;
  if (!strcmp(argv[1], "time"))
    rc = cmd_time(clip, have_at, ax, ay, presses, settle, timeout, have_watch && have_at, wx, wy, have_other, otx, oty,
                  damage_window);
  else if (!strcmp(argv[1], "key") && sx >= 0)
    rc = cmd_key(keysym, sx, sy, shade_kind, have_paper, ppx, ppy, have_gone, gx, gy, timeout, shot);
  else if (!strcmp(argv[1], "find"))
    rc = cmd_find(clip, colour);
  else if (!strcmp(argv[1], "hold") && argc >= 4)
    rc = cmd_hold(argv[2], argv[3]);
  else if (!strcmp(argv[1], "free"))
    rc = cmd_free();
  else if (!strcmp(argv[1], "pixel") && argc >= 4) {
    printf("%06X\n", read_pixel(atoi(argv[2]), atoi(argv[3])));
    rc = 0;
  }
  XCloseDisplay(dpy);
  return rc;
}
