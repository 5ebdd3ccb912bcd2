/*
 * Writes start-up marks to stderr only when TOVIK_BENCH_MARKS is set, each name at most once per
 * process. startMarkOnFirstPaint installs an application-wide event filter that waits for the
 * first Paint event of the window or any object below it. It then writes the mark through
 * startMark, removes itself and deletes itself.
 */
#include "platform/runtime/start_marks.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>

#include <cstdio>

namespace {

bool marksWanted()
{
    // The environment is checked once, on the first call; setting the variable later has no
    // effect.
    static const bool wanted = qEnvironmentVariableIsSet("TOVIK_BENCH_MARKS");
    return wanted;
}

// Watches the paints of the whole application: a window covered by its children gets
// none of its own.
class FirstPaintMark : public QObject {
public:
    // Parenting the filter to the window means it is destroyed with the window if the window never
    // paints.
    FirstPaintMark(QObject* window, const char* name) : QObject(window), window_(window), name_(name) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && inWindow(receiver)) {
            startMark(name_);
            // The filter removes itself after the first matching paint, so later paints cost no
            // further checks.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets every event, the paint included, reach its receiver as usual.
        return false;
    }

private:
    bool inWindow(const QObject* object) const
    {
        // This walks up the parent chain, so a paint of any nested widget counts as a paint of the
        // window.
        for (; object; object = object->parent())
            if (object == window_)
                return true;
        return false;
    }

    QObject* window_;
    const char* name_;
};

}  // namespace

void startMark(const char* name)
{
    if (!marksWanted())
        return;
    // Marks already written are remembered for the whole process, so a repeated name writes
    // nothing.
    static QSet<QByteArray> written;
    if (written.contains(name))
        return;
    written.insert(name);
    std::fprintf(stderr, "tovik-mark %s\n", name);
    std::fflush(stderr);
}

void startMarkOnFirstPaint(QObject* window, const char* name)
{
    if (!marksWanted())
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintMark(window, name));
}
