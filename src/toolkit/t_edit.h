#pragma once

#include <QLineEdit>
#include <string>

// A one-line edit box. It returns the bytes it was given unchanged while the
// user has not edited them; edited text is encoded to code page 932, refusing a
// character that cannot be held (ToolkitError naming it).
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    std::string textBytes() const;
    void setTextBytes(const std::string& bytes);

private:
    std::string bytes_;
    bool edited_ = false;
};
