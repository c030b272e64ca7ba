// SPDX-License-Identifier: MIT
// destroy-window WINDOW_ID: destroys an X window as another client can (a
// window manager or a tool gone wrong), leaving its owner's connection open.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: destroy-window WINDOW_ID\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "destroy-window: cannot connect to the X server\n");
        return 1;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, xcb_destroy_window_checked(connection, window)), &std::free);
    xcb_disconnect(connection);
    if (error) {
        std::fprintf(stderr, "destroy-window: X error %d\n", error->error_code);
        return 1;
    }
    return 0;
}
