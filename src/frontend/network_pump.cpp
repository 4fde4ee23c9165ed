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
    if (network::NetworkSession* network = network::Find_Network(m_game)) network->keep_alive();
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
