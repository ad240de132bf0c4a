#include "widget_fixture.h"
