#include "caption_height.h"

#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace quindle {

namespace {

// How far below the baseline the caption's ink reaches: the descent of the
// line, which counts every face its letters come from, and, for an
// underlined font, each face's underline as QPainter draws it: its offset
// rounded up, then half a pixel, a line of the face's thickness centred there.
qreal InkBelowBaseline(const QTextLine& line, const QTextLayout& layout, bool underlined) {
    qreal below = line.descent();
    if (!underlined) return below;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        below = std::max(below, qCeil(face.underlinePosition()) + 0.5 + face.lineThickness() / 2);
    }
    return below;
}

}  // namespace

int CaptionHeight(const QLabel& label, const QString& caption, int laidHeight) {
    QTextLayout layout(caption, label.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return laidHeight;
    const qreal top = label.contentsRect().top() - label.rect().top();
    const qreal bottom =
        top + line.ascent() + InkBelowBaseline(line, layout, label.font().underline());
    return std::max(laidHeight, qCeil(bottom));
}

}  // namespace quindle
