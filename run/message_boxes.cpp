// SPDX-License-Identifier: MIT
// The message boxes, shown one at a time with the day timer held.
#include "run/message_boxes.h"

#include <utility>

namespace run {

void MessageBoxes::Add(std::string text, MessageKind kind)
{
    pending_.push_back({std::move(text), kind});
    timer_.Hold();
}

void MessageBoxes::ShowPending()
{
    if (showing_ || (pending_.empty() && !up_ && !timer_.Held()))
        return;
    ShowNext();
}

void MessageBoxes::ShowNext()
{
    // A modal box closes inside ShowMessage; the loop then shows the next
    // rather than nesting a box inside the one before.
    while (!up_ && !pending_.empty()) {
        up_ = true;
        showing_ = true;
        panel_.ShowMessage(pending_.front().text, pending_.front().kind);
        showing_ = false;
    }
    if (!up_ && pending_.empty())
        timer_.Release();
}

void MessageBoxes::Closed()
{
    if (!up_)
        return;
    up_ = false;
    pending_.pop_front();
    ShowPending();
}

}  // namespace run
