// Map projection: latitude and longitude to the full-size map's units and back.
#pragma once

namespace core {

// A place on the earth, in degrees (north and east positive).
struct GeoPoint {
    double latitude = 0.0;
    double longitude = 0.0;
};

// A point of the full-size map picture: X to the right, Y downward, one unit one pixel. The
// outlines of the map regions are made of these too.
struct Map_Point {
    double X = 0.0;
    double Y = 0.0;

    bool operator==(const Map_Point&) const = default;
};

// Size of the full-size map picture in map units.
inline constexpr int kMapWidth = 1783;
inline constexpr int kMapHeight = 1588;

// 60 map units are 25 statute miles.
inline constexpr double kMapUnitsPerMile = 60.0 / 25.0;

// The British home point on the map and the place it stands for: Lincoln, at the heart of
// the Lincolnshire bomber airfields.
inline constexpr Map_Point kHomeMapPoint{208.0, 556.0};
inline constexpr GeoPoint kHomeGeoPoint{53.234, -0.538};

// Lambert conformal conic projection on a sphere, standard parallels 49 and 55 degrees north,
// central meridian 6 degrees east; it keeps shapes true across north-west Europe and its
// scale error stays under one percent between 47 and 57 degrees north.
Map_Point project(GeoPoint place);

// The inverse of project().
GeoPoint unproject(Map_Point point);

// True great-circle distance in statute miles, to compare map distances with the earth.
double great_circle_miles(GeoPoint a, GeoPoint b);

}  // namespace core
