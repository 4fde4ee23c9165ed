// The main window's faces: the picture number of every face its buttons, title and side pictures
// show, in one table that the design, the layout, the views and the button handlers all use.
#pragma once

namespace panels::faces {

// A button's face as shown and while pressed.
struct Face_Pair {
    int up;
    int pressed;
};

// The main menu strip (imgMMenu by index).
inline constexpr Face_Pair kSaveGame{336, 337};
inline constexpr int kSaveGameGreyed = 347;
inline constexpr Face_Pair kZoomIn{334, 333};
inline constexpr Face_Pair kZoomOut{332, 335};
inline constexpr Face_Pair kSendMessage{342, 343};
inline constexpr int kSendMessageGreyed = 346;
inline constexpr Face_Pair kQuitGame{340, 341};
inline constexpr Face_Pair kOptions{344, 345};
inline constexpr Face_Pair kHelp{593, 592};
// The pause button: the face of a paused night ("Resume Game"), of a running one ("Pause Game"),
// and greyed while no night runs.
inline constexpr Face_Pair kPauseWhilePaused{543, 540};
inline constexpr Face_Pair kPauseWhileRunning{544, 539};
inline constexpr int kPauseGreyed = 591;
// The speed button: normal speed (greyed while it cannot be pressed), fast speed and the second
// face of its blink, and the developer's speed, which keeps the face it has.
inline constexpr int kSpeedGreyed = 609;
inline constexpr Face_Pair kSpeedNormal{610, 613};
inline constexpr Face_Pair kSpeedFast{612, 611};
inline constexpr int kSpeedFastBlink = 614;
inline constexpr int kSpeedDeveloperPressed = 611;

// The unit and raid panels' stepping buttons (imgMMenu 4..12), British and German.
inline constexpr Face_Pair kPreviousRaid{439, 440};
inline constexpr Face_Pair kNextRaid{437, 438};
inline constexpr Face_Pair kPreviousUnitBritish{439, 440};
inline constexpr Face_Pair kNextUnitBritish{437, 438};
inline constexpr Face_Pair kPreviousUnitGerman{470, 471};
inline constexpr Face_Pair kNextUnitGerman{472, 473};
inline constexpr Face_Pair kUnitButton8{474, 475};
inline constexpr Face_Pair kUnitButton9{476, 477};
inline constexpr Face_Pair kUnitButton10{478, 479};
inline constexpr Face_Pair kUnitButton12{480, 481};

// The planning menu's buttons (imgPButton by index); button 5 differs by side.
inline constexpr int kPlanningButton0 = 370;
inline constexpr int kPlanningButton1 = 372;
inline constexpr int kPlanningButton2 = 374;
inline constexpr int kPlanningButton3 = 376;
inline constexpr int kPlanningButton4 = 378;
inline constexpr int kPlanningButton5British = 380;
inline constexpr int kPlanningButton5German = 382;
inline constexpr int kPlanningButton6 = 523;
inline constexpr int kPlanningButton7 = 620;
// The cover over the planning menu while a network player waits.
inline constexpr int kMenuCoverBritish = 635;
inline constexpr int kMenuCoverGerman = 636;

// The window buttons and the close boxes of the panels.
inline constexpr int kEndProgram = 633;
inline constexpr int kCloseBox = 364;
inline constexpr int kMaximise = 519;
inline constexpr int kRestore = 520;

// Pictures by side: the title strip, the side picture, the poster and the unit insignia.
inline constexpr int kTitleBritish = 108;
inline constexpr int kTitleGerman = 109;
inline constexpr int kSidePictureBritish = 230;
inline constexpr int kSidePictureGerman = 231;
inline constexpr int kPosterBritish = 187;
inline constexpr int kPosterGerman = 116;
inline constexpr int kInsignia = 187;

}  // namespace panels::faces
