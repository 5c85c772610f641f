/* Starts a program under the running X server and measures it from outside:
 * the time from exec to the first frame its top-level window draws, its peak
 * resident memory up to that frame, and optionally what it does while left
 * idle afterwards: the CPU time it spends, its peak resident memory by the end
 * of the idle period, and when it gives its window an icon.
 *
 * The first frame is the first XDamage report on the first child of the root
 * window that gets mapped. Damage is requested as soon as the window is
 * created, so a frame drawn right after mapping cannot slip past; nothing is
 * drawn into an unmapped window, and Qt gives its windows no background for
 * the server to paint, so the first report is the program's own drawing.
 *
 * Usage: startup_probe [--idle SECONDS] PROGRAM [ARGUMENTS...]
 * Prints one line:
 *   first_frame_ms=... hwm_kib=... maxrss_kib=... [idle_cpu_ms=... idle_hwm_kib=... icon_ms=...]
 *   hwm_kib      VmHWM from /proc at the first frame: the peak RSS up to it
 *   maxrss_kib   ru_maxrss from wait4 after the window was closed
 *   idle_cpu_ms  utime + stime (all threads) used during the idle period
 *   idle_hwm_kib VmHWM at the end of the idle period: the peak RSS up to then
 *   icon_ms      exec to the last change of the window's _NET_WM_ICON, or -1
 *                if it never got one; a change before the first frame counts */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* Room for the windows of every program that a batch of concurrent probes starts. */
enum { kTimeoutMs = 30000, kMaxWindows = 256 };

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void Fail(const char* what) {
    fprintf(stderr, "startup_probe: %s\n", what);
    exit(2);
}

/* A window the program destroys before we get to it is not an error. */
static int IgnoreXErrors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

/* Blocks until the next X event or the deadline; 0 on timeout. */
static int NextEvent(Display* display, XEvent* event, double deadline) {
    while (!XPending(display)) {
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        int left = (int)(deadline - NowMs());
        if (left <= 0) return 0;
        if (poll(&fd, 1, left) < 0 && errno != EINTR) Fail("poll failed");
    }
    XNextEvent(display, event);
    return 1;
}

static long ProcStatusKib(pid_t pid, const char* field) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file) return -1;
    long value = -1;
    size_t length = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

/* utime + stime of all threads, in clock ticks (fields 14 and 15). */
static long long ProcCpuTicks(pid_t pid) {
    char path[64], text[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file) return -1;
    size_t n = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[n] = '\0';
    char* field = strrchr(text, ')'); /* the command name may hold spaces */
    if (!field) return -1;
    unsigned long long utime = 0, stime = 0;
    if (sscanf(field + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
               &stime) != 2)
        return -1;
    return (long long)(utime + stime);
}

static void CloseWindow(Display* display, Window window) {
    XEvent message;
    memset(&message, 0, sizeof message);
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

/* Waits for the program to end after the close request; a program that
 * ignores it for five seconds gets SIGTERM. SIGCHLD is blocked in the caller. */
static long ReapMaxRss(pid_t pid) {
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    struct timespec grace = {5, 0};
    if (sigtimedwait(&child, NULL, &grace) < 0) kill(pid, SIGTERM);
    struct rusage usage;
    int status;
    if (wait4(pid, &status, 0, &usage) < 0) return -1;
    return usage.ru_maxrss;
}

/* The pid a client stored on its window, or 0 if it stored none. */
static pid_t WindowPid(Display* display, Window window) {
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = NULL;
    pid_t pid = 0;
    Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 32 && items == 1)
        pid = (pid_t) * (unsigned long*)data;
    if (data) XFree(data);
    return pid;
}

static pid_t Launch(char** argv) {
    pid_t pid = fork();
    if (pid < 0) Fail("fork failed");
    if (pid == 0) {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, NULL);
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    return pid;
}

/* Follows new children of the root until one of them, once mapped, reports
 * damage; returns that window, or None on timeout. Windows that name another
 * process as their owner are passed over. */
static double iconChangedMs = -1; /* set by NoteIconChange, from the start */
static double startMs;

/* Records when the window's icon property was last written. Qt deletes the
 * property when it creates a window without an icon; that is no icon. */
static void NoteIconChange(Display* display, const XEvent* event, Window window) {
    if (event->type != PropertyNotify || event->xproperty.window != window) return;
    if (event->xproperty.state != PropertyNewValue) return;
    if (event->xproperty.atom != XInternAtom(display, "_NET_WM_ICON", False)) return;
    iconChangedMs = NowMs() - startMs;
}

static Window WaitForFirstFrame(Display* display, pid_t pid, int damageEvent, double deadline) {
    Window created[kMaxWindows];
    int count = 0;
    Window mapped = None;
    XEvent event;
    while (NextEvent(display, &event, deadline)) {
        if (event.type == CreateNotify && count < kMaxWindows) {
            created[count++] = event.xcreatewindow.window;
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            /* An icon set before the first frame must not slip past either. */
            XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
        } else if (event.type == MapNotify && mapped == None) {
            for (int i = 0; i < count; ++i) {
                if (created[i] != event.xmap.window) continue;
                pid_t owner = WindowPid(display, created[i]);
                if (owner == 0 || owner == pid) mapped = created[i];
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
            if (damage->drawable == mapped) return mapped;
        } else if (event.type == PropertyNotify &&
                   WindowPid(display, event.xproperty.window) == pid) {
            NoteIconChange(display, &event, event.xproperty.window);
        }
    }
    return None;
}

/* Lets the program idle until the deadline, noting icon changes meanwhile. */
static void Idle(Display* display, Window window, double deadline) {
    XEvent event;
    while (NextEvent(display, &event, deadline)) NoteIconChange(display, &event, window);
}

int main(int argc, char** argv) {
    int first = 1;
    double idleSeconds = 0;
    if (argc > 2 && strcmp(argv[1], "--idle") == 0) {
        idleSeconds = atof(argv[2]);
        first = 3;
    }
    if (first >= argc) Fail("usage: startup_probe [--idle SECONDS] PROGRAM [ARGUMENTS...]");

    Display* display = XOpenDisplay(NULL);
    if (!display) Fail("cannot open the display");
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) Fail("no DAMAGE extension");
    XSetErrorHandler(IgnoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, NULL);

    startMs = NowMs();
    pid_t pid = Launch(argv + first);
    Window window = WaitForFirstFrame(display, pid, damageEvent, startMs + kTimeoutMs);
    double firstFrame = NowMs() - startMs;
    if (window == None) {
        kill(pid, SIGKILL);
        Fail("no frame drawn before the timeout");
    }
    long hwm = ProcStatusKib(pid, "VmHWM");

    long long idleTicks = -1;
    long idleHwm = -1;
    if (idleSeconds > 0) {
        long long before = ProcCpuTicks(pid);
        Idle(display, window, NowMs() + idleSeconds * 1e3);
        idleTicks = ProcCpuTicks(pid) - before;
        idleHwm = ProcStatusKib(pid, "VmHWM");
    }

    CloseWindow(display, window);
    long maxRss = ReapMaxRss(pid);
    printf("first_frame_ms=%.2f hwm_kib=%ld maxrss_kib=%ld", firstFrame, hwm, maxRss);
    if (idleTicks >= 0)
        printf(" idle_cpu_ms=%.0f idle_hwm_kib=%ld icon_ms=%.2f",
               idleTicks * 1000.0 / sysconf(_SC_CLK_TCK), idleHwm, iconChangedMs);
    printf("\n");
    XCloseDisplay(display);
    return 0;
}
