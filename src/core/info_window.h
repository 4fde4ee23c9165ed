// What the information window shows: a list with its header, lines and selected row, the German
// flak labels, the unit command panel's texts and buttons and its airfield choices. The rules
// compute them; the main window applies them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// The information window's kinds (Info_List_Kind).
inline constexpr int kInfoWeather = 0, kInfoAirfields = 1, kInfoCities = 2, kInfoUnits = 3;
inline constexpr int kInfoCommandPoints = 5;

// The three labels of the German flak panel under the city list.
struct Flak_Labels {
    std::string lblFlak;
    std::string LblFlakR;
    std::string lblFlakMove;

    bool operator==(const Flak_Labels&) const = default;
};

// The mask over the title of the column the list is sorted by.
struct Info_Mask {
    std::string Caption;
    int Left = 0;

    bool operator==(const Info_Mask&) const = default;
};

// One filling of the information window's list (airfields, cities or units).
struct Info_List_Display {
    int Kind = 0;
    int Side = 0;
    std::string Header;
    std::vector<std::string> Lines;
    // The selected row, counted from 1; 0 for an empty list, which selects nothing.
    int Selected_Row = 0;
    // The mask moved onto its column's title when the list is in record order; else it stays
    // where the last header click put it. It is shown either way.
    std::optional<Info_Mask> Mask;
    // The German player's panels: the flak labels under the city list, and whether the repair
    // button under the airfield list can be used.
    std::optional<Flak_Labels> Flak;
    std::optional<bool> Repair_Enabled;

    bool operator==(const Info_List_Display&) const = default;
};

// The unit command panel for one unit: the status and airfield texts of its two lists, and its
// seven order buttons, all enabled or all disabled, with the refit button's own rule.
struct Unit_Orders_Display {
    std::string Status_Text;
    std::string Airfield_Text;
    bool Buttons_Enabled = false;
    bool Refit_Enabled = false;

    bool operator==(const Unit_Orders_Display&) const = default;
};

// The unit command panel's list of airfields a Gruppe can move to, whether it can be used and
// the text it shows.
struct Airfield_Choices {
    std::vector<std::string> Names;
    bool Enabled = false;
    std::string Text;

    bool operator==(const Airfield_Choices&) const = default;
};

// Controls of the unit command panel shown (in front) or hidden by an order; a control left
// unset keeps its state.
struct Unit_Command_Controls {
    std::optional<bool> Status_Box;    // cboUStatus
    std::optional<bool> Airfield_Box;  // cboAirfield
    std::optional<bool> Type_Box;      // cboReplaceA
    std::optional<bool> Replacement;   // imgRAc with lblReplaceA(0) and lblReplaceA(1)

    bool operator==(const Unit_Command_Controls&) const = default;
};

// The replacement panel's two labels: the pool drawn from (lblReplaceA(1)) and its count
// (lblReplaceA(0)).
struct Replacement_Labels {
    std::string Pool;
    std::string Count;

    bool operator==(const Replacement_Labels&) const = default;
};

}  // namespace core
