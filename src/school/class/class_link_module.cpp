// SPDX-License-Identifier: GPL-3.0-or-later
// The class as the program uses it, built as the module it loads
// (class_link.h).
#include "class/class_error.h"
#include "class/class_link.h"
#include "class/class_publishing.h"
#include "class/class_report.h"
#include "class/class_schema.h"
#include "class/class_sender.h"
#include "class/pg_connection.h"
#include "class/pgpass_file.h"
#include "class/stop_signal.h"

#include <memory>
#include <mutex>

namespace {

// Answers the program's requests about the class by opening a PgConnection for the one request,
// checking membership over it, doing the work and closing it again. A ClassError stops at this
// class and comes back as words in the outcome. join connects with the password it is given and
// stores it once membership is proven; ask passes none and so depends on the stored one. joining_,
// guarded by mutex_, is the only state the object keeps, and lets stopJoining reach a join running
// on another thread. Sending is left to a ClassSender, which the caller owns.
class LibpqClassLink : public ClassLink {
public:
    JoinOutcome join(const ClassConnection& connection, const std::string& password) override
    {
        // Each join gets a fresh signal, so a stop raised for an earlier one cannot end this one.
        // The local pointer keeps the signal alive for as long as tryJoining holds its reference.
        const auto stop = std::make_shared<StopSignal>();
        {
            // The lock covers the assignment alone. Held across tryJoining, it would make
            // stopJoining wait for the very join it is meant to stop.
            const std::lock_guard lock(mutex_);
            joining_ = stop;
        }
        JoinOutcome outcome = tryJoining(connection, password, *stop);
        const std::lock_guard lock(mutex_);
        joining_.reset();
        return outcome;
    }

    void stopJoining() override
    {
        const std::lock_guard lock(mutex_);
        // Null before the first join and after one has ended; a stop then does nothing.
        if (joining_)
            joining_->raise();
    }

    static JoinOutcome tryJoining(const ClassConnection& connection, const std::string& password,
                                  const StopSignal& stop)
    {
        try {
            PgConnection server(connection, password, &stop);
            const class_schema::Membership membership = class_schema::checkMembership(server);
            // Comes after the membership check, which throws for a name outside the class, so a
            // failed try leaves the password file as it was. If saving fails, the join fails as
            // well, since ask would find no password later.
            PgpassFile::forUser().remember(connection, password);
            // A login that is both teacher and learner counts as a learner: teacher true and
            // learner true give false here.
            return {true, membership.teacher && !membership.learner, {}};
        } catch (const ClassError& error) {
            // learnerWords would tell the learner to join the class again, which is what they are
            // doing, so this kind gets its own words.
            if (error.kind() == ClassError::Kind::NoPassword)
                return {false, false, "パスワードを入れてください。"};
            if (error.kind() == ClassError::Kind::Stopped)
                return {false, false, "接続をやめました。"};
            if (error.kind() == ClassError::Kind::Setup)
                return {false, false, std::string("パスワードを保存できません。\n(") + error.what() + ")"};
            return {false, false, learnerWords(error)};
        }
    }

    std::string forgetPassword(const ClassConnection& connection) override
    {
        try {
            PgpassFile::forUser().forget(connection);
            return {};
        } catch (const ClassError& error) {
            return std::string("パスワードを消せません。\n(") + error.what() + ")";
        }
    }

    std::unique_ptr<ClassSending> startSending(const ClassConnection& connection, const std::string& historyPath,
                                               std::function<void(const SendingState&)> changed) override
    {
        return std::make_unique<ClassSender>(connection, historyPath, std::move(changed));
    }

    ClassAnswer<std::vector<PublishedFile>> publishedFiles(const ClassConnection& connection) override
    {
        // The leading :: picks the free function; without it the name would find this member
        // function.
        return ask<std::vector<PublishedFile>>(connection,
                                               [](PgConnection& server) { return ::publishedFiles(server); });
    }

    ClassAnswer<std::string> fetchPublished(const ClassConnection& connection, const std::string& name,
                                            const std::string& folder) override
    {
        // Capturing by reference is sound because ask runs the work before it returns.
        return ask<std::string>(connection,
                                [&](PgConnection& server) { return ::fetchPublished(server, name, folder); });
    }

    ClassAnswer<ClassRecord> classRecord(const ClassConnection& connection, const std::string& timeZone,
                                         int64_t today) override
    {
        // The reads share one connection and one membership check. If one of them throws, the
        // parts already read are dropped and the answer holds words alone.
        return ask<ClassRecord>(connection, [&](PgConnection& server) {
            ClassRecord record;
            record.learners = learnerProgress(server, timeZone, today);
            ClassFiles files = classFiles(server, ClassOtherFiles);
            record.files = std::move(files.handedOut);
            record.otherFiles = std::move(files.others);
            // The file the window opens on: the first handed out, else (nothing
            // handed out yet) the one answered last.
            const std::vector<std::string>& shown = record.files.empty() ? record.otherFiles : record.files;
            // With no answers in the class yet both lists are empty, and front() on an empty
            // vector is undefined; missed then stays empty.
            if (!shown.empty())
                record.missed = classMostMissed(server, shown.front(), ClassMissedRows);
            record.weeks = weeklyResults(server, timeZone);
            return record;
        });
    }

    ClassAnswer<std::vector<ClassMissedRecord>> mostMissed(const ClassConnection& connection,
                                                           const std::string& file) override
    {
        return ask<std::vector<ClassMissedRecord>>(
            connection, [&](PgConnection& server) { return classMostMissed(server, file, ClassMissedRows); });
    }

private:
    std::mutex mutex_;
    // The join under way, to stop.
    std::shared_ptr<StopSignal> joining_;

    // Connects (the password from the user's password file), checks the
    // class, does the work; a failure becomes words.
    template <typename T>
    static ClassAnswer<T> ask(const ClassConnection& connection, const std::function<T(PgConnection&)>& work)
    {
        try {
            PgConnection server(connection);
            // The membership itself is not needed, only the throw when there is none. Teachers'
            // queries are not barred here: the server refuses them, and teachersQuery names that
            // refusal.
            class_schema::checkMembership(server);
            return {work(server), {}};
        } catch (const ClassError& error) {
            return {std::nullopt, learnerWords(error)};
        }
    }
};

} // namespace

// C linkage keeps the symbol's name exactly as ClassLink::EntryPoint spells it, and the visibility
// attribute exports it even from a module built with hidden symbols. The caller owns the object
// and may delete it through ClassLink, whose destructor is virtual.
extern "C" __attribute__((visibility("default"))) ClassLink* plivorCreateClassLink()
{
    return new LibpqClassLink;
}
