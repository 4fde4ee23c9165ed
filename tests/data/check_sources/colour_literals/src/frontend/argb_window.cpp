// A window with a whole 0xAARRGGBB pixel.
#include <cstdint>

const uint32_t kPixel = 0xFF102030;
