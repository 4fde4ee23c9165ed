// Names inside a class, an enumeration or a function body are not at file scope.
#include "frontend/roll_window.h"

namespace frontend {

namespace {

struct Roll_Row {
    int kLimit = 0;
    int roll_of() const { return kLimit; }
};

enum class Face { kLimit, roll_of };

}  // namespace

int Roll_Window::rows() const {
    static const Roll_Row row{};
    constexpr int kLimit = 3;
    return row.roll_of() + kLimit + static_cast<int>(Face::roll_of);
}

}  // namespace frontend
