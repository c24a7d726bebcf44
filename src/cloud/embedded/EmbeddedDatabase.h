#pragma once

#include <QSqlDatabase>
#include <QVariantList>
#include <functional>

namespace solvira {

/// The SQLite file behind the embedded cloud, shared with other running copies of the game. It is opened, and if need
/// be created, at its first use. Every failure is thrown as a `CloudError`.
class EmbeddedDatabase {
public:
    using Row = QVariantList;

    explicit EmbeddedDatabase(QString path);
    ~EmbeddedDatabase();
    Q_DISABLE_COPY_MOVE(EmbeddedDatabase)

    /// Runs one statement with `values` bound to its question marks, and returns its rows.
    QList<Row> run(const char* sql, const QVariantList& values = {});
    /// The first column of the first row; invalid when there is no row.
    QVariant value(const char* sql, const QVariantList& values = {});
    /// Runs `work` with other writers locked out, and undoes it when it throws.
    void transaction(const std::function<void()>& work);
    /// A number that the database has never given before.
    qint64 nextSerial();

private:
    void open();
    void createFile() const;
    void createTables();

    QString path_;
    QString connectionName_;
    QSqlDatabase connection_;
};

}  // namespace solvira
