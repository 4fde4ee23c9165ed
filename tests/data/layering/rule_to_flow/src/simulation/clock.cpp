// A leaf rule reaching up into the game's flow: the layering check must refuse it.
#include "game/pulse.h"
