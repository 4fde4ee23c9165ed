#include "validate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "map_regions.h"

namespace {

using content::GameData;

GameData real_content() {
    std::vector<content::Problem> problems;
    GameData data = content::read_game_data(VARNMOOR_CONTENT_DIR, problems);
    EXPECT_TRUE(problems.empty());
    return data;
}

std::string joined(const std::vector<content::Problem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.where + ": " + p.what + "\n";
    return text;
}

TEST(ContentCheck, CommittedTablesPass) {
    const auto problems = content::validate(real_content());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Each case breaks one rule of a sound data set; the check must name that rule.
TEST(ContentCheck, EachBrokenRuleIsReported) {
    struct Case {
        const char* rule;
        std::function<void(GameData&)> breaks;
        const char* expected;
    };
    const Case cases[] = {
        {"ranges", [](GameData& d) { d.aircraft[4].max_range = d.aircraft[4].full_load_range; },
         "Max_Range"},
        {"fixed name", [](GameData& d) { d.aircraft[8].name = "Beaufighter VIF NF"; },
         "the game shows"},
        {"name width", [](GameData& d) { d.units[31].name = "A very long squadron name"; },
         "longer than 20"},
        {"quote", [](GameData& d) { d.locations[3].name = "Ber\"lin"; }, "double quote"},
        {"separator byte", [](GameData& d) { d.events[2].message += '\xA6'; }, "separator"},
        {"gap in Gruppen", [](GameData& d) { d.units[17] = content::Unit{}; }, "contiguous"},
        {"airfield not pointing back",
         [](GameData& d) { d.locations[d.units[2].airfield].based_unit = 3; }, "point"},
        {"Gruppe on a city", [](GameData& d) { d.units[2].airfield = 3; }, "not an airfield"},
        {"radar site missing", [](GameData& d) { d.locations[84].kind = 2; }, "radar site"},
        {"rule city is an airfield", [](GameData& d) { d.locations[31].kind = 1; }, "as a city"},
        {"undefined aircraft", [](GameData& d) { d.units[40].ac_type[0] = 60; }, "not defined"},
        {"week-1 model",
         [](GameData& d) { d.scenario.values["Current_Models"] = "12,26,34,38,47,50"; },
         "week-1 model"},
        {"model missing", [](GameData& d) { d.aircraft[38] = content::AircraftType{}; }, "missing"},
        {"Bf 110 without radar", [](GameData& d) { d.aircraft[23].ew = 3; }, "radar rating"},
        {"single-engine in a twin Gruppe", [](GameData& d) { d.units[3].ac_type[2] = 47; },
         "twin-engine"},
        {"Staffel too big", [](GameData& d) { d.units[4].ready[1] = 12; }, "more than 12"},
        {"directive event", [](GameData& d) { d.events[8].kind = 0; }, "directive"},
        {"intelligence event", [](GameData& d) { d.events[7].kind = 0; }, "intelligence"},
        {"too few airfields",
         [](GameData& d) {
             for (int a = 42; a <= 82; ++a) {
                 if (d.locations[a].based_unit == 0) d.locations[a].kind = 0;
             }
         },
         "too few free"},
        {"transfer to a taken field",
         [](GameData& d) { d.units[11].ai_airfield = d.units[3].airfield; }, "is taken"},
        {"off the map", [](GameData& d) { d.locations[20].point.X = 1800; }, "off the map"},
        {"too many arrivals",
         [](GameData& d) {
             for (int n = 31; n <= 42; ++n) d.units[n].arrival = 5;
         },
         "more than ten"},
        {"scenario value missing", [](GameData& d) { d.scenario.values.erase("Flak_Reserves"); },
         "Flak_Reserves"},
    };
    const GameData sound = real_content();
    for (const Case& c : cases) {
        GameData broken = sound;
        c.breaks(broken);
        const std::string report = joined(content::validate(broken));
        EXPECT_NE(report.find(c.expected), std::string::npos)
            << c.rule << " was not reported; the report was:\n"
            << report;
    }
}

// The area test follows the opponent's polygons: the first area in order wins.
TEST(MapRegions, PointsFallInTheirAreas) {
    struct Case {
        core::Map_Point point;
        int area;
    };
    const Case cases[] = {{{700, 100}, 2},   {{100, 100}, 1}, {{1500, 1200}, 6},
                          {{1000, 1400}, 7}, {{370, 500}, 4}, {{1870, 300}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(content::map_area(c.point), c.area) << c.point.X << "," << c.point.Y;
    }
}

}  // namespace
