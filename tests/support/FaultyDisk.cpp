/*
 * Makes writing fail for as long as an object lives, and undoes it in the destructor. FullDisk
 * limits the size of files for the whole process, while ReadOnlyFolder takes away write
 * permissions and, for the superuser, the power to ignore them.
 */
#include "support/FaultyDisk.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDirIterator>
#include <array>
#include <csignal>

namespace solvira {
namespace {

/// Gives up or takes back the superuser's power to ignore file permissions. Other users never have it.
void setPermissionOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    if (syscall(SYS_capget, &header, sets.data()) != 0) return;
    constexpr unsigned kOverride = 1U << CAP_DAC_OVERRIDE;
    sets[0].effective &= ~kOverride;
    // Restores the power only where the permitted set holds it, so an ordinary user gains nothing.
    if (on) sets[0].effective |= sets[0].permitted & kOverride;
    syscall(SYS_capset, &header, sets.data());
}

}  // namespace

FullDisk::FullDisk(int room) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit tight{static_cast<rlim_t>(room), before_.rlim_max};
    // By default this signal ends the process at the first write past the limit. Ignored, it lets
    // the write fail with an error that the app can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_DFL);
}

ReadOnlyFolder::ReadOnlyFolder(QString path) : path_(std::move(path)) {
    setWritable(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setWritable(true);
}

void ReadOnlyFolder::setWritable(bool writable) const {
    // "." stands for each folder itself.
    for (QDirIterator entries(path_, QDir::AllEntries | QDir::NoDotDot, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString entry = entries.next();
        QFile::Permissions permissions = QFile::permissions(entry);
        QFile::setPermissions(entry,
                              permissions.setFlag(QFile::WriteOwner, writable).setFlag(QFile::WriteUser, writable));
    }
    setPermissionOverride(writable);
}

}  // namespace solvira
