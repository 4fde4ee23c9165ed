// A display rule of the fixture tree that reaches up into the night.
#include "simulation/clock.h"
