#include "map/orders/route_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "map/orders/raid_planner.h"

namespace map {

namespace {

struct Point {
    float x, y;
};

// How waypoint 4 is found: a fixed point, or waypoint 3 moved right by `shift`.
struct Route {
    Point w1, w2, w3;
    Point w4;
    float w4_shift = 0;  // above 0: waypoint 4 is waypoint 3 moved right by this much
};

constexpr float kReturnShift = 21;

constexpr Route shifted(Point w1, Point w2, Point w3, float shift = kReturnShift) {
    return {w1, w2, w3, {0, 0}, shift};
}
constexpr Route fixed(Point w1, Point w2, Point w3, Point w4) {
    return {w1, w2, w3, w4, 0};
}

constexpr Route kDefaultRoute = shifted({712, 218}, {898, 312}, {994, 406});

struct RouteRow {
    std::initializer_list<int> locations;
    Route route;
};

// The rows keyed by location alone; 3 and 31, 34, 38 are handled by their dice.
const std::array<RouteRow, 20>& route_rows() {
    static const std::array<RouteRow, 20> kRows{{
        {{1, 4, 8, 43}, fixed({362, 648}, {502, 736}, {696, 874}, {726, 892})},
        {{2, 16, 28, 36, 39}, shifted({180, 772}, {400, 1240}, {730, 1278})},
        {{17, 20, 25}, fixed({712, 218}, {854, 292}, {1078, 398}, {1110, 422})},
        {{5, 13, 40, 63, 82}, shifted({656, 264}, {754, 360}, {846, 470})},
        {{6, 18, 26}, shifted({718, 234}, {862, 348}, {1078, 546})},
        {{7, 11, 24, 32, 33, 42, 47}, shifted({544, 326}, {632, 404}, {1132, 836})},
        {{9, 15, 21, 27}, shifted({222, 746}, {486, 1116}, {798, 1062})},
        {{10, 12, 14, 41}, shifted({382, 620}, {534, 678}, {706, 740}, 10)},
        {{19}, shifted({448, 386}, {534, 462}, {870, 730})},
        {{29, 37}, shifted({222, 746}, {486, 1116}, {1002, 1096}, 30)},
        {{30}, fixed({448, 386}, {534, 462}, {844, 696}, {728, 594})},
        {{44, 46, 49, 68}, shifted({382, 620}, {464, 644}, {540, 670}, 10)},
        {{45, 62, 66, 69, 74, 75}, shifted({180, 772}, {360, 1158}, {412, 1252})},
        {{48, 59, 67, 79}, shifted({362, 648}, {428, 692}, {482, 722})},
        {{50, 51, 70, 81}, shifted({658, 264}, {784, 202}, {934, 178})},
        {{52, 58}, shifted({222, 746}, {398, 994}, {458, 1088})},
        {{53, 54, 61}, shifted({180, 772}, {400, 1240}, {1088, 1160})},
        {{55, 65, 77, 78}, shifted({448, 386}, {534, 462}, {616, 522})},
        {{56}, shifted({544, 326}, {832, 574}, {1132, 836})},
        {{57, 60, 64, 71, 72, 73, 76, 80}, kDefaultRoute},
    }};
    return kRows;
}

constexpr std::array<int, 3> kKeepsItsRoute{22, 23, 35};
constexpr std::array<int, 4> kLocation3Group{3, 17, 20, 25};
constexpr std::array<int, 3> kLocation31Group{31, 34, 38};

Route route_for(core::Game& game, int target) {
    if (std::ranges::find(kLocation3Group, target) != kLocation3Group.end()) {
        const int d6 = core::Roll(game, 6);
        if (target == 3 && d6 >= 5) return fixed({712, 218}, {854, 292}, {1194, 632}, {1078, 398});
        if (target == 3 && d6 >= 3) return shifted({712, 218}, {1286, 290}, {1354, 370});
        return fixed({712, 218}, {854, 292}, {1078, 398}, {1110, 422});
    }
    if (std::ranges::find(kLocation31Group, target) != kLocation31Group.end()) {
        const int d6 = core::Roll(game, 6);
        const Point w3 = d6 >= 5 ? Point{1164, 468} : Point{1326, 324};
        return fixed({656, 216}, {838, 210}, w3, {1258, 300});
    }
    for (const RouteRow& row : route_rows()) {
        if (std::ranges::find(row.locations, target) != row.locations.end()) return row.route;
    }
    return kDefaultRoute;
}

struct FlightRow {
    std::initializer_list<int> locations;
    int pulses;
    int group;
};

const std::array<FlightRow, 15>& flight_rows() {
    static const std::array<FlightRow, 15> kRows{{
        {{1, 4, 8, 48, 59, 67, 79}, 6, 4},
        {{2, 16, 28, 36, 39}, 6, 1},
        {{3, 17, 20, 25}, 15, 10},
        {{5, 13, 40}, 13, 7},
        {{6, 18, 26}, 15, 9},
        {{7, 11, 24, 32, 33, 42, 47, 56}, 11, 7},
        {{9, 15, 21, 27, 29, 37}, 6, 3},
        {{10, 12, 14, 41, 44, 46, 49, 68}, 6, 5},
        {{19, 30, 55, 65, 77, 78}, 10, 6},
        {{31, 34, 38, 50, 51, 70, 81}, 14, 11},
        {{43, 52, 58}, 6, 2},
        {{45, 62, 66, 69, 74, 75}, 7, 1},
        {{53, 54, 61}, 7, 2},
        {{63, 82}, 13, 8},
        {{57, 60, 64, 71, 72, 73, 76, 80}, 15, 0},
    }};
    return kRows;
}

constexpr int kFirstUnlistedLocation = 83;
constexpr int kUnlistedPulses = 15;

}  // namespace

void AI_Route_Planning(core::Game& game, int slot, int target) {
    if (AI_Logging(game)) {
        game.ai_log().write_line("  AI Route Planning... Raid " + core::Str(slot) + " -- Target #" +
                                 core::Str(target));
    }
    if (std::ranges::find(kKeepsItsRoute, target) != kKeepsItsRoute.end()) return;
    const Route r = route_for(game, target);
    const Point w4 = r.w4_shift > 0 ? Point{r.w3.x + r.w4_shift, r.w3.y} : r.w4;
    map::Set_Route_Point(game, slot, 10, r.w1.x, r.w1.y);
    map::Set_Route_Point(game, slot, 15, r.w1.x + kReturnShift, r.w1.y);
    map::Set_Route_Point(game, slot, 11, r.w2.x, r.w2.y);
    map::Set_Route_Point(game, slot, 14, r.w2.x + kReturnShift, r.w2.y);
    map::Set_Route_Point(game, slot, 12, r.w3.x, r.w3.y);
    map::Set_Route_Point(game, slot, 13, w4.x, w4.y);
}

void Init_Target_Flight_Data(core::Game& game) {
    for (game.Target_Index = 1; game.Target_Index <= core::kLocations.last; ++game.Target_Index) {
        const int t = game.Target_Index;
        core::Target& target = game.Targets[t];
        if (t >= kFirstUnlistedLocation) {
            target.Outbound_Pulses = kUnlistedPulses;
            target.Route_Group = 0;
            continue;
        }
        for (const FlightRow& row : flight_rows()) {
            if (std::ranges::find(row.locations, t) == row.locations.end()) continue;
            target.Outbound_Pulses = core::narrow<int16_t>(row.pulses);
            target.Route_Group = core::narrow<int16_t>(row.group);
        }
    }
}

}  // namespace map
