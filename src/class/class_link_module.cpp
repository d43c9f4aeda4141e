// SPDX-License-Identifier: GPL-3.0-or-later
// The class as the program uses it, built as the module it loads
// (class_link.h).
#include "class/class_error.h"
#include "class/class_link.h"
#include "class/class_schema.h"
#include "class/class_sender.h"
#include "class/pg_connection.h"
#include "class/pgpass_file.h"

namespace {

// Puts the libpq side of the class behind ClassLink and hands it out through one plain C function.
// Joining opens a connection, checks the membership and only then stores the password, while
// forgetting one touches just the password file and sending is left to a ClassSender. In join and
// forgetPassword a ClassError becomes Japanese words, so the caller tests a result instead of
// catching it.
class LibpqClassLink : public ClassLink {
public:
    JoinOutcome join(const ClassConnection& connection, const std::string& password) override
    {
        try {
            PgConnection server(connection, password);
            // checkMembership also lets a teacher through, so being a learner is tested on its
            // own.
            if (!class_schema::checkMembership(server).learner)
                throw ClassError(ClassError::Kind::NotInClass, connection.user + " is not a learner of this class");
            PgpassFile::forUser().remember(connection, password);
            return {true, {}};
        } catch (const ClassError& error) {
            if (error.kind() == ClassError::Kind::NoPassword)
                return {false, "パスワードを入れてください。"};
            if (error.kind() == ClassError::Kind::Setup)
                return {false, std::string("パスワードを保存できません。\n(") + error.what() + ")"};
            return {false, learnerWords(error)};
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
};

} // namespace

// C linkage keeps the name unmangled, so that it matches ClassLink::EntryPoint when looked up in
// the loaded module.
extern "C" __attribute__((visibility("default"))) ClassLink* plivorCreateClassLink()
{
    // The caller owns the object; ClassLink's virtual destructor lets it be deleted through the
    // interface.
    return new LibpqClassLink;
}
