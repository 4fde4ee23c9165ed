// FileListBox: the files of one folder that match a pattern, for the load and save dialog.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/list_box.h"

namespace platform::ui {

// Path is a folder of the machine (as std::filesystem spells it); the rows are the names of
// its ordinary files matching Pattern, sorted without regard to case, in Windows-1252 as the
// game holds text. Hidden files (a leading '.') are left out.
class FileListBox : public ListBox {
public:
    FileListBox(Form* form, std::string name);

    const std::string& Path() const { return m_path; }
    // Reads the folder; a path that is not a folder is ignored. Raises PathChange on a change.
    void Path(std::string path);
    // One or more patterns separated by ';' ("*.btl", "*.raf;*.njg"), matched without regard
    // to case; '*' stands for any run of characters and '?' for one. Raises PatternChange.
    const std::string& Pattern() const { return m_pattern; }
    void Pattern(std::string pattern);
    // The chosen file's name, empty when none is chosen; setting it chooses that row.
    const std::string& FileName() const { return List(ListIndex()); }
    void FileName(const std::string& name);
    // Reads the folder again.
    void Refresh();

    std::function<void()> PathChange;
    std::function<void()> PatternChange;

    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    std::string m_path;
    std::string m_pattern = "*.*";
};

// Whether a name matches one of the ';'-separated patterns, without regard to case. "*.*"
// matches every name, with or without a dot, as it does on Windows.
bool file_pattern_matches(std::string_view patterns, std::string_view name);

}  // namespace platform::ui
