// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_membership.h"

#include "data/program_error.h"
#include "history/history_outbox.h"
#include "history/history_recorder.h"
#include "toolkit/display_text.h"
#include "toolkit/program_module.h"
#include "toolkit/work_off_gui_thread.h"

#include <QSettings>
#include <QTimeZone>

namespace {

// Keeps the joined class in an INI settings group and does all server work through one ClassLink,
// loaded on first use. join stores the connection once the server has accepted it and starts
// sending for a learner; resume starts the same sending from the stored values, and leave takes it
// all down again. Sending states arrive by callback, are queued to receiver_ and end in setState,
// which tells the owner. The class's questions share ask, which turns a missing class or a module
// failure into words.
const QString Group = QStringLiteral("class");

std::string moduleWords(const ToolkitError& failure)
{
    return std::string("クラスの機能を読み込めません。\n(") + failure.what() + ")";
}

} // namespace

ClassMembership::ClassMembership(HistoryRecorder& recorder, ClassPlaces places, std::function<void()> stateChanged)
    : recorder_(recorder), places_(std::move(places)), stateChanged_(std::move(stateChanged))
{
}

ClassMembership::~ClassMembership()
{
    // The recorder's callback reaches sending_ through this object, so it is taken away before the
    // members are destroyed.
    recorder_.setClassQueue({});
}

bool ClassMembership::teacher() const
{
    QSettings settings(displayPath(places_.settings), QSettings::IniFormat);
    // A missing role reads as an empty string and so counts as not the teacher.
    return settings.value(Group + QStringLiteral("/role")).toString() == QStringLiteral("teacher");
}

std::optional<ClassConnection> ClassMembership::connection() const
{
    QSettings settings(displayPath(places_.settings), QSettings::IniFormat);
    settings.beginGroup(Group);
    // The database key alone decides whether a class is joined; a missing port or sslmode gets its
    // default below.
    if (!settings.contains(QStringLiteral("database")))
        return std::nullopt;
    return ClassConnection{
        settings.value(QStringLiteral("host")).toString().toStdString(),
        settings.value(QStringLiteral("port"), 5432).toInt(),
        settings.value(QStringLiteral("database")).toString().toStdString(),
        settings.value(QStringLiteral("user")).toString().toStdString(),
        settings.value(QStringLiteral("sslmode"), QStringLiteral("verify-full")).toString().toStdString()};
}

ClassLink& ClassMembership::link()
{
    // If loading throws, link_ stays empty and the next call tries again.
    if (!link_)
        link_ = program_module::create<ClassLink>(places_.module, ClassLink::EntryPoint);
    return *link_;
}

void ClassMembership::setState(std::optional<SendingState> state)
{
    // An unchanged state ends here, so stateChanged_ is not called for repeats.
    if (state == state_)
        return;
    state_ = std::move(state);
    if (stateChanged_)
        stateChanged_();
}

void ClassMembership::startSending(const ClassConnection& connection)
{
    // A state still on its way from an earlier sending is not this one's.
    const int generation = ++sendings_;
    // The callback keeps its own copy of the number. If sending 1 is left and the class joined
    // again, sendings_ is 2, and a state still queued with 1 is dropped.
    sending_ = link().startSending(connection, places_.history, [this, generation](const SendingState& state) {
        QMetaObject::invokeMethod(
            &receiver_,
            [this, generation, state] {
                // leave does not raise the number, so the check of sending_ is what drops a state
                // that arrives after leaving; it would otherwise overwrite the empty state.
                if (generation == sendings_ && sending_)
                    setState(state);
            },
            Qt::QueuedConnection);
    });
    // Set only once sending_ is filled, because the callback dereferences it without a check.
    recorder_.setClassQueue([this] { sending_->wake(); });
    setState(sending_->state());
}

void ClassMembership::resume()
{
    const std::optional<ClassConnection> joined = connection();
    if (!joined || sending_ || teacher())
        return;
    try {
        startSending(*joined);
    } catch (const ToolkitError& failure) {
        // A module that cannot be loaded becomes a state with words to show, so resume does not
        // pass the ToolkitError on to its caller.
        setState(SendingState{0, moduleWords(failure), 0, {}});
    }
}

