#include "frontend/network_pump.h"

#include "core/game.h"
#include "network/network_session.h"

namespace frontend {

NetworkPump::NetworkPump(platform::ui::Application& app, core::Game& game)
    : m_app(app), m_game(game) {
    m_app.set_pump(this);
}

NetworkPump::~NetworkPump() {
    if (m_app.pump() == this) m_app.set_pump(nullptr);
}

void NetworkPump::keep_alive() {
    network::NetworkSession* network = network::Find_Network(m_game);
    if (network == nullptr) return;
    network->keep_alive();
    // The loss of the other computer is told from the waits of a night's pulse too, so that a
    // night whose pulses wait on their reports is not played on past the promised time; under a
    // modal window it waits until the window is answered.
    if (m_app.modal_form() == nullptr) network->hand_on_loss();
}

void NetworkPump::pump_one() {
    if (network::NetworkSession* network = network::Find_Network(m_game)) network->pump_one();
}

bool NetworkPump::waiting() const {
    const network::NetworkSession* network = network::Find_Network(m_game);
    return network != nullptr && network->waiting();
}

bool NetworkPump::active() const {
    const network::NetworkSession* network = network::Find_Network(m_game);
    return network != nullptr && network->active();
}

}  // namespace frontend
