// What the unit panel, the airplane data panel and the raid panel show, as the panels' rules
// compute it for the main window view to apply. A text left empty (std::nullopt) keeps the text
// its label has.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {

// One aircraft group of the unit panel: its picture and the line under it, or both hidden.
struct Aircraft_Group_Display {
    bool visible = false;
    int picture = 0;
    std::string caption;

    bool operator==(const Aircraft_Group_Display&) const = default;
};

// The Gruppe order buttons imgMMenu(8), (9), (10) and (12), in that order.
struct Order_Buttons_Display {
    std::array<int, 4> faces{};
    std::array<bool, 4> enabled{};
    // The two intercept buttons (8 and 12) shown or hidden; none keeps them as they are.
    std::optional<bool> intercept_visible;
    std::optional<bool> city_order_visible;

    bool operator==(const Order_Buttons_Display&) const = default;
};

// Where the destination marker of the shown Gruppe's sortie goes on both maps.
enum class Destination_Marker { Keep, Place, Park };

// The unit panel: its texts, the four aircraft groups, the insignia and the order buttons.
struct Unit_Panel_Display {
    std::optional<std::string> lblUName, lblStatus, lblActivity, lblMission, lblFuel, lblAirfield,
        lblNSorties, lblNLosses, lblNkills;
    // Groups 1..4 at indexes 0..3.
    std::array<Aircraft_Group_Display, 4> groups{};
    // The small emblem (ImgUInsignia2) and the large insignia (imgUInsignia); 0 keeps the
    // picture. The large one shows `insignia_fallback` when its own picture does not exist.
    int small_insignia = 0;
    int insignia = 0;
    int insignia_fallback = 0;
    // imgUInsignia moved to top 45.
    bool insignia_placed = false;
    std::optional<Order_Buttons_Display> order_buttons;
    Destination_Marker destination = Destination_Marker::Keep;
    // The destination's map point, for Place.
    double dest_x = 0, dest_y = 0;

    bool operator==(const Unit_Panel_Display&) const = default;
};

// The list of the German units set against the shown raid, each row with its unit number.
struct Interceptor_List {
    std::string caption;
    bool enabled = false;
    std::vector<std::string> names;
    std::vector<int> units;

    bool operator==(const Interceptor_List&) const = default;
};

// The raid panel: its texts, the raid's icon (an icon file of the install folder) and, for the
// German player, the interceptors.
struct Raid_Panel_Display {
    // The raid slot shown (31..45); 0 for none.
    int slot = 0;
    std::optional<std::string> lblRaidNumber, lblMType, lblMAircraftN, lblMHeading, lblMTarget;
    std::string icon_path;
    // picInterceptors shown or hidden; none keeps it.
    std::optional<bool> interceptors_visible;
    std::optional<Interceptor_List> interceptors;

    bool operator==(const Raid_Panel_Display&) const = default;
};

// The airplane data panel: one aircraft type, or two side by side.
struct Plane_Data_Display {
    bool british = false;
    // The two pictures (imgPData(1), imgPData(2)).
    std::array<int, 2> pictures{};
    // Width and place; none keeps them.
    std::optional<int> width, left, top;
    // Name, speed, range, firepower, EW and bomb load of each column.
    std::array<std::string, 6> first, second;

    bool operator==(const Plane_Data_Display&) const = default;
};

}  // namespace core
