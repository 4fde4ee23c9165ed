#include "validate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "map_regions.h"

namespace content {
namespace {

constexpr int kLastWeek = 44;
constexpr int kNeverWeek = 99;
constexpr int kFirstGerman = 1;
constexpr int kLastGerman = 30;
constexpr int kFirstSingleEngineGruppe = 24;
constexpr int kFirstBritish = 31;
constexpr int kMostArrivalsListed = 10;

// The display names the game shows for codes 1..50; the data file must carry the same types.
constexpr std::array<const char*, 51> kFixedNames{"",
                                                  "Wellington X",
                                                  "Stirling III",
                                                  "Halifax II",
                                                  "Lancaster III",
                                                  "Mosquito IX",
                                                  "Mosquito II NF",
                                                  "Mosquito XIX NF",
                                                  "Beaufigher VIF NF",
                                                  "Fortress III",
                                                  "Do 215B-5",
                                                  "Do 217J-2",
                                                  "Do 217N-1/U1",
                                                  "Do 217N-2/R22",
                                                  "Do 217N-2",
                                                  "Bf 110C",
                                                  "Bf 110D",
                                                  "Bf 110D-1/U1",
                                                  "Bf 110E",
                                                  "Bf 110E-1/U1",
                                                  "Bf 110F-4",
                                                  "Bf 110F-4/U1",
                                                  "Bf 110F-4a",
                                                  "Bf 110G-4",
                                                  "Bf 110G-4/U1",
                                                  "Bf 110G-4/U5",
                                                  "Bf 110G-4/U6",
                                                  "Bf 110G-4a",
                                                  "Bf 110G-4a/R1",
                                                  "Bf 110G-4a/R3",
                                                  "Bf 110G-4b/R3",
                                                  "Bf 110G-4c/R3",
                                                  "Ju 88C-2",
                                                  "Ju 88C-4",
                                                  "Ju 88C-6b",
                                                  "Ju 88R-1",
                                                  "Ju 88C-6c",
                                                  "Ju 88G-1",
                                                  "He 219A-0",
                                                  "He 219A-2",
                                                  "He 219A-5",
                                                  "He 219A-6",
                                                  "He 219A-7",
                                                  "Ta 154A-1",
                                                  "Bf 109E",
                                                  "Bf 109F",
                                                  "Bf 109G-5",
                                                  "Bf 109G-6",
                                                  "Bf 109G-10",
                                                  "Fw 190A-5",
                                                  "Fw 190A-8"};

// Week-1 production models and the base types they must belong to, in the game's order
// (Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190).
constexpr std::array<int, 6> kWeekOneModels{12, 26, 34, 38, 47, 49};
constexpr std::array<int, 6> kModelBaseTypes{9, 10, 11, 12, 14, 15};

// Locations the rules name by number, by the kind they must have.
constexpr std::array kRuleCities{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28,
                                 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41};
constexpr std::array kRuleAirfields{42, 43, 44, 46, 47, 50, 54, 55, 56, 57, 67, 71, 76, 80, 81, 82};
constexpr std::array kRadarSites{83, 84, 85};

// Airfields the computer draws a new destination from for Gruppen 1 and 11.
constexpr std::array kGruppeOneDestinations{44, 46, 82};
constexpr std::array kGruppeElevenDestinations{81, 57};

// The early-patrol reference point and reach.
constexpr core::Map_Point kPatrolReference{850.0, 330.0};
constexpr double kPatrolReach = 350.0;

class Checker {
public:
    explicit Checker(const GameData& data) : m_data(data) {}

    std::vector<Problem> run() {
        check_aircraft();
        check_models();
        check_events();
        check_locations();
        check_units();
        check_basing();
        check_scenario();
        return std::move(m_problems);
    }

private:
    void fail(std::string where, std::string what) {
        m_problems.push_back({std::move(where), std::move(what)});
    }

    void check_text(const std::string& where, const std::string& text, std::size_t width,
                    bool may_be_empty = false) {
        if (text.empty() && !may_be_empty) fail(where, "has an empty name");
        if (text.size() > width) {
            fail(where, "'" + text + "' is longer than " + std::to_string(width) + " characters");
        }
        for (const char ch : text) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte == '"') fail(where, "'" + text + "' contains a double quote");
            if (byte == 0xA6) fail(where, "'" + text + "' contains the message separator byte");
            if (byte == ',') fail(where, "'" + text + "' contains a comma");
            if (byte < 0x20 || byte > 0x7E) fail(where, "'" + text + "' is not plain ASCII");
        }
    }

