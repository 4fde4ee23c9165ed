// DriveListBox: the places the load and save dialog can start from, as a drop-down list.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/combo_box.h"

namespace platform::ui {

// Linux has no drive letters: the program names the roots it offers (the saved-games folder,
// the home folder, "/"), each a (label, path) pair. Drive is the chosen root's path, so a
// folder list can take it as its Path; Change is raised when it changes, from code or by the
// player. The list shows the labels.
class DriveListBox : public ComboBox {
public:
    DriveListBox(Form* form, std::string name);

    void set_roots(std::vector<std::pair<std::string, std::string>> roots);
    const std::vector<std::pair<std::string, std::string>>& roots() const { return m_roots; }

    // The chosen root's path; empty when there is none.
    const std::string& Drive() const;
    // Takes a root's label or path, or any path inside a root (the deepest root holding it
    // wins); anything else is ignored.
    void Drive(const std::string& drive);

    std::function<void()> Change;

    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

protected:
    void selection_changed() override;

private:
    std::vector<std::pair<std::string, std::string>> m_roots;
    int m_reported = -1;  // the root Change last reported: choosing it again is no change
};

}  // namespace platform::ui
