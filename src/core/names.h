// The display names of the game's codes: aircraft types, flight phases, unit statuses, ratings
// and mission types. Fixed tables, independent of the data files.
#pragma once

#include <array>
#include <string>

namespace core {

// Codes 0..50, mostly padded to 13 characters; other codes give an empty text.
std::string Aircraft_Name(int code);
// Flight phase (Mission.Activity) as a word; unlisted phases give an empty text.
std::string Activity_Name(int activity);
// Unit status 0..6; other codes give an empty text.
std::string Status_Name(int status);
// A 0..100 value as a rating word; outside 0..100 "** " + Str(value) + " **".
std::string Rating_Name(int value);
// Mission type; unlisted codes give an empty text.
std::string Mission_Type_Name(int type);

// The industries a location can hold, by code (0 none).
inline constexpr std::array<const char*, 14> kIndustryNames{"None",
                                                            "Aircraft Factory",
                                                            "Armaments",
                                                            "Ball Bearings",
                                                            "Chemicals",
                                                            "Electricity",
                                                            "Petroleum",
                                                            "Railyards",
                                                            "Rubber",
                                                            "Shipyard",
                                                            "Steel",
                                                            "U-Boat",
                                                            "V-Weapons Launch Site",
                                                            "V-Weapons Research Site"};

}  // namespace core
