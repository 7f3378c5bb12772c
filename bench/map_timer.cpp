// Starts a program and watches it from outside, as a person at the screen would: how long until
// its window is mapped and first exposed, and, if asked, clicks into that window, waits for the
// next window, and then reads the program's peak memory and the CPU time it uses while left
// alone. Needs a real X server (an Xvfb is enough) and the XTEST extension for the clicks.
//
//   map_timer --title "Hexaroll 1.31" [--dir DIR] [--click X,Y]... [--next-title TITLE]
//             [--settle MS] [--idle SECONDS] [--timeout MS] -- PROGRAM [ARGUMENT]...
//
// Click positions are relative to the first window's top-left corner. The figures come out as
// "name value" lines on stdout: map_ms, expose_ms, next_map_ms, next_expose_ms, vmhwm_kb,
// vmrss_kb, rss_anon_kb, rss_file_kb, pss_kb, idle_cpu_ms, idle_cpu_ticks_ms, idle_switches.
// Nothing passes or fails on a time; the exit status is non-zero only when the program or the
// windows did not show up.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    std::string title;
    std::string nextTitle;
    std::string dir;
    std::vector<std::pair<int, int>> clicks;
    int settleMs = 1000;
    double idleSeconds = 0;
    int timeoutMs = 20000;
    std::vector<char *> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: map_timer --title TITLE [--dir DIR] [--click X,Y]... "
                         "[--next-title TITLE] [--settle MS] [--idle SECONDS] [--timeout MS] "
                         "-- PROGRAM [ARGUMENT]...\n");
    std::exit(2);
}

Options parseOptions(int argc, char **argv)
{
    Options o;
    int i = 1;
    const auto value = [&]() -> const char * {
        if (i + 1 >= argc) {
            usage();
        }
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        } else if (a == "--title") {
            o.title = value();
        } else if (a == "--next-title") {
            o.nextTitle = value();
        } else if (a == "--dir") {
            o.dir = value();
        } else if (a == "--click") {
            int x = 0, y = 0;
            if (std::sscanf(value(), "%d,%d", &x, &y) != 2) {
                usage();
            }
            o.clicks.emplace_back(x, y);
        } else if (a == "--settle") {
            o.settleMs = std::atoi(value());
        } else if (a == "--idle") {
            o.idleSeconds = std::atof(value());
        } else if (a == "--timeout") {
            o.timeoutMs = std::atoi(value());
        } else {
            usage();
        }
    }
    for (; i < argc; ++i) {
        o.command.push_back(argv[i]);
    }
    if (o.title.empty() || o.command.empty()) {
        usage();
    }
    o.command.push_back(nullptr);
    return o;
}

double msSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

class Watcher
{
public:
    explicit Watcher(Display *display) : m_display(display), m_root(DefaultRootWindow(display))
    {
        m_netWmName = XInternAtom(display, "_NET_WM_NAME", False);
        m_utf8 = XInternAtom(display, "UTF8_STRING", False);
        XSelectInput(display, m_root, SubstructureNotifyMask);
        XSync(display, False);
    }

    struct Seen
    {
        Window window = 0;
        Clock::time_point mapped;
        Clock::time_point exposed;
    };

    // Waits until a top-level window titled `title`, other than `except`, is mapped and has
    // had its first Expose. The times are those at which the events arrived.
    std::optional<Seen> waitForWindow(const std::string &title, Window except, pid_t child,
                                      Clock::time_point deadline)
    {
        for (;;) {
            for (const auto &[window, shown] : m_shown) {
                if (window != except && shown.exposed && titleOf(window) == title) {
                    return Seen{window, shown.mapped, *shown.exposed};
                }
            }
            if (!pump(child, deadline)) {
                return std::nullopt;
            }
            handleEvents();
        }
    }

    // Keeps handling the server's events until `until`; false if the program ended meanwhile.
    bool idle(pid_t child, Clock::time_point until)
    {
        while (Clock::now() < until) {
            if (!pump(child, until)) {
                return !m_childGone;
            }
            handleEvents();
        }
        return true;
    }

    void click(Window window, int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window childWindow = 0;
        XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &childWindow);
        const int screen = DefaultScreen(m_display);
        XTestFakeMotionEvent(m_display, screen, rootX, rootY, CurrentTime);
        XFlush(m_display);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XFlush(m_display);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

