#include "right_to_left.h"

#include <QWidget>

namespace quindle {

void MirrorControls(QWidget* clientArea, int clientWidth) {
    for (QWidget* control :
         clientArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect laid = control->geometry();
        control->move(clientWidth - laid.x() - laid.width(), laid.y());
    }
}

}  // namespace quindle
