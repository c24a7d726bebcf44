/*
 * Runs SQL against one SQLite file and throws a `CloudError` when the opening or a statement
 * fails. Statements go through `run`, which opens the connection if it finds it closed; `value`,
 * `transaction` and `nextSerial` build on it. Opening creates the file if need be, then the
 * tables, and since the set-up steps call `run` themselves, the connection has to be open before
 * they start.
 */
#include "cloud/embedded/EmbeddedDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "cloud/CloudError.h"

namespace solvira {
namespace {

// Bounds both waits for another program: SQLite's busy timeout for a statement, and the lock file
// taken while opening.
constexpr int kLockWaitMilliseconds = 3000;

// Each entry is run as a statement of its own. Column order matters, because rows are inserted
// elsewhere with a bare `VALUES`. `IF NOT EXISTS` leaves an existing table as it is, so a changed
// column list here does not reach files that already have the table.
constexpr const char* kSchema[] = {
    // Who can prove what: an e-mail login, or a local stand-in for a social network's account.
    "CREATE TABLE IF NOT EXISTS logins (id TEXT PRIMARY KEY, provider TEXT NOT NULL, email TEXT NOT NULL,"
    " salt BLOB NOT NULL, hash BLOB NOT NULL, uid TEXT, UNIQUE (provider, email))",
    "CREATE TABLE IF NOT EXISTS credentials (digest BLOB PRIMARY KEY, login TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (digest BLOB PRIMARY KEY, uid TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, fields TEXT NOT NULL,"
    " PRIMARY KEY (collection, id))",
    "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, content BLOB)",
    "CREATE TABLE IF NOT EXISTS realtime (path TEXT PRIMARY KEY, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS remote_config (key TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY, name TEXT, params TEXT)",
    "CREATE TABLE IF NOT EXISTS serial (id INTEGER PRIMARY KEY, last INTEGER NOT NULL)",
};

CloudError databaseError(const QString& path, const QString& reason) {
    return {CloudError::Code::Unavailable, "The embedded cloud " + path + " failed: " + reason};
}

}  // namespace

EmbeddedDatabase::EmbeddedDatabase(QString path)
    : path_(std::move(path)),
      connectionName_(QUuid::createUuid().toString()),
      connection_(QSqlDatabase::addDatabase("QSQLITE", connectionName_)) {
    connection_.setDatabaseName(path_);
    connection_.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMilliseconds));
}

EmbeddedDatabase::~EmbeddedDatabase() {
    // The handle goes first: Qt warns about removing a connection while a `QSqlDatabase` still
    // refers to it.
    connection_ = {};
    QSqlDatabase::removeDatabase(connectionName_);
}

QList<EmbeddedDatabase::Row> EmbeddedDatabase::run(const char* sql, const QVariantList& values) {
    if (!connection_.isOpen()) open();
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw databaseError(path_, query.lastError().text());
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) throw databaseError(path_, query.lastError().text());

    QList<Row> rows;
    const int columns = query.record().count();
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) row.append(query.value(column));
    }
    // `next` returns false both at the end of the rows and on an error, so only `lastError` tells
    // a complete result from one cut short.
    if (query.lastError().isValid()) throw databaseError(path_, query.lastError().text());
    return rows;
}

QVariant EmbeddedDatabase::value(const char* sql, const QVariantList& values) {
    // `QList::value` gives a default for an index out of range: without a row this is an empty
    // row, and then an invalid variant.
    return run(sql, values).value(0).value(0);
}

void EmbeddedDatabase::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so nothing that `work` reads can be changed by another
    // program before the commit. It stands outside the `try` because a failed BEGIN leaves nothing
    // to undo. SQLite does not nest transactions, so `work` must not start another.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        connection_.rollback();
        throw;
    }
}

qint64 EmbeddedDatabase::nextSerial() {
    // The first call inserts the row (1, 1) and returns 1; the next meets the conflict on id 1 and
    // returns 2. Being one statement, it cannot give two programs the same number.
    return value("INSERT INTO serial VALUES (1, 1) ON CONFLICT (id) DO UPDATE SET last = last + 1 RETURNING last")
        .toLongLong();
}

void EmbeddedDatabase::open() {
    createFile();
    // SQLite does not wait for its own lock while two programs switch one new file to write-ahead logging.
    QLockFile opening(path_ + ".lock");
    opening.tryLock(kLockWaitMilliseconds);
    if (!connection_.open()) throw databaseError(path_, connection_.lastError().text());
    try {
        createTables();
    } catch (...) {
        // Left open, the connection would make the next `run` skip `open` and work on a file whose
        // tables may be missing.
        connection_.close();
        throw;
    }
}

void EmbeddedDatabase::createFile() const {
    // An existing file is not opened here: closing it would drop the locks that SQLite holds on it.
    if (QFileInfo::exists(path_)) return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // `NewOnly` fails if another program has created the file since the check, and leaves that
    // file alone. Creating it here, before SQLite does, limits it to its owner from the start.
    QFile(path_).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

void EmbeddedDatabase::createTables() {
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA secure_delete = ON");
    transaction([this] {
        for (const char* statement : kSchema) run(statement);
    });
}

}  // namespace solvira
