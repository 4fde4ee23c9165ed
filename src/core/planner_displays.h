// What the raid planner and the raid panel show of a British raid: the route's times and
// distance, and the squadron lists with their totals. The rules compute them; the main window
// view applies them.
#pragma once

#include <string>
#include <vector>

namespace core {

// The route texts of a raid, as the raid panel (and the planner while open) show them.
struct Raid_Route_Texts {
    std::string lblTakeoff;    // "HHMM hrs"
    std::string lblTOT;        // "HHMM hrs"
    std::string lblLanding;    // "HHMM hrs"
    std::string lblTDistance;  // "Distance:  287 miles"
    // lblMenu(0): " Target # 12 -- FlightPulses:  14".
    std::string lblMenu0;

    bool operator==(const Raid_Route_Texts&) const = default;
};

// One row of a planner list: a record's trimmed name and its record number (a unit, a location),
// which the row carries so that a click finds the record again whatever its name.
struct List_Row {
    std::string name;
    int record = 0;

    bool operator==(const List_Row&) const = default;
};

// The planner's two squadron lists of one raid, in unit order, with the planes and tonnage
// captions.
struct Squadron_Lists {
    std::vector<List_Row> available;
    std::vector<List_Row> assigned;
    std::string lblACTotal;  // "Number of Planes:  24"
    std::string lblBombT;    // "Bombing Tonnage:  96"
    // Why the available list is empty, when something explains it.
    std::string why_none;

    bool operator==(const Squadron_Lists&) const = default;
};

}  // namespace core
