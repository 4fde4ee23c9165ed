// Control arrays whose elements belong to different panels: each panel's design takes the clicks
// of its own indexes and passes the others on.
#pragma once

#include <functional>
#include <utility>

namespace panels {

// Handles `index` of a control array's clicks and passes every other index on to the handler
// the array had before.
inline void Handle_Click(std::function<void(int)>& click, int index,
                         std::function<void()> handler) {
    click = [index, handler = std::move(handler), before = click](int Index) {
        if (Index == index) {
            handler();
        } else if (before) {
            before(Index);
        }
    };
}

}  // namespace panels