    const AircraftType* type(int code) const {
        if (code < 1 || code > kAircraftCodes) return nullptr;
        const AircraftType& t = m_data.aircraft[static_cast<std::size_t>(code)];
        return t.defined ? &t : nullptr;
    }

    const Location* location(int number) const {
        if (number < 1 || number > kLocationCount) return nullptr;
        const Location& l = m_data.locations[static_cast<std::size_t>(number)];
        return l.defined ? &l : nullptr;
    }

    bool single_engine(int code) const {
        const AircraftType* t = type(code);
        return t && t->category == 1;
    }

    void check_aircraft() {
        for (int code = 1; code <= kAircraftCodes; ++code) {
            const std::string where = "aircraft " + std::to_string(code);
            const AircraftType* t = type(code);
            if (!t) {
                if (code < static_cast<int>(kFixedNames.size())) fail(where, "is missing");
                continue;
            }
            check_text(where, t->name, kNameWidth);
            if (code < static_cast<int>(kFixedNames.size()) && t->name != kFixedNames[code]) {
                fail(where,
                     "is named '" + t->name + "', the game shows '" + kFixedNames[code] + "'");
            }
            int picture = 0;
            const auto [ptr, ec] =
                std::from_chars(t->image.data(), t->image.data() + t->image.size(), picture);
            if (ec != std::errc() || ptr != t->image.data() + t->image.size() ||
                picture != kFirstAircraftPicture + code - 1) {
                fail(where, "picture '" + t->image + "' is not bitmap " +
                                std::to_string(kFirstAircraftPicture + code - 1));
            }
            if (t->max_range <= t->full_load_range) {
                fail(where, "Max_Range " + std::to_string(t->max_range) +
                                " is not above Full_Load_Range " +
                                std::to_string(t->full_load_range));
            }
            if (t->full_load_range < 1) fail(where, "has no range");
            if (t->min_bomb_load < 0 || t->min_bomb_load > t->max_bomb_load) {
                fail(where, "minimum bomb load is not between 0 and the maximum");
            }
            const bool british = t->side == 1;
            if (t->side != 1 && t->side != 2) fail(where, "side must be 1 or 2");
            if (british ? (t->base_type < 1 || t->base_type > 7)
                        : (t->base_type < 8 || t->base_type > 15)) {
                fail(where, "base type " + std::to_string(t->base_type) + " is not of its side");
            }
            const bool family_single = t->base_type == 14 || t->base_type == 15;
            if ((t->category == 1) != family_single) {
                fail(where, "category 1 must mark exactly the Bf 109 and Fw 190 types");
            }
            // A sortie counts as single-engine when a Staffel's type code is above 42.
            if (t->category == 1 && code <= 42)
                fail(where, "single-engine type at code 42 or below");
            if (t->side == 2 && code <= 42 && t->main_guns < 1) fail(where, "fighter without guns");
            if (t->defensive_guns != 0 && t->defensive_guns != 4 && t->defensive_guns != 6 &&
                t->defensive_guns != 8) {
                fail(where, "defensive gun class must be 0, 4, 6 or 8");
            }
            if (t->main_guns < 0 || t->main_guns > 30 || t->oblique_guns < 0 ||
                t->oblique_guns > 25) {
                fail(where, "gun class outside the combat tables");
            }
            if (t->available_turn < 1 ||
                (t->available_turn > kLastWeek && t->available_turn != kNeverWeek)) {
                fail(where, "available week must be 1..44 or 99");
            }
            if (t->speed < 1) fail(where, "has no speed");
        }
        bool jammer = false;
        for (const AircraftType& t : m_data.aircraft) jammer |= t.defined && t.category == 9;
        if (jammer) {
            bool flown = false;
            for (const Unit& u : m_data.units) {
                flown |= u.defined && u.side == 1 && single_category(u.ac_type[0]) == 9;
            }
            if (!flown) fail("aircraft", "a jamming type exists but no squadron flies it");
        }
    }

    int single_category(int code) const {
        const AircraftType* t = type(code);
        return t ? t->category : 0;
    }

