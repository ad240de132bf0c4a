#pragma once
// The list tests run on the test host's window test: the striped host window
// with the list view and drop-down classes set up, the stylus and the keys.
#include "tests/support/window_test.h"

using ListsTest = WindowTest;
