// SPDX-License-Identifier: GPL-3.0-or-later
// A history that cannot be used never stops the drill: one message, and every
// answer still reaches the results window.
#include "history/history_store.h"
#include "main/form1.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_label.h"

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

// Something that keeps the history from being used while it lives.
using Trouble = std::function<std::shared_ptr<void>(const std::filesystem::path& historyFolder)>;

struct TroubleCase {
    const char* name;
    Trouble make;
};

// Another program holding the history's write lock for good.
std::shared_ptr<void> lockedByAnotherConnection(const std::filesystem::path& folder)
{
    const std::string path = (folder / "history.sqlite").string();
    {
        HistoryStore created(path);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    return std::shared_ptr<void>(db, [](void* held) { sqlite3_close_v2(static_cast<sqlite3*>(held)); });
}

const TroubleCase Troubles[] = {
    {"folder that cannot be written",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directories(folder);
         return std::shared_ptr<void>(std::make_shared<ReadOnlyFolder>(folder));
     }},
    {"damaged file",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directories(folder);
         writeBytes((folder / "history.sqlite").string(), std::string(4096, '\x5c'));
         return std::shared_ptr<void>();
     }},
    {"file locked by another connection", lockedByAnotherConnection},
};

TEST(HistoryTrouble, LeavesTheDrillWorkingAndSaysSoOnce)
{
    for (const TroubleCase& trouble : Troubles) {
        SCOPED_TRACE(trouble.name);
        Program program;
        const std::shared_ptr<void> held =
            trouble.make(std::filesystem::path(program.history.places.database).parent_path());
        program.openNumbered(3);
        program.click(program.form().NEXT);
        for (bool right : {true, false, true}) {
            right ? program.answerRight() : program.answerWrong();
            program.click(program.form().NEXT);
        }
        QCoreApplication::processEvents();

        ASSERT_EQ(program.test.errors.texts.size(), 1);
        EXPECT_TRUE(program.test.errors.texts[0].startsWith(QStringLiteral("学習の記録を使えないため")))
            << program.test.errors.texts[0].toStdString();
        // Every answer and the end of the drill are in the results log.
        const std::vector<std::string> log = program.logLines();
        for (const char* english : {"Answer 1 is right.", "Answer 2 is right.", "Answer 3 is right."})
            EXPECT_NE(std::find(log.begin(), log.end(), "   " + std::string(english)), log.end()) << english;
        EXPECT_EQ(toDisplay(program.form().Label1->caption()).trimmed(), QStringLiteral("終了しました｡"));
    }
}

} // namespace