    void check_models() {
        const std::vector<int> models = m_data.scenario.integers("Current_Models");
        if (models.size() != kWeekOneModels.size()) {
            fail("scenario Current_Models", "must list six type codes");
            return;
        }
        for (std::size_t i = 0; i < models.size(); ++i) {
            const std::string where = "scenario Current_Models " + std::to_string(i);
            if (models[i] != kWeekOneModels[i]) {
                fail(where, "week-1 model must be " + std::to_string(kWeekOneModels[i]));
            }
            const AircraftType* t = type(models[i]);
            if (!t) {
                fail(where, "type " + std::to_string(models[i]) + " is not defined");
            } else if (t->base_type != kModelBaseTypes[i]) {
                fail(where, "type " + std::to_string(models[i]) + " is of the wrong family");
            }
        }
        // Bf 110 Staffeln only receive new aircraft when their type carries radar above 3.
        std::set<int> bf110_types(models.begin(), models.end());
        for (const Unit& u : m_data.units) {
            if (u.defined && u.side == 2) bf110_types.insert(u.ac_type.begin(), u.ac_type.end());
        }
        for (const int code : bf110_types) {
            const AircraftType* t = type(code);
            if (t && t->base_type == 10 && t->ew <= 3) {
                fail("aircraft " + std::to_string(code),
                     "Bf 110 in use with radar rating 3 or less");
            }
        }
    }

    void check_events() {
        std::set<int> kinds;
        for (int n = 1; n <= kEventCount; ++n) {
            const std::string where = "event " + std::to_string(n);
            const WeekEvent& e = m_data.events[static_cast<std::size_t>(n)];
            if (!e.defined) {
                fail(where, "is missing");
                continue;
            }
            check_text(where, e.message, kMessageWidth);
            if (e.side != 1 && e.side != 2) fail(where, "side must be 1 or 2");
            if (e.kind < 0 || e.kind > 8) fail(where, "kind must be 0..8");
            if ((e.kind == 1 || e.kind == 2 || e.kind == 4 || e.kind == 7) && e.side != 2) {
                fail(where, "a German event must belong to side 2");
            }
            if ((e.kind == 3 || e.kind == 5 || e.kind == 6 || e.kind == 8) && e.side != 1) {
                fail(where, "a British event must belong to side 1");
            }
            if (e.value < 0 || e.value > 5) fail(where, "value must be 0..5 command points");
            kinds.insert(e.kind);
        }
        if (m_data.events[8].kind != 8) fail("event 8", "must be the bombing directive (kind 8)");
        if (m_data.events[7].kind != 6) fail("event 7", "must be the intelligence event (kind 6)");
        for (const int kind : {1, 2, 4, 5}) {
            if (!kinds.count(kind)) fail("events", "no event of kind " + std::to_string(kind));
        }
    }

    void check_locations() {
        std::array<int, 8> cities_in_area{};
        for (int n = 1; n <= kLocationCount; ++n) {
            const std::string where = "location " + std::to_string(n);
            const Location* l = location(n);
            if (!l) {
                fail(where, "is missing");
                continue;
            }
            if (l->kind < 0 || l->kind > 4) fail(where, "kind must be 0..4");
            if (l->kind == 0) continue;
            check_text(where, l->name, kNameWidth);
            if (l->point.X < 0 || l->point.Y < 0 || l->point.X >= core::kMapWidth ||
                l->point.Y >= core::kMapHeight) {
                fail(where, l->name + " lies off the map");
            }
            if (l->kind == 2) {
                if (l->size_acres < 1 || l->size_acres > 20000 || l->intact_acres < 0 ||
                    l->intact_acres > l->size_acres) {
                    fail(where, "city area must be 1..20000 acres with the intact part within");
                }
                if (l->flak < 0 || l->flak > 10) fail(where, "flak must be 0..10");
                if (l->status != 0) fail(where, "a city starts undamaged");
                const int area = map_area(l->point);
                cities_in_area[static_cast<std::size_t>(area)]++;
            }
            if (l->kind == 1 && (l->size_acres != 100 || l->intact_acres != 100 ||
                                 l->status != 100 || l->flak != 0)) {
                fail(where, "an airfield starts at 100 acres, 100 percent and no flak");
            }
            if (l->kind != 1 && l->based_unit != 0) fail(where, "only an airfield bases a unit");
            if (l->industries.size() > 8) fail(where, "has more than eight industries");
            for (const IndustrySlot& s : l->industries) {
                if (s.type < 1 || s.type > 13) fail(where, "industry type must be 1..13");
            }
        }
        if (const Location* first = location(1); !first || first->kind != 2) {
            fail("location 1", "the city list opens at location 1, which must be a city");
        }
        for (const int n : kRuleCities) expect_kind(n, 2, "city");
        for (const int n : kRuleAirfields) expect_kind(n, 1, "airfield");
        for (const int n : kRadarSites) expect_kind(n, 4, "radar site");
        // The computer's target choice rolls for areas 2, 3, 4, 6 and 7 and looks for a city there.
        for (const int area : {2, 3, 4, 6, 7}) {
            if (cities_in_area[static_cast<std::size_t>(area)] == 0) {
                fail("map area " + std::to_string(area), "holds no city");
            }
        }
    }

