// DirListBox: the folder tree along one path, its parents open above it and its subfolders below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/list_box.h"

namespace platform::ui {

// Row 0 is the root, then each parent down to Path (drawn as open folders, each indented one
// step more), then Path's subfolders in case-insensitive order. ListIndex starts on Path's
// own row; a double click or Enter on a row makes it the new Path. Change is raised whenever
// Path changes, from code or by the player.
class DirListBox : public ListBox {
public:
    DirListBox(Form* form, std::string name);

    const std::string& Path() const { return m_path; }
    // Normalised to an absolute path without a trailing separator; a path that is not a
    // folder is ignored.
    void Path(const std::string& path);
    // The full path of a row, and the row of Path itself.
    const std::string& row_path(int index) const;
    int path_row() const { return m_path_row; }
    // Reads the subfolders again.
    void Refresh();
    // The top row: the tree starts at this folder (a drive list's root), shown as `label` when
    // one is given. A Path outside it shows the whole chain from "/" instead.
    void set_root(const std::string& root, std::string label = {});
    const std::string& root() const { return m_root; }

    std::function<void()> Change;

    void on_dbl_click() override;
    void on_key_down(int& key, int shift) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

protected:
    void paint_row(render::Canvas& canvas, PaintContext& ctx, int index, render::Rect row,
                   render::Color ink) override;

private:
    void rebuild();

    std::string m_path;
    std::string m_root;
    std::string m_root_label;
    int m_path_row = -1;
    std::vector<std::string> m_row_paths;
    std::vector<int> m_levels;  // indentation steps of each row
};

}  // namespace platform::ui
