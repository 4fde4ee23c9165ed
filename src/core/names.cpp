#include "core/names.h"

#include <array>
#include <string_view>

#include "core/numbers.h"
#include "core/records.h"

namespace core {

namespace {

// The exact texts, blanks included: a few names are longer than 13 characters and codes 0 and
// 9 shorter, and the panels show them as they are.
constexpr std::array<std::string_view, 51> kAircraftNames = {
    "None     ",     "Wellington X ",  "Stirling III  ",  "Halifax II   ",     "Lancaster III",
    "Mosquito IX  ", "Mosquito II NF", "Mosquito XIX NF", "Beaufigher VIF NF", "Fortress III",
    "Do 215B-5    ", "Do 217J-2    ",  "Do 217N-1/U1 ",   "Do 217N-2/R22",     "Do 217N-2    ",
    "Bf 110C      ", "Bf 110D      ",  "Bf 110D-1/U1 ",   "Bf 110E      ",     "Bf 110E-1/U1 ",
    "Bf 110F-4    ", "Bf 110F-4/U1 ",  "Bf 110F-4a   ",   "Bf 110G-4    ",     "Bf 110G-4/U1 ",
    "Bf 110G-4/U5 ", "Bf 110G-4/U6 ",  "Bf 110G-4a   ",   "Bf 110G-4a/R1",     "Bf 110G-4a/R3",
    "Bf 110G-4b/R3", "Bf 110G-4c/R3",  "Ju 88C-2     ",   "Ju 88C-4     ",     "Ju 88C-6b    ",
    "Ju 88R-1     ", "Ju 88C-6c    ",  "Ju 88G-1     ",   "He 219A-0    ",     "He 219A-2    ",
    "He 219A-5    ", "He 219A-6    ",  "He 219A-7    ",   "Ta 154A-1    ",     "Bf 109E      ",
    "Bf 109F      ", "Bf 109G-5    ",  "Bf 109G-6    ",   "Bf 109G-10   ",     "Fw 190A-5    ",
    "Fw 190A-8    ",
};

constexpr std::array<std::string_view, 7> kStatusNames = {
    "Alert", "Training", "Rest", "Committed", "Recovery", "Returning to Base", "Readying Aircraft",
};

struct RatingBand {
    int upper;
    std::string_view name;
};
// Tested in order; a value on a band edge takes the lower band.
constexpr std::array<RatingBand, 11> kRatingBands = {{
    {5, "Shattered"},
    {15, "Broken"},
    {25, "Terrible"},
    {35, "Very Bad"},
    {45, "Bad"},
    {55, "Poor"},
    {65, "Marginal"},
    {75, "Average"},
    {85, "Good"},
    {95, "Excellent"},
    {100, "Superior"},
}};

}  // namespace

std::string Aircraft_Name(int code) {
    if (code < 0 || code >= static_cast<int>(kAircraftNames.size())) return {};
    return std::string(kAircraftNames[static_cast<std::size_t>(code)]);
}

std::string Activity_Name(int activity) {
    switch (activity) {
        case 0:
        case 1:
            return "On-ground";
        case 2:
            return "Taking-off";
        case 3:
        case 4:
        case 5:
            return "Assembling";
        case 6:
        case 17:
            return "Flying";
        case 7:
            return "Bombing";
        case 10:
            return "Intercepting";
        case 11:
            return "Patrolling";
        case 12:
            return "Attacking";
        case 18:
        case 19:
            return "Landing";
        case 20:
            return "Landed";
        default:
            return kRefuellingActivities.contains(activity) ? "Refueling" : "";
    }
}

std::string Status_Name(int status) {
    if (status < 0 || status >= static_cast<int>(kStatusNames.size())) return {};
    return std::string(kStatusNames[static_cast<std::size_t>(status)]);
}

std::string Rating_Name(int value) {
    if (value >= 0) {
        for (const RatingBand& band : kRatingBands) {
            if (value <= band.upper) return std::string(band.name);
        }
    }
    return "** " + Str(value) + " **";
}

std::string Mission_Type_Name(int type) {
    switch (type) {
        case 0:
            return "None";
        case 1:
            return "Main Force";
        case 2:
            return "Pathfinder";
        case 3:
            return "Spoof";
        case 4:
            return "Intruder";
        case 5:
        case 15:
            return "Nightfighter";
        case 16:
            return "Wilde Sau";
        default:
            return {};
    }
}

}  // namespace core
