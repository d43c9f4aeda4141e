// SPDX-License-Identifier: GPL-3.0-or-later
// The connection's sslmode decides: encrypted and checked against the
// school's certificate authority, encrypted only, or plain.
#include "class/class_error.h"
#include "class_fixture.h"

#include <cstdlib>

namespace {

// Connects as one learner with different host names, sslmodes and root certificates, and compares
// the outcome: an encrypted session, a plain one or a refusal of a certain kind. libpq takes the
// root certificate from PGSSLROOTCERT, which belongs to the whole process, so each case sets it
// before connecting and the destructor clears it for the tests that follow.
class TlsToTheClass : public ClassTest {
protected:
    TlsToTheClass() { addLearners({"a"}); }
    ~TlsToTheClass() override { ::unsetenv("PGSSLROOTCERT"); }
};

TEST_F(TlsToTheClass, TheSslModeDecidesWhetherTheConnectionIsEncryptedAndChecked)
{
    enum class Outcome { Encrypted, Plain, Refused };
    struct Case {
        const char* what;
        const char* host;
        const char* sslmode;
        bool knowsAuthority;
        Outcome outcome;
        // Read only for cases that expect Refused; the others leave the default.
        ClassError::Kind refusal = ClassError::Kind::Unreachable;
    };
    const Case cases[] = {
        {"verify-full, the server's own name", "localhost", "verify-full", true, Outcome::Encrypted},
        {"verify-full, a name the certificate does not hold", "127.0.0.1", "verify-full", true, Outcome::Refused,
         ClassError::Kind::WrongCertificate},
        {"verify-full without the school's authority", "localhost", "verify-full", false, Outcome::Refused,
         ClassError::Kind::NoCertificateAuthority},
        {"require: encrypted, nothing checked", "127.0.0.1", "require", false, Outcome::Encrypted},
        {"disable", "127.0.0.1", "disable", true, Outcome::Plain},
    };
    for (const Case& c : cases) {
        // The second path names a file that does not exist. The require case needs that, since
        // libpq checks the certificate even under require once it finds a root certificate.
        const std::string authority =
            c.knowsAuthority ? cluster.certificateAuthority() : folder.file("no-such-authority.crt");
        ::setenv("PGSSLROOTCERT", authority.c_str(), 1);
        ClassConnection connection = learnerConnection("a");
        connection.host = c.host;
        connection.sslmode = c.sslmode;
        try {
            PgConnection server(connection, passwords.at(learner("a")));
            const bool encrypted = server.run("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()").boolean(0, 0);
            // A case that expects Refused but connects fails here, as neither value equals
            // Refused.
            EXPECT_EQ(encrypted ? Outcome::Encrypted : Outcome::Plain, c.outcome) << c.what;
        } catch (const ClassError& error) {
            EXPECT_EQ(c.outcome, Outcome::Refused) << c.what << ": " << error.what();
            EXPECT_EQ(error.kind(), c.refusal) << c.what;
        }
    }
}

} // namespace
