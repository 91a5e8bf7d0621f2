// Linked into the start-up probes only. As soon as the QApplication exists it
// watches for the first paint of a top-level window; once that frame has been
// painted and flushed it prints the moment (CLOCK_MONOTONIC, nanoseconds) on
// standard output and quits the event loop, so main returns as usual.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Queued: the window's children are painted and the frame flushed
            // within the same expose, before this runs.
            QMetaObject::invokeMethod(this, &FirstPaintWatcher::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

void InstallFirstPaintWatcher() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintWatcher(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintWatcher)