    bool childGone() const { return m_childGone; }

private:
    struct Shown
    {
        Clock::time_point mapped;
        std::optional<Clock::time_point> exposed;
    };

    void handleEvents()
    {
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            const Clock::time_point now = Clock::now();
            switch (e.type) {
            case CreateNotify:
                if (e.xcreatewindow.parent == m_root && !e.xcreatewindow.override_redirect) {
                    watchExposures(e.xcreatewindow.window);
                }
                break;
            case MapNotify:
                if (e.xmap.event == m_root && !e.xmap.override_redirect) {
                    Shown shown{now, std::nullopt};
                    // Its first Expose went out before we asked for it: exposed as it was
                    // mapped (with no window manager the server exposes a window at its map).
                    if (m_exposedUnseen.erase(e.xmap.window) > 0) {
                        shown.exposed = now;
                    }
                    m_shown[e.xmap.window] = shown;
                }
                break;
            case UnmapNotify:
                if (e.xunmap.event == m_root) {
                    m_shown.erase(e.xunmap.window);
                }
                break;
            case DestroyNotify:
                m_shown.erase(e.xdestroywindow.window);
                m_exposedUnseen.erase(e.xdestroywindow.window);
                break;
            case Expose: {
                const auto shown = m_shown.find(e.xexpose.window);
                if (shown != m_shown.end() && !shown->second.exposed) {
                    shown->second.exposed = now;
                }
                break;
            }
            default:
                break;
            }
        }
    }

    // Asks for a new top-level window's Expose events. The program often maps its window right
    // after making it, and the server may map (and expose) it before this request arrives; the
    // first Expose is then never seen, and the run waited until its time was up (about one
    // start in a hundred). A window already viewable once the request is in is marked, and
    // counts as exposed at its map.
    void watchExposures(Window window)
    {
        XSelectInput(m_display, window, ExposureMask);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, window, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            m_exposedUnseen.insert(window);
        }
    }

    // Waits for the next event from the server; false once the program has ended or the
    // time is up.
    bool pump(pid_t child, Clock::time_point deadline)
    {
        if (XPending(m_display) > 0) {
            return true;
        }
        for (;;) {
            int status = 0;
            if (!m_childGone && waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "map_timer: the program ended (status %d)\n", status);
                m_childGone = true;
            }
            if (m_childGone) {
                return false;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            // A short slice, so that a program that dies is noticed soon.
            const int slice = int(std::min<long long>(left.count(), 20));
            if (poll(&fd, 1, slice) > 0 || XPending(m_display) > 0) {
                return true;
            }
        }
    }

    std::string titleOf(Window w)
    {
        std::string title;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, w, m_netWmName, 0, 1024, False, m_utf8, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr) {
            if (type == m_utf8 && format == 8) {
                title.assign(reinterpret_cast<char *>(data), items);
            }
            XFree(data);
        }
        if (title.empty()) {
            char *name = nullptr;
            if (XFetchName(m_display, w, &name) && name != nullptr) {
                title = name;
                XFree(name);
            }
        }
        return title;
    }

    Display *m_display;
    Window m_root;
    Atom m_netWmName;
    Atom m_utf8;
    std::map<Window, Shown> m_shown;
    // Windows mapped before their Expose events were asked for, their MapNotify still to come.
    std::set<Window> m_exposedUnseen;
    bool m_childGone = false;
};

