// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

// A PostgreSQL 15 server of its own for a test run: initdb into a new
// temporary folder, the server on a private Unix socket folder and a free
// loopback port, stopped and removed with the object. As root (which the
// server refuses to run as) both run as the "postgres" user through runuser,
// in a folder that user owns. The server is a child of this process and dies
// with it, even when the test is killed.
//
// Over the socket the superuser "fixture" needs no password; over the
// loopback port every login needs its password (SCRAM-SHA-256). TLS is on,
// with a certificate for "localhost" from a certificate authority of the
// test's own.
class ThrowawayCluster {
public:
    // maxConnections: the server's max_connections.
    explicit ThrowawayCluster(int maxConnections = 120);
    ~ThrowawayCluster();
    ThrowawayCluster(const ThrowawayCluster&) = delete;
    ThrowawayCluster& operator=(const ThrowawayCluster&) = delete;

    // A fast shutdown: connections are cut, the data stays.
    void stop();
    void start();
    bool running() const { return server_ > 0; }

    int port() const { return port_; }
    // The certificate of the authority that signed the server's.
    std::string certificateAuthority() const { return (folder_ / "ca.crt").string(); }
    // The superuser over the socket.
    ClassConnection superuser(const std::string& database = "postgres") const;
    // A login over the loopback port, TLS off.
    ClassConnection overNetwork(const std::string& database, const std::string& user) const;
    // A new database owned by a new login role that may create roles, as a
    // school's administrator is set up; the administrator's connection (over
    // the socket).
    ClassConnection makeSchoolDatabase(const std::string& database);

    // Starts PgBouncer (Debian's pgbouncer) in front of the database, in
    // transaction pooling, with at most serverConnections connections to the
    // server for any number of clients; the logins and their SCRAM secrets
    // are the server's at this moment. Stopped with the cluster.
    void startPooler(const std::string& database, int serverConnections);
    // A login through the pooler, TLS off.
    ClassConnection throughPooler(const std::string& database, const std::string& user) const;

private:
    void makeCertificates();
    void stopPooler();

    std::filesystem::path folder_;
    std::filesystem::path data_;
    std::filesystem::path socket_;
    int port_ = 0;
    pid_t server_ = 0;
    int poolerPort_ = 0;
    pid_t pooler_ = 0;
};
