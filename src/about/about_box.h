#pragma once

#include "toolkit/t_form.h"

// The About box: product name, version and the two links.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(Platform& platform);
};
