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

// The raid panel's stepping buttons (imgMMenu 4 and 5), a roundel with an arrow.
inline constexpr int kNextRaidFace = 439, kNextRaidPressedFace = 440;
inline constexpr Face_Pair kNextRaid{kNextRaidFace, kNextRaidPressedFace};
inline constexpr int kPreviousRaidFace = 437, kPreviousRaidPressedFace = 438;
inline constexpr Face_Pair kPreviousRaid{kPreviousRaidFace, kPreviousRaidPressedFace};
// The unit panel's stepping buttons (imgMMenu 6 and 7): the roundel's for squadrons, a cross with
// an arrow for Gruppen.
inline constexpr int kNextUnitBritishFace = 439, kNextUnitBritishPressedFace = 440;
inline constexpr Face_Pair kNextUnitBritish{kNextUnitBritishFace, kNextUnitBritishPressedFace};
inline constexpr int kPreviousUnitBritishFace = 437, kPreviousUnitBritishPressedFace = 438;
inline constexpr Face_Pair kPreviousUnitBritish{kPreviousUnitBritishFace,
                                                kPreviousUnitBritishPressedFace};
inline constexpr int kNextUnitGermanFace = 470, kNextUnitGermanPressedFace = 471;
inline constexpr Face_Pair kNextUnitGerman{kNextUnitGermanFace, kNextUnitGermanPressedFace};
inline constexpr int kPreviousUnitGermanFace = 472, kPreviousUnitGermanPressedFace = 473;
inline constexpr Face_Pair kPreviousUnitGerman{kPreviousUnitGermanFace,
                                               kPreviousUnitGermanPressedFace};
// The Gruppe's orders (imgMMenu 8, 9, 10 and 12): intercept a raid, patrol, return to base and
// the order onto a city.
inline constexpr int kInterceptFace = 474, kInterceptPressedFace = 475;
inline constexpr Face_Pair kIntercept{kInterceptFace, kInterceptPressedFace};
inline constexpr int kPatrolFace = 476, kPatrolPressedFace = 477;
inline constexpr Face_Pair kPatrol{kPatrolFace, kPatrolPressedFace};
inline constexpr int kReturnToBaseFace = 478, kReturnToBasePressedFace = 479;
inline constexpr Face_Pair kReturnToBase{kReturnToBaseFace, kReturnToBasePressedFace};
inline constexpr int kCityOrderFace = 480, kCityOrderPressedFace = 481;
inline constexpr Face_Pair kCityOrder{kCityOrderFace, kCityOrderPressedFace};

// The planning menu's buttons (imgPButton 0..7); the unit status button differs by side.
inline constexpr int kWeatherForecastFace = 370;
inline constexpr int kTargetStatusFace = 372;
inline constexpr int kPlanRaidFace = 374;
inline constexpr int kAirfieldStatusFace = 376;
inline constexpr int kCampaignStatusFace = 378;
inline constexpr int kUnitStatusBritishFace = 380;
inline constexpr int kUnitStatusGermanFace = 382;
inline constexpr int kExitPlanningFace = 523;
inline constexpr int kResearchFace = 620;
// The picture of the side's planning menu (imgMenuOff), shown in its place while the menu is off.
inline constexpr int kPlanningMenuOffBritishFace = 635;
inline constexpr int kPlanningMenuOffGermanFace = 636;

// The window buttons and the close boxes of the panels. The maximise button shows a single frame
// while the window fills the screen and two frames while it is a window, darker when released.
inline constexpr int kEndProgramFace = 633;
inline constexpr int kCloseBoxFace = 364;
inline constexpr int kFullScreenFace = 519;
inline constexpr int kWindowedFace = 520;
inline constexpr int kMaximiseReleasedFace = 521;

// Pictures by side: the title strip, the side picture, the poster and the unit insignia.
inline constexpr int kTitleBritishFace = 108;
inline constexpr int kTitleGermanFace = 109;
inline constexpr int kSidePictureBritishFace = 230;
inline constexpr int kSidePictureGermanFace = 231;
inline constexpr int kPosterBritishFace = 187;
inline constexpr int kPosterGermanFace = 116;
inline constexpr int kInsigniaFace = 187;

}  // namespace panels::faces
