// SPDX-License-Identifier: MIT
// Runs an event handler, showing an exception that escapes it in a box.
#pragma once

#include <exception>
#include <string>

#include <QString>

#include "kit/show_message.h"

// Runs one event handler. An exception that escapes it skips the rest of the
// handler and is shown in a message box; then the program goes on. The box
// comes up after the exception is released, so the nested message loop does
// not run inside the catch.
template <typename Handler>
void RunShowingException(Handler&& handler)
{
    std::string text;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        text = e.what();
    }
    ShowMessage(QString::fromStdString(text));
}
