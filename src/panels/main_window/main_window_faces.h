// The main window's faces: the picture number of every face its buttons, title and side pictures
// show, in one table that the design, the layout, the views and the button handlers all use.
#pragma once

#include "core/menu_faces.h"

namespace panels::faces {

// A button's face as shown and while pressed.
struct Face_Pair {
    int up;
    int pressed;
};

// The main menu strip (imgMMenu by index).
inline constexpr int kSaveGameFace = 336, kSaveGamePressedFace = 337;
inline constexpr Face_Pair kSaveGame{kSaveGameFace, kSaveGamePressedFace};
inline constexpr int kSaveGameGreyedFace = 347;
inline constexpr int kZoomInFace = 334, kZoomInPressedFace = 333;
inline constexpr Face_Pair kZoomIn{kZoomInFace, kZoomInPressedFace};
inline constexpr int kZoomOutFace = 332, kZoomOutPressedFace = 335;
inline constexpr Face_Pair kZoomOut{kZoomOutFace, kZoomOutPressedFace};
inline constexpr int kSendMessageFace = 342, kSendMessagePressedFace = 343;
inline constexpr Face_Pair kSendMessage{kSendMessageFace, kSendMessagePressedFace};
inline constexpr int kSendMessageGreyedFace = 346;
inline constexpr int kQuitGameFace = 340, kQuitGamePressedFace = 341;
inline constexpr Face_Pair kQuitGame{kQuitGameFace, kQuitGamePressedFace};
inline constexpr int kOptionsFace = 344, kOptionsPressedFace = 345;
inline constexpr Face_Pair kOptions{kOptionsFace, kOptionsPressedFace};
inline constexpr int kHelpFace = 593, kHelpPressedFace = 592;
inline constexpr Face_Pair kHelp{kHelpFace, kHelpPressedFace};
// The pause button: the face of a paused night ("Resume Game"), of a running one ("Pause Game"),
// and greyed while no night runs.
inline constexpr int kPauseWhilePausedFace = 543, kPauseWhilePausedPressedFace = 540;
inline constexpr Face_Pair kPauseWhilePaused{kPauseWhilePausedFace, kPauseWhilePausedPressedFace};
inline constexpr int kPauseWhileRunningFace = 544, kPauseWhileRunningPressedFace = 539;
inline constexpr Face_Pair kPauseWhileRunning{kPauseWhileRunningFace,
                                              kPauseWhileRunningPressedFace};
inline constexpr int kPauseGreyedFace = 591;
// The speed button: normal speed (greyed while it cannot be pressed), fast speed and the second
// face of its blink, and the developer's speed, which keeps the face it has.
inline constexpr int kSpeedGreyedFace = core::menu_faces::kSpeedGreyedFace;
inline constexpr int kSpeedNormalFace = core::menu_faces::kSpeedNormalFace;
inline constexpr int kSpeedNormalPressedFace = 613;
inline constexpr Face_Pair kSpeedNormal{kSpeedNormalFace, kSpeedNormalPressedFace};
inline constexpr int kSpeedFastFace = core::menu_faces::kSpeedFastFace;
inline constexpr int kSpeedFastPressedFace = 611;
inline constexpr Face_Pair kSpeedFast{kSpeedFastFace, kSpeedFastPressedFace};
inline constexpr int kSpeedFastBlinkFace = 614;
inline constexpr int kSpeedDeveloperPressedFace = 611;

// The unit and raid panels' stepping buttons (imgMMenu 4..12), British and German.
inline constexpr int kPreviousRaidFace = 439, kPreviousRaidPressedFace = 440;
inline constexpr Face_Pair kPreviousRaid{kPreviousRaidFace, kPreviousRaidPressedFace};
inline constexpr int kNextRaidFace = 437, kNextRaidPressedFace = 438;
inline constexpr Face_Pair kNextRaid{kNextRaidFace, kNextRaidPressedFace};
inline constexpr int kPreviousUnitBritishFace = 439, kPreviousUnitBritishPressedFace = 440;
inline constexpr Face_Pair kPreviousUnitBritish{kPreviousUnitBritishFace,
                                                kPreviousUnitBritishPressedFace};
inline constexpr int kNextUnitBritishFace = 437, kNextUnitBritishPressedFace = 438;
inline constexpr Face_Pair kNextUnitBritish{kNextUnitBritishFace, kNextUnitBritishPressedFace};
inline constexpr int kPreviousUnitGermanFace = 470, kPreviousUnitGermanPressedFace = 471;
inline constexpr Face_Pair kPreviousUnitGerman{kPreviousUnitGermanFace,
                                               kPreviousUnitGermanPressedFace};
inline constexpr int kNextUnitGermanFace = 472, kNextUnitGermanPressedFace = 473;
inline constexpr Face_Pair kNextUnitGerman{kNextUnitGermanFace, kNextUnitGermanPressedFace};
inline constexpr int kUnitButton8Face = 474, kUnitButton8PressedFace = 475;
inline constexpr Face_Pair kUnitButton8{kUnitButton8Face, kUnitButton8PressedFace};
inline constexpr int kUnitButton9Face = 476, kUnitButton9PressedFace = 477;
inline constexpr Face_Pair kUnitButton9{kUnitButton9Face, kUnitButton9PressedFace};
inline constexpr int kUnitButton10Face = 478, kUnitButton10PressedFace = 479;
inline constexpr Face_Pair kUnitButton10{kUnitButton10Face, kUnitButton10PressedFace};
inline constexpr int kUnitButton12Face = 480, kUnitButton12PressedFace = 481;
inline constexpr Face_Pair kUnitButton12{kUnitButton12Face, kUnitButton12PressedFace};

// The planning menu's buttons (imgPButton by index); button 5 differs by side.
inline constexpr int kPlanningButton0Face = 370;
inline constexpr int kPlanningButton1Face = 372;
inline constexpr int kPlanningButton2Face = 374;
inline constexpr int kPlanningButton3Face = 376;
inline constexpr int kPlanningButton4Face = 378;
inline constexpr int kPlanningButton5BritishFace = 380;
inline constexpr int kPlanningButton5GermanFace = 382;
inline constexpr int kPlanningButton6Face = 523;
inline constexpr int kPlanningButton7Face = 620;
// The cover over the planning menu while a network player waits.
inline constexpr int kMenuCoverBritishFace = 635;
inline constexpr int kMenuCoverGermanFace = 636;

// The window buttons and the close boxes of the panels.
inline constexpr int kEndProgramFace = 633;
inline constexpr int kCloseBoxFace = 364;
inline constexpr int kMaximiseFace = 519;
inline constexpr int kRestoreFace = 520;
inline constexpr int kRestoreDarkFace = 521;

// Pictures by side: the title strip, the side picture, the poster and the unit insignia.
inline constexpr int kTitleBritishFace = 108;
inline constexpr int kTitleGermanFace = 109;
inline constexpr int kSidePictureBritishFace = 230;
inline constexpr int kSidePictureGermanFace = 231;
inline constexpr int kPosterBritishFace = 187;
inline constexpr int kPosterGermanFace = 116;
inline constexpr int kInsigniaFace = 187;

}  // namespace panels::faces