std::string ClassMembership::join(const ClassConnection& connection, const std::string& password)
{
    JoinOutcome outcome;
    try {
        ClassLink& server = link();
        // The link is fetched before the work moves to another thread, so link_ is filled on the
        // calling thread. The lambda writes to outcome by reference, which is read as soon as the
        // call returns.
        workOffGuiThread([&] { outcome = server.join(connection, password); });
    } catch (const ToolkitError& failure) {
        return moduleWords(failure);
    }
    if (!outcome.joined)
        return outcome.words;
    QSettings settings(displayPath(places_.settings), QSettings::IniFormat);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("host"), QString::fromStdString(connection.host));
    settings.setValue(QStringLiteral("port"), connection.port);
    settings.setValue(QStringLiteral("database"), QString::fromStdString(connection.database));
    settings.setValue(QStringLiteral("user"), QString::fromStdString(connection.user));
    settings.setValue(QStringLiteral("sslmode"), QString::fromStdString(connection.sslmode));
    settings.setValue(QStringLiteral("role"), outcome.teacher ? QStringLiteral("teacher") : QStringLiteral("learner"));
    settings.endGroup();
    // Writes the file now, so the class is remembered before any sending starts.
    settings.sync();
    if (!outcome.teacher)
        startSending(connection);
    return {};
}

void ClassMembership::stopJoining()
{
    // Looks at link_ directly, since link() would load the module just to stop nothing.
    if (link_)
        link_->stopJoining();
}

void ClassMembership::leave()
{
    // Copied before the settings are cleared, as forgetPassword still needs it at the end.
    const std::optional<ClassConnection> joined = connection();
    if (!joined)
        return;
    // The callback goes first and the sending second; the other way round an answer recorded in
    // between would call wake on an empty sending_.
    recorder_.setClassQueue({});
    sending_.reset();
    {
        // The group is removed before setState, so a stateChanged_ handler that asks connection()
        // already finds no class.
        QSettings settings(displayPath(places_.settings), QSettings::IniFormat);
        settings.remove(Group);
    }
    setState(std::nullopt);
    std::string failures;
    try {
        // Cleared after the sending has been destroyed. Each clean-up has its own try, so a
        // failure here does not keep the password from being forgotten; the words of both are
        // gathered and thrown together.
        HistoryOutbox(places_.history).clear();
    } catch (const std::exception& failure) {
        failures += std::string("送信待ちの記録を消せません。\n(") + failure.what() + ")\n";
    }
    try {
        failures += link().forgetPassword(*joined);
    } catch (const ToolkitError& failure) {
        failures += moduleWords(failure);
    }
    if (!failures.empty())
        throw ToolkitError(failures);
}

// The public questions differ only in the lambda they pass. An answer without a value carries the
// reason in words, so a ToolkitError from the module does not reach the window that asked.
template <typename T>
ClassAnswer<T> ClassMembership::ask(const std::function<ClassAnswer<T>(ClassLink&, const ClassConnection&)>& question)
{
    const std::optional<ClassConnection> joined = connection();
    if (!joined)
        return {std::nullopt, "クラスに参加していません。ファイル メニューの「クラスに参加…」で参加してください。"};
    ClassAnswer<T> answer;
    try {
        ClassLink& server = link();
        workOffGuiThread([&] { answer = question(server, *joined); });
    } catch (const ToolkitError& failure) {
        return {std::nullopt, moduleWords(failure)};
    }
    return answer;
}

ClassAnswer<std::vector<PublishedFile>> ClassMembership::publishedFiles()
{
    return ask<std::vector<PublishedFile>>(
        [](ClassLink& server, const ClassConnection& joined) { return server.publishedFiles(joined); });
}

ClassAnswer<std::string> ClassMembership::fetchPublished(const PublishedFile& file)
{
    return ask<std::string>([&](ClassLink& server, const ClassConnection& joined) {
        return server.fetchPublished(joined, file.name, places_.handedOut);
    });
}

ClassAnswer<ClassRecord> ClassMembership::classRecord(int64_t today)
{
    // Weeks begin and times are shown as the teacher's clock has them.
    const std::string zone = QTimeZone::systemTimeZoneId().toStdString();
    // An empty zone id, when the system's zone is not known, is sent as UTC.
    return ask<ClassRecord>([&](ClassLink& server, const ClassConnection& joined) {
        return server.classRecord(joined, zone.empty() ? "UTC" : zone, today);
    });
}

ClassAnswer<std::vector<ClassMissedRecord>> ClassMembership::mostMissed(const std::string& file)
{
    return ask<std::vector<ClassMissedRecord>>(
        [&](ClassLink& server, const ClassConnection& joined) { return server.mostMissed(joined, file); });
}
