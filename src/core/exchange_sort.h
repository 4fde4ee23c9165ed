// The one sort of the computer opponent's short lists and the information lists: an exchange sort
// whose ties fall out the same way every time, so that a seeded game makes the same choices on
// every machine.
#pragma once

#include "core/utilities.h"

namespace core {

// Orders entries first..last of `list` (an array of 16-bit ids indexed from `first`): for each
// position i and each later position j, the two are exchanged when key(list[j]) < key(list[i])
// (or > with `descending`). Keys are read from the records at each compare, never cached.
template <class List, class KeyOf>
void Exchange_Sort(List& list, int first, int last, KeyOf key_of, bool descending = false) {
    for (int i = first; i < last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            const auto key_i = key_of(list[i]);
            const auto key_j = key_of(list[j]);
            if (descending ? key_i < key_j : key_j < key_i) Swap_Data(list[i], list[j]);
        }
    }
}

}  // namespace core
