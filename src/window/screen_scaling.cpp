#include "screen_scaling.h"

#include <QByteArray>
#include <QtGlobal>

namespace quindle {

void LeaveScalingToTheSystem() {
    for (const char* usersChoice :
         {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(usersChoice)) return;
    }
    // Qt 6 always scales by the screen's logical resolution unless this
    // variable says otherwise; there is no application attribute for it.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}

}  // namespace quindle
