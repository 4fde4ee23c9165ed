// A night rule telling the maps what changed; with icons.h the two folders include each other.
#include "map/logic/icons.h"