    void expect_kind(int number, int kind, const char* what) {
        const Location* l = location(number);
        if (!l || l->kind != kind) {
            fail("location " + std::to_string(number),
                 std::string("the rules name it as a ") + what);
        }
    }

    void check_units() {
        std::array<int, kLastWeek + 1> british_arrivals{};
        std::array<int, kLastWeek + 1> german_arrivals{};
        for (int n = 1; n <= kUnitCount; ++n) {
            const Unit& u = m_data.units[static_cast<std::size_t>(n)];
            const std::string where = "unit " + std::to_string(n);
            const bool german_slot = n <= kLastGerman;
            if (!u.defined) {
                if (german_slot) fail(where, "is missing: Gruppen 1..30 must be contiguous");
                continue;
            }
            check_text(where, u.name, kNameWidth);
            if (u.side != (german_slot ? 2 : 1)) {
                fail(where, german_slot ? "must be German (side 2)" : "must be British (side 1)");
            }
            if (u.arrival < 1 || u.arrival > u.departure ||
                (u.departure > kLastWeek && u.departure != kNeverWeek)) {
                fail(where, "arrival and departure weeks must be 1 <= arrival <= departure <= 44");
            }
            if (u.arrival > 1 && u.arrival <= kLastWeek) {
                auto& count = (u.side == 2 ? german_arrivals
                                           : british_arrivals)[static_cast<std::size_t>(u.arrival)];
                if (++count > kMostArrivalsListed) {
                    fail(where, "more than ten units of its side arrive in week " +
                                    std::to_string(u.arrival));
                }
            }
            if (u.morale < 0 || u.morale > 100 || u.experience < 0 || u.experience > 100) {
                fail(where, "morale and experience must be 0..100");
            }
            if (u.status < 0 || u.status > 6) fail(where, "status must be 0..6");
            const int groups = german_slot ? 4 : 1;
            const int most = german_slot ? 12 : 24;
            bool has_aircraft = false;
            for (int g = 0; g < 4; ++g) {
                const int code = u.ac_type[static_cast<std::size_t>(g)];
                const int count =
                    u.ready[static_cast<std::size_t>(g)] + u.repair[static_cast<std::size_t>(g)];
                const std::string group = where + " group " + std::to_string(g + 1);
                if (g >= groups) {
                    if (code != 0 || count != 0) fail(group, "a squadron flies group 1 only");
                    continue;
                }
                if (code == 0) continue;
                has_aircraft = true;
                const AircraftType* t = type(code);
                if (!t) {
                    fail(group, "aircraft type " + std::to_string(code) + " is not defined");
                    continue;
                }
                if (t->side != u.side) fail(group, "flies an aircraft type of the other side");
                if (count > most || count < 0) {
                    fail(group, "holds more than " + std::to_string(most) + " aircraft");
                }
                if (german_slot && (n >= kFirstSingleEngineGruppe) != single_engine(code)) {
                    fail(group, n >= kFirstSingleEngineGruppe
                                    ? "Gruppen 24..30 fly single-engine types only"
                                    : "Gruppen 1..23 fly twin-engine types only");
                }
            }
            if (!has_aircraft) fail(where, "has no aircraft type");
            check_primary_type(u, where);
            check_insignia(n, u, where);
        }
        if (!unit_in_week_one(2)) {
            fail("unit 2",
                 "takes the daylight losses when no Gruppe is drawn: in service in week 1");
        }
        for (int n = 94; n <= 105; ++n) expect_british(n, "Pathfinder squadron");
        for (int n = 106; n <= 111; ++n) {
            expect_british(n, "night-fighter squadron");
            const AircraftType* t = type(m_data.units[static_cast<std::size_t>(n)].ac_type[0]);
            if (t && t->main_guns < 1)
                fail("unit " + std::to_string(n), "night fighter without guns");
        }
    }

