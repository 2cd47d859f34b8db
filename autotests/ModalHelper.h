#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs action on the first modal window of type W to appear, from the event loop: for tests
// that drive a modal dialog opened by the code under test.
template <typename W>
void onModal(std::function<void(W *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}
