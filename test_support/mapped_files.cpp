#include "mapped_files.h"

#include <QFile>

namespace quindle::test_support {

QStringList MappedFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0) files << QString::fromUtf8(line.mid(path));
    }
    return files;
}

}  // namespace quindle::test_support