// A window that goes away while its title is read must not end the watcher.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A "Name:  123 kB" field of /proc/<pid>/status or smaps_rollup; -1 when there is none.
long procKb(pid_t pid, const char *file, const char *field)
{
    std::istringstream in(readFile("/proc/" + std::to_string(pid) + "/" + file));
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

struct CpuSample
{
    double scheduledMs = 0; // sum over the live threads, in nanosecond steps
    double ticksMs = 0;     // utime + stime of the whole process, in clock ticks
    long switches = 0;      // context switches of the live threads: roughly, their wakeups
};

CpuSample cpuOf(pid_t pid)
{
    CpuSample s;
    const std::string base = "/proc/" + std::to_string(pid);
    if (DIR *tasks = opendir((base + "/task").c_str())) {
        while (dirent *entry = readdir(tasks)) {
            if (entry->d_name[0] == '.') {
                continue;
            }
            const std::string task = base + "/task/" + entry->d_name;
            std::istringstream sched(readFile(task + "/schedstat"));
            unsigned long long ns = 0;
            if (sched >> ns) {
                s.scheduledMs += ns / 1e6;
            }
            std::istringstream status(readFile(task + "/status"));
            std::string line;
            while (std::getline(status, line)) {
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                    line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                    s.switches += std::atol(line.c_str() + line.find(':') + 1);
                }
            }
        }
        closedir(tasks);
    }
    const std::string stat = readFile(base + "/stat");
    const auto close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        // After the name: state is field 3; utime and stime are fields 14 and 15.
        for (int n = 3; n <= 15 && fields >> field; ++n) {
            if (n == 14) {
                utime = std::strtoull(field.c_str(), nullptr, 10);
            } else if (n == 15) {
                stime = std::strtoull(field.c_str(), nullptr, 10);
            }
        }
        s.ticksMs = double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
    return s;
}

void endChild(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        return;
    }
    kill(pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!options.clicks.empty() &&
        !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "map_timer: the X server has no XTEST extension\n");
        return 1;
    }
    Watcher watcher(display);

    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("map_timer: fork");
        return 1;
    }
    if (child == 0) {
        if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) {
            std::perror("map_timer: chdir");
            _exit(127);
        }
        execvp(options.command[0], options.command.data());
        std::perror("map_timer: exec");
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::milliseconds(options.timeoutMs);

    int result = 0;
    const auto first = watcher.waitForWindow(options.title, 0, child, deadline);
    if (!first) {
        std::fprintf(stderr, "map_timer: no window titled \"%s\"\n", options.title.c_str());
        result = 1;
    } else {
        std::printf("map_ms %.2f\nexpose_ms %.2f\n", msSince(start, first->mapped),
                    msSince(start, first->exposed));
        std::fflush(stdout);
    }

    if (result == 0 && !options.clicks.empty()) {
        // Let the first paint and the event queue settle, as a person would before clicking.
        watcher.idle(child, Clock::now() + std::chrono::milliseconds(300));
        Clock::time_point clicked;
        for (const auto &[x, y] : options.clicks) {
            watcher.click(first->window, x, y);
            clicked = Clock::now();
            watcher.idle(child, clicked + std::chrono::milliseconds(100));
        }
        if (!options.nextTitle.empty()) {
            const auto next =
                watcher.waitForWindow(options.nextTitle, first->window, child,
                                      clicked + std::chrono::milliseconds(options.timeoutMs));
            if (!next) {
                std::fprintf(stderr, "map_timer: no second window titled \"%s\"\n",
                             options.nextTitle.c_str());
                result = 1;
            } else {
                std::printf("next_map_ms %.2f\nnext_expose_ms %.2f\n",
                            msSince(clicked, next->mapped), msSince(clicked, next->exposed));
            }
        }
    }

    if (result == 0) {
        watcher.idle(child, Clock::now() + std::chrono::milliseconds(options.settleMs));
        // The peak, and what the resident pages are now: the program's own (anonymous) and
        // mapped from files, mostly shared libraries that other programs share; the
        // proportional share counts each shared page only in part.
        std::printf("vmhwm_kb %ld\nvmrss_kb %ld\nrss_anon_kb %ld\nrss_file_kb %ld\npss_kb %ld\n",
                    procKb(child, "status", "VmHWM"), procKb(child, "status", "VmRSS"),
                    procKb(child, "status", "RssAnon"), procKb(child, "status", "RssFile"),
                    procKb(child, "smaps_rollup", "Pss"));
        std::fflush(stdout);
    }

    if (result == 0 && options.idleSeconds > 0) {
        const CpuSample before = cpuOf(child);
        const bool alive = watcher.idle(
            child, Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(options.idleSeconds)));
        const CpuSample after = cpuOf(child);
        if (!alive) {
            result = 1;
        } else {
            std::printf("idle_cpu_ms %.3f\nidle_cpu_ticks_ms %.0f\nidle_switches %ld\n",
                        after.scheduledMs - before.scheduledMs, after.ticksMs - before.ticksMs,
                        after.switches - before.switches);
        }
    }

    if (!watcher.childGone()) {
        endChild(child);
    }
    XCloseDisplay(display);
    return result;
}
