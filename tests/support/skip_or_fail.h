// Skips a test whose machine lacks something it needs (fonts, generated sounds), except under CI,
// where the build installs and generates all of it, so a missing piece means a broken set-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#define VARNMOOR_SKIP_OR_FAIL(message)                                          \
    do {                                                                        \
        if (std::getenv("CI")) {                                                \
            FAIL() << message << " (under CI this means the set-up is broken)"; \
        } else {                                                                \
            GTEST_SKIP() << message;                                            \
        }                                                                       \
    } while (false)
