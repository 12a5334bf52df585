/* Press-to-screen latency, measured from outside any program: a synthetic press is sent with
 * XTest and the screen's pixels are read back from the X server (XGetImage on the root window)
 * until every probe pixel of the pressed area has changed.
 *
 *   press_latency time --clip X,Y,W,H [--at X,Y] [--presses N] [--settle MS] [--timeout MS]
 *       Finds the area to press on the screen inside the clip rectangle (the one under --at, or
 *       the largest area of one colour), presses near its middle, alternating the left and the
 *       right button, and prints one line per press: "press I button B ms T" (or "timeout").
 *   press_latency find --clip X,Y,W,H --colour RRGGBB
 *       Prints "X Y", the middle of the first 5 x 5 block of that exact colour inside the clip.
 *   press_latency pixel X Y
 *       Prints the colour of one screen pixel as RRGGBB.
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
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

static int cmd_time(Rect clip, int have_at, int ax, int ay, int presses, int settle, int timeout) {
  Rect c = on_screen(clip);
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
  int probe[MAX_PROBES][2];
  int np = 0;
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

  int failed = 0;
  for (int i = 0; i < presses; ++i) {
    unsigned button = (i % 2 == 0) ? 1 : 3;
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), probe[0][0], probe[0][1], 0);
    XSync(dpy, False);
    sleep_ms(50);
    uint32_t before[MAX_PROBES];
    for (int k = 0; k < np; ++k) before[k] = read_pixel(probe[k][0], probe[k][1]);
    double t0 = now_ms();
    XTestFakeButtonEvent(dpy, button, True, 0);
    XFlush(dpy);
    int changed = 0, released = 0;
    double t1 = t0;
    while (!changed) {
      changed = 1;
      for (int k = 0; k < np && changed; ++k) changed = read_pixel(probe[k][0], probe[k][1]) != before[k];
      t1 = now_ms();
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
    if (changed)
      printf("press %d button %u ms %.3f\n", i + 1, button, t1 - t0);
    else {
      printf("press %d button %u timeout\n", i + 1, button);
      failed = 1;
    }
    fflush(stdout);
    sleep_ms(settle);
  }
  return failed ? 1 : 0;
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
    fprintf(stderr, "usage: press_latency time|find|pixel ...\n");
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
  uint32_t colour = 0;
  for (int i = 2; i < argc; ++i) {
    if (!strcmp(argv[i], "--clip") && i + 1 < argc) {
      if (!parse_rect(argv[++i], &clip)) return 2;
    } else if (!strcmp(argv[i], "--at") && i + 1 < argc) {
      have_at = sscanf(argv[++i], "%d,%d", &ax, &ay) == 2;
    } else if (!strcmp(argv[i], "--presses") && i + 1 < argc) {
      presses = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--settle") && i + 1 < argc) {
      settle = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--timeout") && i + 1 < argc) {
      timeout = atoi(argv[++i]);
    } else if (!strcmp(argv[i], "--colour") && i + 1 < argc) {
      colour = (uint32_t)strtoul(argv[++i], NULL, 16);
    }
  }
  int rc = 2;
  if (!strcmp(argv[1], "time"))
    rc = cmd_time(clip, have_at, ax, ay, presses, settle, timeout);
  else if (!strcmp(argv[1], "find"))
    rc = cmd_find(clip, colour);
  else if (!strcmp(argv[1], "pixel") && argc >= 4) {
    printf("%06X\n", read_pixel(atoi(argv[2]), atoi(argv[3])));
    rc = 0;
  }
  XCloseDisplay(dpy);
  return rc;
}
