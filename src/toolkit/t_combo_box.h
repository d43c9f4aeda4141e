#pragma once

#include <QComboBox>
#include <functional>
#include <string>

// An editable combo box whose text is code page 932 bytes. onChange runs at
// every change of the text made by the user (typing or choosing an item), not
// when the program sets it.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent);

    std::string textBytes() const;
    void setTextBytes(const std::string& bytes);
    void addItemBytes(const std::string& bytes);

    std::function<void()> onChange;

private:
    std::string bytes_;
    bool edited_ = false;
    bool updating_ = false;
};
