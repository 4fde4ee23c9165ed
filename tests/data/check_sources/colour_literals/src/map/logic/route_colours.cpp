// The rules carry the game's own colour numbers.
inline constexpr int kRouteOut = 0x00C000;
