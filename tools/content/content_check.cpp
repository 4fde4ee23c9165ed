// Validates the content tables; with --list prints the locations and units as Markdown tables.
#include <cstdio>
#include <string>
#include <string_view>

#include "game_data.h"
#include "map_regions.h"
#include "validate.h"

namespace {

const char* kind_name(int kind) {
    switch (kind) {
        case 1:
            return "airfield";
        case 2:
            return "city";
        case 3:
            return "flak site";
        case 4:
            return "radar site";
        default:
            return "free";
    }
}

void print_listing(const content::GameData& data) {
    std::printf("| # | Name | Kind | Lat | Lon | Map X | Map Y | Area | Acres | Flak | Unit |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int n = 1; n <= content::kLocationCount; ++n) {
        const auto& l = data.locations[static_cast<std::size_t>(n)];
        if (!l.defined) continue;
        std::printf("| %d | %s | %s | %.3f | %.3f | %.0f | %.0f | %d | %d | %d | %d |\n", n,
                    l.name.c_str(), kind_name(l.kind), l.place.latitude, l.place.longitude,
                    l.point.X, l.point.Y, content::map_area(l.point), l.size_acres, l.flak,
                    l.based_unit);
    }
    std::printf("\n| # | Unit | Side | Weeks | Aircraft | Strength | Base |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int n = 1; n <= content::kUnitCount; ++n) {
        const auto& u = data.units[static_cast<std::size_t>(n)];
        if (!u.defined) continue;
        std::string types;
        for (const int code : u.ac_type) {
            if (code == 0) continue;
            if (!types.empty()) types += ", ";
            types += data.aircraft[static_cast<std::size_t>(code)].name;
        }
        std::string base = u.side == 1 ? "England" : "-";
        if (u.airfield > 0)
            base = data.locations[static_cast<std::size_t>(u.airfield)].name + " (" +
                   std::to_string(u.airfield) + ")";
        std::printf("| %d | %s | %s | %d-%d | %s | %d | %s |\n", n, u.name.c_str(),
                    u.side == 1 ? "British" : "German", u.arrival, u.departure, types.c_str(),
                    u.total_aircraft(), base.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: content_check <content folder> [--list]\n");
        return 2;
    }
    std::vector<content::Problem> problems;
    const content::GameData data = content::read_game_data(argv[1], problems);
    for (auto& p : content::validate(data)) problems.push_back(std::move(p));
    if (argc > 2 && std::string_view(argv[2]) == "--list") print_listing(data);
    for (const auto& p : problems)
        std::fprintf(stderr, "%s: %s\n", p.where.c_str(), p.what.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "content check failed: %zu problem(s)\n", problems.size());
        return 1;
    }
    return 0;
}
