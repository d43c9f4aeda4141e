// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_windows.h"

#include "app/class_membership.h"
#include "classroom/class_files_dialog.h"
#include "classroom/class_record_window.h"
#include "classroom/join_dialog.h"
#include "data/program_error.h"
#include "history/review_days.h"
#include "toolkit/chart_area.h"
#include "toolkit/percentage_chart.h"
#include "toolkit/platform.h"

// Builds each class window on first request and keeps it, hooking its callbacks to ClassMembership
// so that the windows need not know the membership object. Later requests reuse the window and
// only refresh or show it. The callbacks capture this object, which owns the windows. A handed-out
// file takes the longest path: fetched by the membership, opened through links_, then the drill
// brought forward.
ClassWindows::ClassWindows(Platform& platform, ClassMembership& membership, std::string chartModule, Links links)
    : platform_(platform), membership_(membership), chartModule_(std::move(chartModule)), links_(std::move(links))
{
}

// Defined here because the header only forward-declares the windows, and unique_ptr needs their
// full types to delete them.
ClassWindows::~ClassWindows() = default;

void ClassWindows::showJoinDialog()
{
    if (!joinDialog_) {
        joinDialog_ = std::make_unique<TJoinDialog>(
            platform_,
            [this](const ClassConnection& connection, const std::string& password) {
                return membership_.join(connection, password);
            },
            [this] { membership_.stopJoining(); });
        // Centred only when built, so later showings do not move the window back.
        joinDialog_->centreOnScreen();
    }
    joinDialog_->showForJoining();
}

void ClassWindows::showClassFiles()
{
    if (!classFiles_) {
        classFiles_ = std::make_unique<TClassFilesDialog>(
            platform_, [this] { return membership_.publishedFiles(); },
            [this](const PublishedFile& file) -> std::string {
                const ClassAnswer<std::string> copy = membership_.fetchPublished(file);
                // Both branches give words for the dialog; an empty string means the file was
                // opened.
                return copy.value ? openHandedOut(*copy.value) : copy.words;
            });
        classFiles_->centreOnScreen();
    }
    classFiles_->showFiles();
}

std::string ClassWindows::openHandedOut(const std::string& copied)
{
    try {
        links_.openQuestionFile(copied);
    } catch (const ToolkitError& failure) {
        return failure.what();
    }
    // Reached only when the file opened, so a failure leaves the drill's window where it was.
    links_.showDrill();
    return {};
}

void ClassWindows::showClassRecord()
{
    if (!classRecord_) {
        // The review day is worked out inside the callback, so a window kept open past midnight
        // asks with the current day.
        classRecord_ = std::make_unique<TClassRecordWindow>(
            platform_,
            [this] { return membership_.classRecord(review_days::dayOf(platform_.clock.millisecondsSinceEpoch())); },
            [this](const std::string& file) { return membership_.mostMissed(file); },
            chartFromModule<PercentageChart>(chartModule_));
        classRecord_->centreOnScreen();
    }
    classRecord_->refresh();
    classRecord_->showAndRaise();
}
