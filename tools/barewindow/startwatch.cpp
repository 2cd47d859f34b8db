// Starts a program and prints the milliseconds from its launch to the mapping of its first
// top-level window on the X display, then ends it. Exit status 1 when it ends first.
//   startwatch program [arguments...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Milliseconds from start to the first top-level window mapped, or -1 when the child ends first.
double waitForMap(xcb_connection_t *x, pid_t child, std::chrono::steady_clock::time_point start)
{
    pollfd watched{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                                 - start).count();
        }
        if (xcb_connection_has_error(x) || waitpid(child, nullptr, WNOHANG) == child)
            return -1;
        poll(&watched, 1, 20);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startwatch program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK,
                                                                    &mask);
    if (xcb_generic_error_t *error = xcb_request_check(x, cookie)) {
        std::free(error);
        std::fprintf(stderr, "startwatch: cannot watch the root window\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const double ms = waitForMap(x, child, start);
    if (ms < 0)
        std::fprintf(stderr, "startwatch: %s ended before showing a window\n", argv[1]);
    else
        std::printf("%.1f\n", ms);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    return ms < 0 ? 1 : 0;
}
