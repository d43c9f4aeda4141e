// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_link.h"
#include "toolkit/t_form.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;
class TButton;

// "クラスの問題": the question files the teacher handed out, with their titles
// and dates. 開く copies the chosen one with its voices into the learner's
// folder and opens it as OPEN does.
class TClassFilesDialog : public TForm {
    Q_OBJECT
public:
    using List = std::function<ClassAnswer<std::vector<PublishedFile>>()>;
    // Copies and opens the file; why not in words (UTF-8), or empty.
    using Open = std::function<std::string(const PublishedFile& file)>;

    TClassFilesDialog(Platform& platform, List list, Open open);

    QTableWidget* FileTable; // title, file, handed out on
    QLabel* Message; // why there is nothing to show, or why opening failed
    TButton* OpenButton;
    TButton* CloseButton;

    // Reads the list afresh from the class and shows the window.
    void showFiles();
    const std::vector<PublishedFile>& files() const { return files_; }

private:
    void createControls();
    void bindHandlers();
    void openChosen();

    List list_;
    Open open_;
    std::vector<PublishedFile> files_;
};
