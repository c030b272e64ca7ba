// SPDX-License-Identifier: MIT
// The OK buttons' check mark.
#pragma once

#include <QIcon>

// The green check mark of the OK buttons, drawn at whatever size is asked.
QIcon CheckMarkIcon();
