// The game's index ranges (Missions 1..45, Units 0..200 ...) and fixed-size arrays indexed by them.
#pragma once

#include <array>
#include <cstddef>

#include "core/errors.h"

namespace core {

// A closed range first..last of the game's record numbers, walked in order by a range-for:
// `for (int slot : kBritishRaids)`. A range whose last is below its first is empty.
struct IndexRange {
    int first = 0;
    int last = -1;

    class Iterator {
    public:
        using value_type = int;
        using difference_type = int;

        constexpr Iterator() = default;
        constexpr explicit Iterator(int value) : m_value(value) {}
        constexpr int operator*() const { return m_value; }
        constexpr Iterator& operator++() {
            ++m_value;
            return *this;
        }
        constexpr Iterator operator++(int) {
            Iterator before = *this;
            ++m_value;
            return before;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        int m_value = 0;
    };

    constexpr Iterator begin() const { return Iterator{first}; }
    constexpr Iterator end() const { return Iterator{last < first ? first : last + 1}; }
    constexpr int size() const { return last < first ? 0 : last - first + 1; }
    constexpr bool contains(int index) const { return index >= first && index <= last; }
    constexpr bool operator==(const IndexRange&) const = default;
};

// The game's numbers index records directly, so an array keeps its given first and last index.
// Every access is checked: an index outside the range is a caller's error, reported as the
// game-rule error IndexOutOfRange so that the code meeting it can skip the rest of its step.
template <class T, int First, int Last>
class IndexedArray {
    static_assert(Last >= First);

public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First + 1);

    T& operator[](int index) { return m_items[offset(index)]; }
    const T& operator[](int index) const { return m_items[offset(index)]; }

    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    static constexpr std::size_t size() { return kSize; }
    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    void fill(const T& value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const IndexedArray&) const = default;

private:
    static std::size_t offset(int index) {
        if (!contains(index)) throw IndexOutOfRange(index, First, Last);
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, kSize> m_items{};
};

}  // namespace core
