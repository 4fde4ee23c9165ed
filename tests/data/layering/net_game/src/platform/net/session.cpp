// The session transport reaching for the game: the layering check must refuse it.
#include "core/game.h"
