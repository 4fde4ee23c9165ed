// Control arrays: elements sharing a name and handlers, told apart by Index, created at run time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

class ControlArrayBase {
public:
    ControlArrayBase(Form& form, std::string name) : m_form(form), m_name(std::move(name)) {}
    virtual ~ControlArrayBase() = default;
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& Name() const { return m_name; }
    bool exists(int index) const { return m_elements.count(index) != 0; }
    int LBound() const { return m_elements.empty() ? 0 : m_elements.begin()->first; }
    int UBound() const { return m_elements.empty() ? -1 : m_elements.rbegin()->first; }
    int Count() const { return int(m_elements.size()); }
    Control& element(int index) const;
    const std::map<int, Control*>& elements() const { return m_elements; }

    // Creates element `index` as a hidden copy of the lowest existing element, in the same
    // container, in front of its siblings. Loading an existing index is an error.
    void Load(int index);
    // Removes and destroys an element created with Load.
    void Unload(int index);

    // Handlers shared by every element, present and future.
    std::function<void(int Index)> Click;
    std::function<void(int Index)> DblClick;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseUp;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseMove;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index)> GotFocus;
    std::function<void(int Index)> LostFocus;
    std::function<void(int Index)> Timer;  // for arrays of timers

    // Used by Form when it creates an element at design time.
    void adopt(int index, Control& element);

private:
    Form& m_form;
    std::string m_name;
    std::map<int, Control*> m_elements;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    using ControlArrayBase::ControlArrayBase;
    T& operator[](int index) const { return static_cast<T&>(element(index)); }
};

}  // namespace platform::ui
