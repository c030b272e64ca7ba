// SPDX-License-Identifier: MIT
// The window tests' main, under the game's own application object.
#pragma once

#include <QTest>

#include "kit/application.h"

// The tests run under the game's own application object, so that an
// exception escaping a handler is shown the way the game shows it.
#define KELVARA_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv)             \
    {                                           \
        Application application(argc, argv);    \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
