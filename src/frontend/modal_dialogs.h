// The real question view: the question box, the notice box, the file-error notice and the
// new-aircraft notice as modal windows of the game's Application, and the unit-list notice that
// stays up beside the game.
#pragma once

#include <string>
#include <vector>

#include "core/views.h"

namespace core {
class Game;
}

namespace frontend {

// The main window owns one and installs it as the game's question view while it is loaded; a
// test without a main window may install its own.
class ModalDialogs final : public core::QuestionView {
public:
    explicit ModalDialogs(core::Game& game) : m_game(game) {}
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;

    std::string question_box(const core::QuestionState& question, int top_mode) override;
    void notice_box(const std::string& text) override;
    std::string file_error_notice(const core::QuestionState& question) override;
    void new_aircraft_notice() override;
    void unit_list_notice(const core::QuestionState& notice,
                          const std::vector<std::string>& names) override;
    void side_notice(const core::QuestionState& notice) override;

private:
    core::Game& m_game;
};

}  // namespace frontend
