// A rule that reaches for a window: the layering check must refuse it.
#include "core/rule.h"
#include "platform/ui/form.h"
