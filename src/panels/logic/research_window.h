// The research and development window's rules without its window: the four investments of one
// opening, the sixteen arrows, the three buttons, the value labels and the result line.
#pragma once

#include <array>
#include <map>
#include <string>

#include "campaign/research.h"

namespace core {
class Game;
}

namespace panels {

// The arrows' faces.
inline constexpr int kReduceFace = 562, kReduceDisabledFace = 566;
inline constexpr int kRaiseFace = 564, kRaiseDisabledFace = 567;
// The arrows of each kind: 0..3 on the German panel (slots 1..4), 4..7 on the British panel.
inline constexpr int kResearchArrows = 8;

// How a value label is inked: in the panel's own ink, in the highlight-text colour of the
// levels as they open, in yellow for a level just raised.
enum class Value_Ink { Plain, Highlight, Yellow };

struct Value_Label {
    std::string Caption;
    Value_Ink Ink = Value_Ink::Plain;
};

struct Arrow_State {
    int Face = 0;
    bool Enabled = false;
};

// One opening of the research window for the player's side. Opening runs the window's load:
// the gaps brought up to date, the side's count of the turn taken up, every label and arrow set.
class Research_Window_Model {
public:
    explicit Research_Window_Model(core::Game& game);

    // The side whose panel is in front: the player's.
    int side() const { return m_side; }
    bool british() const;

    // The arrows' faces and states from the count, this opening's investments and the locks.
    void Display_TechButtons();
    // Arrow `index` (0..7) released.
    void Raise(int index);
    void Reduce(int index);
    // The three buttons released, and the close box clicked.
    void Complete();
    void Cancel();
    void Exit();
    void Close_Box();

    // The investment of slot 1..4 in this opening.
    int investment(int slot) const;

    // What the window shows.
    std::array<Arrow_State, kResearchArrows> Less{};
    std::array<Arrow_State, kResearchArrows> More{};
    // lblValue by index: 1..3, 11..14, 21..24 on the German panel, 31..33, 41..44, 51..54 on
    // the British one.
    std::map<int, Value_Label> Values;
    std::string Label2;
    bool Label2_Visible = true;
    std::string Results;
    // The result line in yellow after a success, in light red after a failure.
    bool Results_Succeeded = false;
    bool Results_Visible = false;
    // Shape1: around the command points line, and around the result line after a completion.
    int Shape1_Left = 100, Shape1_Width = 139;
    bool Complete_Visible = true, Cancel_Visible = true, Exit_Visible = false;
    bool RD_Completed = false;
    // Set when a button or the close box has closed the window.
    bool Closed = false;

private:
    int16_t& side_points16();
    void show_points();
    void show_investments();
    int slot_of(int index) const;
    void lock_row(int slot);

    core::Game& m_game;
    int m_side;
    std::array<int, campaign::kResearchSlots + 1> m_investment{};
};

// The command points caption of the window: "Command Points: " and the points.
std::string Research_Points_Caption(int points);

}  // namespace panels
