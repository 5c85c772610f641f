// The event is sent on the accessibility bus beside Qt's own AT-SPI bridge,
// and so relies on two internals of that bridge (Qt 6.4), which the
// screen-reader test exercises:
// - the bridge's D-Bus connection to the accessibility bus is the one named
//   "a11y", so the event comes from the application's own bus name;
// - an accessible object's path is /org/a11y/atspi/accessible/ followed by
//   the QAccessible::uniqueId of its interface, and the application's is
//   /org/a11y/atspi/accessible/root.
#include "screen_reader_announcement.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QWidget>

namespace {

const char* const kBridgeConnection = "a11y";
const char* const kObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const kApplicationPath = "/org/a11y/atspi/accessible/root";

// AT-SPI names the application an event comes from by its bus name and the
// path of its root object, the event's last argument.
struct ApplicationReference {
    QString busName;
    QDBusObjectPath root;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ApplicationReference& reference) {
    argument.beginStructure();
    argument << reference.busName << reference.root;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ApplicationReference& reference) {
    argument.beginStructure();
    argument >> reference.busName >> reference.root;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ApplicationReference)

void AnnounceDescription(QWidget* control, const QString& description) {
    const QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!bus.isConnected()) return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (accessible == nullptr) return;
    static const QMetaType registered = qDBusRegisterMetaType<ApplicationReference>();
    Q_UNUSED(registered);

    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    // The kind, two details that this kind leaves 0, and the new text.
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(description))
          << QVariant::fromValue(ApplicationReference{
                 bus.baseService(), QDBusObjectPath(QString::fromLatin1(kApplicationPath))});
    bus.send(event);
}
