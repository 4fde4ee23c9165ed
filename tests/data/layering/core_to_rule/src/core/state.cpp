// The bottom floor reaching up into a rule: the layering check must refuse it.
#include "simulation/clock.h"
