#include "game_data.h"

#include <charconv>

namespace content {
namespace {

// Reads the row's number column and checks it against the table's range and for repeats.
template <typename Record, std::size_t N>
Record* claim(std::array<Record, N>& records, const Cells& cells, int first) {
    const int number = cells.integer("number");
    if (number < first || number >= static_cast<int>(N)) {
        cells.report("number " + std::to_string(number) + " is outside " + std::to_string(first) +
                     ".." + std::to_string(N - 1));
        return nullptr;
    }
    Record& record = records[static_cast<std::size_t>(number)];
    if (record.defined) {
        cells.report("number " + std::to_string(number) + " is given twice");
        return nullptr;
    }
    record.defined = true;
    return &record;
}

std::vector<IndustrySlot> parse_industries(const std::string& text, const Cells& cells) {
    std::vector<IndustrySlot> slots;
    if (text.empty()) return slots;
    for (const std::string& pair : split(text, ';')) {
        const auto parts = split(pair, ':');
        IndustrySlot slot;
        bool ok = parts.size() == 2;
        if (ok) {
            ok =
                std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), slot.type).ec ==
                    std::errc() &&
                std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), slot.value)
                        .ec == std::errc();
        }
        if (!ok) {
            cells.report("industry '" + pair + "' is not type:value");
            continue;
        }
        slots.push_back(slot);
    }
    return slots;
}

void read_aircraft(const Table& table, GameData& data, std::vector<Problem>& problems) {
    for (const Row& row : table.rows()) {
        const Cells c(table, row, problems);
        const int code = c.integer("code");
        if (code < 1 || code > kAircraftCodes) {
            c.report("code " + std::to_string(code) + " is outside 1..75");
            continue;
        }
        AircraftType& t = data.aircraft[static_cast<std::size_t>(code)];
        if (t.defined) {
            c.report("code " + std::to_string(code) + " is given twice");
            continue;
        }
        t.defined = true;
        t.name = c.text("name");
        t.image = c.text("image");
        t.category = c.integer("category");
        t.max_range = c.integer("max_range");
        t.full_load_range = c.integer("full_load_range");
        t.side = c.integer("side");
        t.speed = c.integer("speed");
        t.max_bomb_load = static_cast<float>(c.real("max_bomb_load"));
        t.min_bomb_load = static_cast<float>(c.real("min_bomb_load"));
        t.main_guns = c.integer("main_guns");
        t.oblique_guns = c.integer("oblique_guns");
        t.defensive_guns = c.integer("defensive_guns");
        t.ew = c.integer("ew");
        t.available_turn = c.integer("available_turn");
        t.base_type = c.integer("base_type");
    }
}

void read_events(const Table& table, GameData& data, std::vector<Problem>& problems) {
    for (const Row& row : table.rows()) {
        const Cells c(table, row, problems);
        WeekEvent* e = claim(data.events, c, 1);
        if (!e) continue;
        e->side = c.integer("side");
        e->value = c.integer("value");
        e->kind = c.integer("kind");
        e->message = c.text("message");
    }
}

void read_locations(const Table& table, GameData& data, std::vector<Problem>& problems) {
    for (const Row& row : table.rows()) {
        const Cells c(table, row, problems);
        Location* l = claim(data.locations, c, 1);
        if (!l) continue;
        l->name = c.text("name");
        l->kind = c.integer("kind");
        l->place = {c.real("latitude"), c.real("longitude")};
        l->point = core::project(l->place);
        l->size_acres = c.integer("size_acres");
        l->intact_acres = c.integer("intact_acres");
        l->flak = c.integer("flak");
        l->status = c.integer("status");
        l->radar_range = c.integer("radar_range");
        l->radar_effectiveness = c.integer("radar_effectiveness");
        l->based_unit = c.integer("based_unit");
        l->industries = parse_industries(c.text("industries"), c);
    }
}

void read_units(const Table& table, GameData& data, std::vector<Problem>& problems) {
    for (const Row& row : table.rows()) {
        const Cells c(table, row, problems);
        Unit* u = claim(data.units, c, 1);
        if (!u) continue;
        u->name = c.text("name");
        u->side = c.integer("side");
        u->arrival = c.integer("arrival");
        u->departure = c.integer("departure");
        for (std::size_t g = 0; g < 4; ++g) {
            const std::string n = std::to_string(g + 1);
            u->ac_type[g] = c.integer("ac" + n);
            u->ready[g] = c.integer("ready" + n);
            u->repair[g] = c.integer("repair" + n);
        }
        u->airfield = c.integer("airfield");
        u->ai_airfield = c.integer("ai_airfield");
        u->priority = c.integer("priority");
        u->primary_type = c.integer("primary_type");
        u->morale = c.integer("morale");
        u->experience = c.integer("experience");
        u->aces = c.integer("aces");
        u->status = c.integer("status");
        u->insignia = c.integer("insignia");
    }
}

void read_scenario(const Table& table, GameData& data, std::vector<Problem>& problems) {
    for (const Row& row : table.rows()) {
        const Cells c(table, row, problems);
        const std::string name = c.text("name");
        if (data.scenario.has(name)) {
            c.report(name + " is given twice");
            continue;
        }
        data.scenario.values[name] = c.text("value");
    }
}

}  // namespace

int Unit::total_aircraft() const {
    int total = 0;
    for (std::size_t g = 0; g < 4; ++g) total += ready[g] + repair[g];
    return total;
}

std::string Scenario::text(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

int Scenario::integer(const std::string& name) const {
    const std::string value = text(name);
    int parsed = 0;
    std::from_chars(value.data(), value.data() + value.size(), parsed);
    return parsed;
}

std::vector<int> Scenario::integers(const std::string& name) const {
    std::vector<int> list;
    for (const std::string& part : split(text(name), ',')) {
        int parsed = 0;
        if (std::from_chars(part.data(), part.data() + part.size(), parsed).ec == std::errc()) {
            list.push_back(parsed);
        }
    }
    return list;
}

GameData build_game_data(const Table& aircraft, const Table& events, const Table& locations,
                         const Table& units, const Table& scenario,
                         std::vector<Problem>& problems) {
    GameData data;
    read_aircraft(aircraft, data, problems);
    read_events(events, data, problems);
    read_locations(locations, data, problems);
    read_units(units, data, problems);
    read_scenario(scenario, data, problems);
    return data;
}

GameData read_game_data(const std::string& folder, std::vector<Problem>& problems) {
    const auto path = [&](const char* file) { return folder + "/" + file; };
    return build_game_data(Table::read(path("aircraft.txt"), "aircraft.txt", problems),
                           Table::read(path("events.txt"), "events.txt", problems),
                           Table::read(path("locations.txt"), "locations.txt", problems),
                           Table::read(path("units.txt"), "units.txt", problems),
                           Table::read(path("scenario.txt"), "scenario.txt", problems), problems);
}

}  // namespace content
