#pragma once

#include <sys/resource.h>

#include <QString>

namespace solvira {

/// Makes the disk look full while it lives: no file grows beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(int room);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit before_{};
};

/// Makes a folder and all that it holds read-only while it lives, for the superuser too.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    void setWritable(bool writable) const;

    QString path_;
};

}  // namespace solvira
