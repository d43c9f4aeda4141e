// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_link.h"
#include "toolkit/chart_area.h"
#include "toolkit/t_form.h"

#include <functional>
#include <memory>
#include <string>

class PercentageChart;
class QComboBox;
class QLabel;
class QTableWidget;
class TButton;

// "クラスの記録", the teacher's window: per learner their drills, answers,
// percentage right and last practice (exported as CSV for a grade book); per
// question file the records the class missed most, with the share of
// learners who missed each; and the class's percentage right week by week.
// Everything is read from the server's aggregates; a login that is not the
// teacher's gets the server's refusal in words and sees nothing.
class TClassRecordWindow : public TForm {
    Q_OBJECT
public:
    using ReadRecord = std::function<ClassAnswer<ClassRecord>()>;
    using ReadMissed = std::function<ClassAnswer<std::vector<ClassMissedRecord>>(const std::string& file)>;

    TClassRecordWindow(Platform& platform, ReadRecord readRecord, ReadMissed readMissed,
                       const ChartMaker<PercentageChart>& makeChart);
    ~TClassRecordWindow() override;

    QLabel* Message; // why nothing is shown
    QTableWidget* LearnerTable; // name, full name, drills, answers, % right, last practice
    TButton* ExportButton; // the learner table as CSV
    QWidget* ChartArea; // the class's percentage right week by week
    QComboBox* FileBox; // the files handed out and answered, the latest first; the others behind a last item
    QTableWidget* MissedTable; // the file's records missed most
    TButton* CloseButton;

    // Reads the class afresh and draws it; false (the words shown) when the
    // server did not answer or refused.
    bool refresh();
    const ClassRecord& record() const { return record_; }
    PercentageChart* chart() const { return chart_.get(); }

private:
    void createControls(const ChartMaker<PercentageChart>& makeChart);
    void bindHandlers();
    void fillLearners();
    // The files handed out, and the others or the item that shows them.
    void fillFiles(bool withOthers);
    void fillMissed();
    void showFile();
    void exportLearners();

    ReadRecord readRecord_;
    ReadMissed readMissed_;
    std::unique_ptr<PercentageChart> chart_;
    ClassRecord record_;
};
