#include "platform/ui/control_array.h"

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace platform::ui {

namespace {

// Routes an element's events to the array's shared handlers, read at call time so handlers
// assigned after the element was made still apply.
void bind(ControlArrayBase& array, Control& element, int index) {
    ControlArrayBase* a = &array;
    element.Click = [a, index] {
        if (a->Click) a->Click(index);
    };
    element.DblClick = [a, index] {
        if (a->DblClick) a->DblClick(index);
    };
    element.MouseDown = [a, index](int b, int s, float x, float y) {
        if (a->MouseDown) a->MouseDown(index, b, s, x, y);
    };
    element.MouseUp = [a, index](int b, int s, float x, float y) {
        if (a->MouseUp) a->MouseUp(index, b, s, x, y);
    };
    element.MouseMove = [a, index](int b, int s, float x, float y) {
        if (a->MouseMove) a->MouseMove(index, b, s, x, y);
    };
    element.KeyDown = [a, index](int& k, int s) {
        if (a->KeyDown) a->KeyDown(index, k, s);
    };
    element.KeyUp = [a, index](int& k, int s) {
        if (a->KeyUp) a->KeyUp(index, k, s);
    };
    element.KeyPress = [a, index](int& k) {
        if (a->KeyPress) a->KeyPress(index, k);
    };
    element.GotFocus = [a, index] {
        if (a->GotFocus) a->GotFocus(index);
    };
    element.LostFocus = [a, index] {
        if (a->LostFocus) a->LostFocus(index);
    };
    if (auto* timer = dynamic_cast<TimerControl*>(&element)) {
        timer->Timer = [a, index] {
            if (a->Timer) a->Timer(index);
        };
    }
}

}  // namespace

Control& ControlArrayBase::element(int index) const {
    auto it = m_elements.find(index);
    if (it == m_elements.end())
        throw std::out_of_range("control array " + m_name + " has no element " +
                                std::to_string(index));
    return *it->second;
}

void ControlArrayBase::Load(int index) {
    if (exists(index))
        throw std::invalid_argument("control array " + m_name + " already has element " +
                                    std::to_string(index));
    if (m_elements.empty())
        throw std::logic_error("control array " + m_name + " has no element to copy");
    const Control& first = *m_elements.begin()->second;
    std::unique_ptr<Control> copy = first.clone(&m_form, m_name);
    copy->m_index = index;
    copy->m_visible = false;
    Control& ref = *copy;
    Control& container = first.m_container ? *first.m_container : static_cast<Control&>(m_form);
    m_form.attach(std::move(copy), container);
    m_elements[index] = &ref;
    bind(*this, ref, index);
}

void ControlArrayBase::Unload(int index) {
    auto it = m_elements.find(index);
    if (it == m_elements.end())
        throw std::out_of_range("control array " + m_name + " has no element " +
                                std::to_string(index));
    Control& element = *it->second;
    m_elements.erase(it);
    m_form.forget(element);
}

void ControlArrayBase::adopt(int index, Control& element) {
    element.m_index = index;
    m_elements[index] = &element;
    bind(*this, element, index);
}

}  // namespace platform::ui
