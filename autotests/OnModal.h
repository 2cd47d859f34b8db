#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs action, from the event loop, on the first modal window of type W to appear: a test
// answers a dialog that the code under test shows with exec().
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
