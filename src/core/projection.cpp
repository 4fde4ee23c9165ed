#include "core/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {
namespace {

constexpr double kEarthRadiusMiles = 3958.7613;
constexpr double kFirstParallel = 49.0;
constexpr double kSecondParallel = 55.0;
constexpr double kCentralMeridian = 6.0;
constexpr double kOriginLatitude = 52.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double tan_half(double latitude_radians) {
    return std::tan(std::numbers::pi / 4.0 + latitude_radians / 2.0);
}

// The cone constants; cheap enough to derive on each call, which keeps the module free of
// state.
struct Cone {
    double n;
    double radius_factor;
    double rho0;
};

Cone cone() {
    const double p1 = radians(kFirstParallel);
    const double p2 = radians(kSecondParallel);
    const double n = std::log(std::cos(p1) / std::cos(p2)) / std::log(tan_half(p2) / tan_half(p1));
    const double f = std::cos(p1) * std::pow(tan_half(p1), n) / n;
    const double rho0 = kEarthRadiusMiles * f / std::pow(tan_half(radians(kOriginLatitude)), n);
    return {n, kEarthRadiusMiles * f, rho0};
}

// Projected plane in miles, x east and y north, origin on the central meridian.
struct Plane {
    double x;
    double y;
};

Plane to_plane(const Cone& c, GeoPoint place) {
    const double rho = c.radius_factor / std::pow(tan_half(radians(place.latitude)), c.n);
    const double theta = c.n * radians(place.longitude - kCentralMeridian);
    return {rho * std::sin(theta), c.rho0 - rho * std::cos(theta)};
}

GeoPoint from_plane(const Cone& c, Plane p) {
    const double dy = c.rho0 - p.y;
    const double rho = std::copysign(std::hypot(p.x, dy), c.n);
    const double theta = std::atan2(p.x, dy);
    const double latitude =
        2.0 * std::atan(std::pow(c.radius_factor / rho, 1.0 / c.n)) - std::numbers::pi / 2.0;
    return {degrees(latitude), degrees(theta / c.n) + kCentralMeridian};
}

}  // namespace

Map_Point project(GeoPoint place) {
    const Cone c = cone();
    const Plane home = to_plane(c, kHomeGeoPoint);
    const Plane p = to_plane(c, place);
    return {kHomeMapPoint.X + (p.x - home.x) * kMapUnitsPerMile,
            kHomeMapPoint.Y - (p.y - home.y) * kMapUnitsPerMile};
}

GeoPoint unproject(Map_Point point) {
    const Cone c = cone();
    const Plane home = to_plane(c, kHomeGeoPoint);
    return from_plane(c, {home.x + (point.X - kHomeMapPoint.X) / kMapUnitsPerMile,
                          home.y - (point.Y - kHomeMapPoint.Y) / kMapUnitsPerMile});
}

double great_circle_miles(GeoPoint a, GeoPoint b) {
    const double p1 = radians(a.latitude);
    const double p2 = radians(b.latitude);
    const double dp = p2 - p1;
    const double dl = radians(b.longitude - a.longitude);
    const double h = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * kEarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace core
