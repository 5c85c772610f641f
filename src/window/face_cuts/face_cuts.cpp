#include "face_cuts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

namespace quindle {

namespace {

using detail::FaceCut;
using detail::FaceCutFile;
using detail::kFaceCuts;

// "zh_CN" serves Chinese, as the translation file of that name does.
bool Serves(const FaceCut& cut, QLocale::Language language) {
    const QString code = QLocale::languageToCode(language);
    const QLatin1StringView name(cut.language);
    return !code.isEmpty() && name.startsWith(code) &&
           (name.size() == code.size() || name.at(code.size()) == QLatin1Char('_'));
}

// Where `faces` names the face `cut` was cut from, by any of its names.
qsizetype IndexOfWholeFace(const FaceCut& cut, const QStringList& faces) {
    const QStringList names = QString::fromUtf8(cut.faceNames).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < faces.size(); ++i)
        if (names.contains(faces.at(i), Qt::CaseInsensitive)) return i;
    return -1;
}

// Handed over in place, so that Qt and FreeType read the glyphs from the
// program's own mapped file and only the pages they touch become resident.
// A cut in a file of its own goes by its path, which FreeType maps likewise;
// a file someone deleted to put the original face back is no error.
bool Load(const FaceCut& cut) {
    if (cut.file) {
        const QString path = FaceCutFile(cut);
        return QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) != -1;
    }
    const QByteArray data = QByteArray::fromRawData(cut.data, cut.end - cut.data);
    return QFontDatabase::addApplicationFontFromData(data) != -1;
}

// The families of the cuts Qt has taken.
QSet<QString>& LoadedFamilies() {
    static QSet<QString> loaded;
    return loaded;
}

}  // namespace

namespace detail {

// share/ lies beside bin/ when installed, and the build tree gives each of
// its folders of programs one too, so the same program finds its faces in
// either place and holds no path of the machine it was built on.
QString FaceCutFile(const FaceCut& cut) {
    if (!cut.file || !QCoreApplication::instance()) return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QLatin1String("/../share/quindle/faces/") + QLatin1String(cut.file));
}

}  // namespace detail

void LoadFaceCut(QLocale::Language language) {
    static QSet<const FaceCut*> tried;
    for (const FaceCut* cut = kFaceCuts; cut->language; ++cut) {
        if (!Serves(*cut, language) || tried.contains(cut)) continue;
        tried.insert(cut);
        const QString family = QString::fromLatin1(cut->family);
        if (Load(*cut)) LoadedFamilies().insert(family);
    }
}

QStringList WithFaceCut(QStringList faces, QLocale::Language language) {
    LoadFaceCut(language);
    for (const FaceCut* cut = kFaceCuts; cut->language; ++cut) {
        const QString family = QString::fromLatin1(cut->family);
        if (!Serves(*cut, language) || !LoadedFamilies().contains(family) || faces.contains(family))
            continue;
        const qsizetype whole = IndexOfWholeFace(*cut, faces);
        if (whole >= 0) faces.insert(whole, family);
    }
    return faces;
}

QString FaceCutFamily(QLocale::Language language, const QString& face) {
    for (const FaceCut* cut = kFaceCuts; cut->language; ++cut)
        if (Serves(*cut, language) && IndexOfWholeFace(*cut, {face}) == 0)
            return QString::fromLatin1(cut->family);
    return {};
}

bool FaceCutsHoldMarks(QLocale::Language language) {
    bool loaded = false;
    for (const FaceCut* cut = kFaceCuts; cut->language; ++cut) {
        if (!Serves(*cut, language) || !LoadedFamilies().contains(QString::fromLatin1(cut->family)))
            continue;
        if (!cut->holdsMarks) return false;
        loaded = true;
    }
    return loaded;
}

bool HasFaceCut(QLocale::Language language) {
    for (const FaceCut* cut = kFaceCuts; cut->language; ++cut)
        if (Serves(*cut, language)) return true;
    return false;
}

}  // namespace quindle
