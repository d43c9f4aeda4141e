#pragma once

#include "data/line_list.h"
#include "toolkit/t_form.h"

#include <cstdint>
#include <string>

// The question editor.
class TPlivEdit : public TForm {
    Q_OBJECT
public:
    explicit TPlivEdit(Platform& platform);

    LineList EditList;
    std::string EditFileName;
    int32_t EditPos = 1;

    // Before the program ends: offers to save changes never saved; false when
    // the user cancels.
    bool canClose();

private:
    void FormCreate();
};
