// A panel that paints with a colour of its own.
#include "platform/render/color.h"

const platform::render::Color kBack = platform::render::rgb(12, 34, 56);
