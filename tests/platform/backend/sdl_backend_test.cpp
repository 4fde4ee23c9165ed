// The real window's ways out: its close box is a Quit the game may refuse (its quit question),
// while a termination signal is a Terminate, which ends the program whatever it shows.
#include "platform/backend/sdl_backend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <string>

namespace platform::backend {
namespace {
namespace VARNMOOR_UNITY_ID {

// The next event the backend hands on, or none, within a bounded number of polls.
std::optional<InputEvent::Type> next_event(SdlBackend& backend) {
    InputEvent event;
    for (int pass = 0; pass < 100; ++pass) {
        if (backend.poll(event)) return event.type;
    }
    return std::nullopt;
}

TEST(SdlBackendWaysOut, TheCloseBoxIsAQuitAndATerminationSignalATerminate) {
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::create({}, &error);
    ASSERT_NE(backend, nullptr) << error;
    InputEvent drained;
    for (int pass = 0; pass < 100 && backend->poll(drained); ++pass) {
    }

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(backend->window());
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    EXPECT_EQ(next_event(*backend), InputEvent::Type::Quit) << "the close box";

    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(next_event(*backend), InputEvent::Type::Terminate) << "a termination signal";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::backend