    bool unit_in_week_one(int n) const {
        const Unit& u = m_data.units[static_cast<std::size_t>(n)];
        return u.defined && u.arrival <= 1 && u.departure >= 1;
    }

    void expect_british(int n, const char* what) {
        const Unit& u = m_data.units[static_cast<std::size_t>(n)];
        if (!u.defined || u.side != 1)
            fail("unit " + std::to_string(n), std::string("must be a ") + what);
    }

    void check_primary_type(const Unit& u, const std::string& where) {
        bool found = false;
        for (const int code : u.ac_type) {
            const AircraftType* t = type(code);
            found |= t && t->base_type == u.primary_type;
        }
        if (!found)
            fail(where, "primary type " + std::to_string(u.primary_type) +
                            " is the family of none of its aircraft");
    }

    void check_insignia(int n, const Unit& u, const std::string& where) {
        if (u.side == 2) {
            const int expected =
                n >= kFirstSingleEngineGruppe ? kSingleEngineGruppeInsignia : kGruppeInsignia;
            if (u.insignia != expected)
                fail(where, "Gruppe insignia must be bitmap " + std::to_string(expected));
        } else if (u.insignia != kFirstSquadronInsignia + n - kFirstBritish) {
            fail(where, "squadron insignia must be bitmap " +
                            std::to_string(kFirstSquadronInsignia + n - kFirstBritish));
        }
    }

    void check_basing() {
        std::set<int> taken;
        int airfields = 0;
        for (int a = 1; a <= kLocationCount; ++a) {
            const Location* l = location(a);
            if (!l || l->kind != 1) continue;
            ++airfields;
            if (l->based_unit == 0) continue;
            const std::string where = "location " + std::to_string(a);
            if (l->based_unit < kFirstGerman || l->based_unit > kLastGerman ||
                m_data.units[static_cast<std::size_t>(l->based_unit)].airfield != a) {
                fail(where, "bases unit " + std::to_string(l->based_unit) +
                                ", which does not point back to it");
            }
        }
        int most_in_service = 0;
        for (int week = 1; week <= kLastWeek; ++week) {
            int in_service = 0;
            for (int n = kFirstGerman; n <= kLastGerman; ++n) {
                const Unit& u = m_data.units[static_cast<std::size_t>(n)];
                in_service += u.defined && u.arrival <= week && week <= u.departure;
            }
            most_in_service = std::max(most_in_service, in_service);
        }
        for (int n = kFirstGerman; n <= kLastGerman; ++n) {
            const Unit& u = m_data.units[static_cast<std::size_t>(n)];
            const std::string where = "unit " + std::to_string(n);
            if (!u.defined) continue;
            if (u.airfield != 0) {
                const Location* l = location(u.airfield);
                if (!l || l->kind != 1 || l->based_unit != n) {
                    fail(where, "airfield " + std::to_string(u.airfield) +
                                    " is not an airfield that points back to it");
                }
                if (!taken.insert(u.airfield).second) {
                    fail(where, "shares airfield " + std::to_string(u.airfield));
                }
            } else if (u.arrival <= 1) {
                fail(where, "is in service in week 1 without an airfield");
            }
        }
        if (airfields < most_in_service + 2) {
            fail("airfields", std::to_string(airfields) + " airfields for up to " +
                                  std::to_string(most_in_service) +
                                  " Gruppen leave too few free for random basing and transfers");
        }
        std::set<int> destinations;
        for (int n = kFirstGerman; n <= kLastGerman; ++n) {
            const Unit& u = m_data.units[static_cast<std::size_t>(n)];
            if (!u.defined || u.ai_airfield == 0) continue;
            const std::string where = "unit " + std::to_string(n);
            const Location* l = location(u.ai_airfield);
            if (!l || l->kind != 1) {
                fail(where, "transfer destination " + std::to_string(u.ai_airfield) +
                                " is not an airfield");
            } else if (l->based_unit != 0) {
                fail(where, "transfer destination " + std::to_string(u.ai_airfield) + " is taken");
            }
            if (!destinations.insert(u.ai_airfield).second) {
                fail(where, "shares its transfer destination with another Gruppe");
            }
        }
        expect_free_destination(kGruppeOneDestinations, 1);
        expect_free_destination(kGruppeElevenDestinations, 11);
        check_patrol_candidates();
    }

    template <std::size_t N>
    void expect_free_destination(const std::array<int, N>& airfields, int unit) {
        for (const int a : airfields) {
            const Location* l = location(a);
            if (l && l->kind == 1 && l->based_unit == 0) return;
        }
        fail("unit " + std::to_string(unit), "none of its transfer airfields is free");
    }

