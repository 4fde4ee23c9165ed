// A rule that reaches for a window by a relative path: the layering check must refuse it too.
#include "../frontend/window.h"
