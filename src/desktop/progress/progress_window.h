// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill_listener.h"
#include "history/sending_state.h"
#include "toolkit/chart_area.h"
#include "toolkit/t_form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Drill;
class DueChart;
class HistoryAccess;
class PercentageChart;
class QComboBox;
class QLabel;
class QTableWidget;
class TButton;
class TLabel;
struct MissedRecord;

// "学習の記録": a question file's history. A chart of each drill's percentage
// over time, the totals, the reviews ahead (due today and in the next week, a
// chart of the next 30 days, the predicted recall), and the records answered
// wrongly most often with their next review, which can be drilled (the
// drill's retry, on the chosen rows) or exported as a question file.
// Modeless; shows the history afresh each time it is shown and at the end of
// every drill.
class TProgressWindow : public TForm, private DrillListener {
    Q_OBJECT
public:
    // The most rows the table lists.
    static constexpr int MostMissedRows = 100;

    // showDrill brings the drill's window forward once a drill is set up.
    TProgressWindow(Platform& platform, Drill& drill, HistoryAccess& history,
                    const ChartMaker<PercentageChart>& makeChart, const ChartMaker<DueChart>& makeDueChart,
                    std::function<void()> showDrill);
    ~TProgressWindow() override;

    QComboBox* FileBox; // the question files on record, used last first
    QWidget* ChartArea; // the chart, or why there is none
    TLabel* Totals; // drills, answers, right, time spent
    QLabel* Sending; // the class: answers waiting to be sent, the last trouble
    TLabel* Reviews; // due today, in the next 7 days, predicted recall
    QWidget* DueChartArea; // the due chart, or why there is none
    QTableWidget* MissedTable; // the records missed most often, with their next review
    TButton* DrillButton; // drills the chosen rows
    TButton* ExportButton; // saves the table as a question file
    TButton* CloseButton;

    // Reads the history again: the files, then the chosen file's chart, totals and table.
    void refresh();
    // What waits for the class's server and why it is not there yet;
    // nothing (the line hidden) when not in a class.
    void showSending(const std::optional<SendingState>& state);
    // The file shown, as the history names it; empty when there is none.
    std::string shownFile() const;
    PercentageChart* chart() const { return chart_.get(); }
    DueChart* dueChart() const { return dueChart_.get(); }
    const std::vector<MissedRecord>& missedRecords() const { return missed_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drillEnded(const DrillSummary&) override;
    void createControls(const ChartMaker<PercentageChart>& makeChart, const ChartMaker<DueChart>& makeDueChart);
    void bindHandlers();
    void showFile();
    void showReviews(const std::string& file, int64_t today);
    void fillTable(int64_t today);
    void drillChosenRows();
    void exportTable();
    std::vector<int> chosenRows() const;

    Drill& drill_;
    HistoryAccess& history_;
    std::function<void()> showDrill_;
    std::unique_ptr<PercentageChart> chart_;
    std::unique_ptr<DueChart> dueChart_;
    std::vector<MissedRecord> missed_;
};