    // Early patrols are flown by twin-engine Gruppen (not Gruppe 1) based in areas 2 or 3
    // within reach of the patrol reference point.
    void check_patrol_candidates() {
        for (int n = 2; n <= kLastGerman; ++n) {
            const Unit& u = m_data.units[static_cast<std::size_t>(n)];
            if (!unit_in_week_one(n) || u.airfield == 0) continue;
            if (std::any_of(u.ac_type.begin(), u.ac_type.end(),
                            [&](int code) { return single_engine(code); })) {
                continue;
            }
            const Location* l = location(u.airfield);
            if (!l) continue;
            const int area = map_area(l->point);
            const double distance =
                std::hypot(l->point.X - kPatrolReference.X, l->point.Y - kPatrolReference.Y);
            if ((area == 2 || area == 3) && std::nearbyint(distance) < kPatrolReach) return;
        }
        fail("early patrols", "no twin-engine Gruppe is based within reach of the patrol points");
    }

    void check_scenario() {
        static constexpr std::array kRequired{"Game_File_Path",
                                              "Current_Week",
                                              "Game_Time",
                                              "Events_CP",
                                              "British_CP_Base",
                                              "German_CP_Base",
                                              "Game_Minute",
                                              "Game_Hour",
                                              "Game_Day",
                                              "Game_Month",
                                              "Sunrise_Time",
                                              "Sunset_Time",
                                              "Moon_Phase",
                                              "High_Clouds",
                                              "Low_Clouds",
                                              "Illumination",
                                              "Landing_Conditions",
                                              "Pool_Bf110",
                                              "Pool_Do217",
                                              "Pool_Ju88",
                                              "Pool_He219",
                                              "Pool_Bf109",
                                              "Pool_Fw190",
                                              "Flak_Replacements",
                                              "Pool_Stirling",
                                              "Pool_Wellington",
                                              "Pool_Halifax",
                                              "Pool_Lancaster",
                                              "Pool_Mosquito",
                                              "Pool_Fortress",
                                              "British_Command_Points",
                                              "German_Command_Points",
                                              "AI_Gruppe_Strategy",
                                              "German_Attack_Bonus",
                                              "RAF_NF_Attack_Base",
                                              "Main_Force_Bombing_Modifier",
                                              "German_Intercept_Modifier",
                                              "British_Bombing_Modifier",
                                              "Key_Target_Bonus",
                                              "AI_Fighter_Factor",
                                              "NF_Ammo",
                                              "British_Difficulty",
                                              "German_Difficulty",
                                              "German_Setup",
                                              "He219_Availability",
                                              "British_NF_Availability",
                                              "Gruppe_Composition",
                                              "Flak_In_Transit",
                                              "Flak_Reserves",
                                              "Flak_Transit_Limit",
                                              "Directive_Target",
                                              "Required_Bombers",
                                              "Directive_Failed",
                                              "Morale_Check_Result",
                                              "Intel_Coup",
                                              "British_RD_Investment",
                                              "German_RD_Investment",
                                              "Current_Models"};
        for (const char* name : kRequired) {
            if (!m_data.scenario.has(name)) fail(std::string("scenario ") + name, "is missing");
        }
        for (const auto& [name, value] : m_data.scenario.values) {
            if (name == "Current_Models") continue;  // a comma-separated list
            check_text("scenario " + name, value, 100, true);
        }
        if (m_data.scenario.integer("Flak_Transit_Limit") < 1) {
            fail("scenario Flak_Transit_Limit", "must allow some flak in transit");
        }
        if (m_data.scenario.integer("NF_Ammo") < 1) fail("scenario NF_Ammo", "must be at least 1");
        for (const char* pool :
             {"Pool_Bf110", "Pool_Do217", "Pool_Ju88", "Pool_He219", "Pool_Bf109", "Pool_Fw190",
              "Pool_Stirling", "Pool_Wellington", "Pool_Halifax", "Pool_Lancaster", "Pool_Mosquito",
              "Pool_Fortress", "Flak_Reserves"}) {
            if (m_data.scenario.integer(pool) < 0)
                fail(std::string("scenario ") + pool, "is negative");
        }
    }

    const GameData& m_data;
    std::vector<Problem> m_problems;
};

}  // namespace

std::vector<Problem> validate(const GameData& data) {
    return Checker(data).run();
}

}  // namespace content
