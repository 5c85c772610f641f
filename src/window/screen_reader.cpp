// The summary's announcement is sent on the accessibility bus beside Qt's own
// AT-SPI bridge, and so relies on two internals of that bridge (Qt 6.4),
// which the screen-reader test exercises:
// - the bridge's D-Bus connection to the accessibility bus is the one named
//   "a11y", so the event comes from the application's own bus name;
// - an accessible object's path is /org/a11y/atspi/accessible/ followed by
//   the QAccessible::uniqueId of its interface, and the application's is
//   /org/a11y/atspi/accessible/root.
#include "screen_reader.h"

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

namespace quindle {

namespace {

// Tells AT-SPI listeners that `control`'s description is now `description`,
// in a form that Orca 43 speaks: Qt 6.4 sends such a change with the
// accessible object in place of the new text, which Orca cannot speak. Orca
// speaks it only for the control it takes as focused, and only once when it
// comes before the focus moves there (screen_reader.h). Does nothing while no
// assistive technology is listening.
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

// Qt tells assistive technology about a new description itself; setting an
// unchanged one would make some readers repeat it, so it is left alone.
void SetDescription(QWidget* control, const QString& description) {
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

}  // namespace

void TellNewSeries(const SpokenControls& controls, const QString& summary,
                   const QString& answerHint) {
    // The answer field carries the summary too, for a learner who reads the
    // field again after Eval/Reset.
    SetDescription(controls.answerField, summary.isEmpty() ? answerHint : summary);
    SetDescription(controls.startNext, summary);
    if (!summary.isEmpty()) AnnounceDescription(controls.startNext, summary);
}

void TellExercise(const SpokenControls& controls, const QString& exercise) {
    SetDescription(controls.answerField, exercise);
    // Emptied while nothing is judged: Start/Next still has the focus when a
    // new exercise clears the verdict, and a reader would speak any text put
    // there in its place, whereas an emptied description goes unspoken.
    SetDescription(controls.startNext, QString());
}

void TellVerdict(const SpokenControls& controls, const QString& verdict) {
    // The answer field, which has the focus, keeps its exercise: a new
    // description there would be read out on top of the verdict.
    SetDescription(controls.startNext, verdict);
}

}  // namespace quindle
