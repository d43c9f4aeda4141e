// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_bench.h"

#include "app/plivor_app.h"
#include "bench_platform.h"
#include "class/class_admin.h"
#include "class/class_sender.h"
#include "class/pg_connection.h"
#include "class/pgpass_file.h"
#include "classroom/class_record_window.h"
#include "history/history_outbox.h"
#include "history/history_store.h"
#include "main/form1.h"
#include "support/learner_crowd.h"
#include "support/learner_machine.h"
#include "support/throwaway_cluster.h"
#include "timing.h"
#include "toolkit/after_first_paint.h"
#include "toolkit/t_menu_item.h"

#include <QEventLoop>

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// benchClass enrols one learner more than this. Forty drive the machines, and the last one issued
// is kept for benchAnswerCost. The 41 that benchTeacherWindow expects is this number plus one, so
// change them together.
constexpr int kLearners = 40;
constexpr int kAnswersEach = 250;
// A school: a thousand machines against a server of a hundred connections.
constexpr int kSchoolLearners = 1000;
constexpr int kSchoolAnswersEach = 20;
constexpr int kMaxConnections = 100;
// Kept below kMaxConnections, so that connections made directly, such as the administrator's and
// the owner's, still find a free slot beside the pooler's.
constexpr int kPooledConnections = 80;

// Returns the process id without waiting; the caller reaps it. main recognises the second word,
// drops the first two and hands the rest to runLearnerMachine, so their order matters. No password
// is passed: benchClass has already stored it in the password file for this connection.
pid_t startLearnerMachine(const std::string& benchProgram, const std::string& history,
                          const ClassConnection& connection)
{
    std::vector<std::string> words = {benchProgram,
                                      "--class-learner",
                                      history,
                                      connection.host,
                                      std::to_string(connection.port),
                                      connection.database,
                                      connection.user,
                                      std::to_string(kAnswersEach),
                                      "200"};
    // These pointers lead into the strings of words, which must not be changed or destroyed before
    // the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    return child;
}

// Recording an answer with the class on (into the outbox too, the sender
// woken and sending meanwhile) against the history alone.
bool benchAnswerCost(const std::string& folder, const ClassConnection& learner)
{
    const std::string history = folder + "/class-history.sqlite";
    HistoryStore store(history);
    ClassSender sender(learner, history, {});
    // Shared by both timed calls, so no scripted answer number comes up twice, and both sides
    // write into the same growing history.
    int n = 0;
    const Medians times = medianTimes(
        2000,
        [&] {
            store.recordAnswer(scriptedAnswer(++n), Sending::ToClass);
            sender.wake();
        },
        [&] { store.recordAnswer(scriptedAnswer(++n)); }, 20);
    reportValue("one answer recorded, class on (median)", milliseconds(times.subject), "ms");
    reportValue("one answer recorded, history alone (median)", milliseconds(times.baseline), "ms");
    // The figure is the difference of the two medians, not their ratio: 0.9 ms with the class and
    // 0.4 ms without count as 0.5 ms against the limit of 1 ms.
    const bool met = reportFigure("an answer with the class on: more than without (median)",
                                  milliseconds(times.subject - times.baseline), "ms", 1.0);
    // A second view of the same history file, polled while the sender is still alive to empty it.
    // Waiting here also keeps these answers from arriving during the next measurement and being
    // counted there.
    HistoryOutbox outbox(history);
    const double drained = secondsOf([&] {
        while (outbox.count() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    reportValue("the sender's outbox empty after the last answer", milliseconds(drained), "ms");
    return met;
}

// Forty learners' machines started at once, each answering 250 questions as
// fast as it can: the time from their start until every answer is on the
// server (the last answer is recorded in between, so this bounds the time
// from the last answer).
bool benchFortyLearners(const std::string& folder, const std::string& benchProgram, ThrowawayCluster& cluster,
                        const std::vector<std::string>& learners, PgConnection& teacher)
{
    std::vector<pid_t> machines;
    const auto onServer = [&teacher] { return teacher.run("SELECT count(*) FROM plivor.answers").integer(0, 0); };
    // Rows already there are subtracted: with 2,000 before, the wait ends at 12,000 in the table,
    // which is 10,000 arrived.
    const int64_t before = onServer();
    int64_t arrived = 0;
    const double seconds = secondsOf([&] {
        for (int i = 0; i < kLearners; ++i)
            machines.push_back(startLearnerMachine(benchProgram, folder + "/learner" + std::to_string(i) + ".sqlite",
                                                   cluster.overNetwork("bench", learners[i])));
        // Well beyond the 30 s target, so a slow run still reports its real time, while lost
        // answers cannot keep the loop going for ever.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        // The count is assigned before the deadline is looked at, so arrived holds the latest
        // count even after giving up.
        while ((arrived = onServer() - before) < kLearners * kAnswersEach && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    for (const pid_t machine : machines)
        ::waitpid(machine, nullptr, 0);
    reportValue("answers on the server", static_cast<double>(arrived), "");
    // The figure comes first in the condition so that its line is printed even when the count is
    // wrong. Equality also fails a run in which answers arrived twice.
    return reportFigure("40 learners x 250 answers at once: all on the server", seconds, "s", 30.0)
           && arrived == kLearners * kAnswersEach;
}

// A thousand learners' machines at once, each answering 20 questions,
// through PgBouncer to a server of max_connections = 100.
bool benchSchool(const std::string& folder, const std::string& benchProgram, ThrowawayCluster& cluster,
                 PgConnection& administrator)
{
    std::vector<Learner> list;
    for (int i = 0; i < kSchoolLearners; ++i)
        list.push_back({"school_learner" + std::to_string(i), ""});
    const std::vector<IssuedPassword> issued =
        ClassAdmin(administrator).addLearners(list, folder + "/school-passwords.csv");
    cluster.startPooler("bench", kPooledConnections);
    const PgpassFile pgpass(folder + "/pgpass");
    std::vector<ClassConnection> machines;
    for (const IssuedPassword& learner : issued) {
        machines.push_back(cluster.throughPooler("bench", learner.learner.name));
        // Password file entries are matched by host, port, database and user, so the pooler's
        // address needs entries of its own.
        pgpass.remember(machines.back(), learner.password);
    }
    PgConnection owner(cluster.superuser("bench"));
    // The total and the distinct count together reveal what one alone would hide: one answer lost
    // and another doubled still total 20,000, but only 19,999 are distinct. The backslash makes
    // the underscore literal, as LIKE otherwise takes it for any character.
    const auto arrived = [&owner] {
        return owner.run("SELECT count(*), count(DISTINCT (learner, record_number)) FROM plivor.answers "
                         "WHERE learner LIKE 'school\\_learner%'");
    };
    const CrowdOutcome crowd =
        runLearnerCrowd({benchProgram, "--class-learner"}, folder, machines, kSchoolAnswersEach, cluster);
    const PgResult counted = arrived();
    const int64_t expected = int64_t{kSchoolLearners} * kSchoolAnswersEach;
    reportValue("school: machines that gave up", static_cast<double>(crowd.gaveUp), "");
    reportValue("school: answers on the server, each once", static_cast<double>(counted.integer(0, 1)), "");
    reportValue("school: the most connections the server held", static_cast<double>(crowd.mostServerConnections), "");
    const bool whole = crowd.gaveUp == 0 && counted.integer(0, 0) == expected && counted.integer(0, 1) == expected;
    return reportFigure("1,000 learners x 20 answers at once through PgBouncer, max_connections 100: all on the server",
                        crowd.seconds, "s", 60.0)
           && whole;
}

// 40 learners with 10,000 answers each, on 500 records of one file over the
// ten weeks before today (the window counts weeks up to today), written by
// the server itself; then the teacher's window opened from
// its menu item until it has been drawn the first time.
bool benchTeacherWindow(const std::string& folder, ThrowawayCluster& cluster, const ClassConnection& teacher,
                        const std::string& teacherPassword)
{
    PgConnection owner(cluster.superuser("bench"));
    const double filling = secondsOf([&] {
        // Each of 40 learners gets n from 0 to 9,999. At ten minutes a step the last answer falls
        // about 13.5 hours before now. As 7 and 4 share no factor, every fourth answer is wrong:
        // for a name of 14 letters, n = 2 gives 28, divisible by 4.
        owner.run(R"(
            INSERT INTO plivor.answers(learner, id, answered_at, file, record_number, record, english, correct, answer,
                                       seconds)
            SELECT l.name, gen_random_uuid(), now() - interval '70 days' + n * interval '10 minutes',
                   'unit.plv', n % 500 + 1, 'record ' || n % 500, 'Sentence number ' || n % 500 || ' is here.',
                   (n * 7 + length(l.name)) % 4 <> 0, '', 4.5
            FROM (SELECT name FROM plivor.learners ORDER BY name LIMIT 40) l, generate_series(0, 9999) n)");
        // What autovacuum does on a school's server, to the answers and to
        // the totals their trigger keeps.
        owner.run("VACUUM ANALYZE");
    });
    reportValue("teacher's window: 400,000 answers written and vacuumed", filling, "s");

    // Declared before the application, which is built on its platform, so that it is destroyed
    // after it.
    BenchPlatform seams;
    PlivorApp app(seams.platform, PlivorApp::Start::AllWindows,
                  {HistoryPlaces::inFolder(folder + "/teacher"), PLIVOR_CHART_MODULE_PATH, PLIVOR_CLASS_MODULE_PATH});
    app.Form1->show();
    const std::string refused = app.classMembership.join(teacher, teacherPassword);
    QEventLoop loop;
    // The click must come first, since the window is fetched right after it. The local loop then
    // runs until the first paint ends it, so the time covers both opening and drawing.
    const double opened = secondsOf([&] {
        app.Form1->ClassRecord1->performClick();
        afterFirstPaint(*app.classWindows.classRecordWindow(), [&loop] { loop.quit(); });
        loop.exec();
    });
    const TClassRecordWindow& window = *app.classWindows.classRecordWindow();
    // An empty window would be drawn quickly and look like a good figure, so the content is
    // checked as well. An empty text from join means that it succeeded.
    const bool shown = refused.empty() && window.record().learners.size() == 41 && !window.record().missed.empty()
                       && !window.record().weeks.empty() && seams.errors.count == 0;
    if (!shown)
        std::printf("the teacher's window did not show the class: %s (%zu learners, %zu sentences missed, %zu weeks, "
                    "%d errors)\n",
                    refused.c_str(), window.record().learners.size(), window.record().missed.size(),
                    window.record().weeks.size(), seams.errors.count);
    return reportFigure("teacher's window opened and drawn, 40 x 10,000 answers", milliseconds(opened), "ms", 500.0)
           && shown;
}

} // namespace

bool benchClass(const std::string& folder, const std::string& benchProgram)
{
    ThrowawayCluster cluster(kMaxConnections);
    PgConnection administrator(cluster.makeSchoolDatabase("bench"));
    const ClassAdmin::InitOutcome made = ClassAdmin(administrator).init({}, folder + "/teacher.csv");
    std::vector<Learner> list;
    // The bound is inclusive: 0 to 40 makes 41 learners.
    for (int i = 0; i <= kLearners; ++i)
        list.push_back({"bench_learner" + std::to_string(i), ""});
    const std::vector<IssuedPassword> issued = ClassAdmin(administrator).addLearners(list, folder + "/passwords.csv");
    usePasswordFile(folder + "/pgpass");
    const PgpassFile pgpass(folder + "/pgpass");
    std::vector<std::string> learners;
    for (const IssuedPassword& learner : issued) {
        pgpass.remember(cluster.overNetwork("bench", learner.learner.name), learner.password);
        learners.push_back(learner.learner.name);
    }
    PgConnection teacher(cluster.overNetwork("bench", made.roles.teacher), made.teacher->password);

    // The results are joined with &=, which does not short-circuit, so a missed target does not
    // keep the later measurements from running.
    bool ok = benchAnswerCost(folder, cluster.overNetwork("bench", learners.back()));
    ok &= benchFortyLearners(folder, benchProgram, cluster, learners, teacher);
    ok &= benchTeacherWindow(folder, cluster, cluster.overNetwork("bench", made.roles.teacher), made.teacher->password);
    // Last: its thousand logins would be learners of the teacher's window.
    ok &= benchSchool(folder, benchProgram, cluster, administrator);
    return ok;
}
