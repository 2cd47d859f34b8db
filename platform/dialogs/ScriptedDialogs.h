#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

// A dialog service for tests: records every message and answers from queues.
// Unscripted messages answer Ok (or Cancel when there is no Ok), unscripted file and
// folder dialogs are cancelled, the printer dialog is accepted.
class ScriptedDialogs final : public Dialogs::Service
{
public:
    struct Shown {
        Dialogs::Icon icon;
        QString title;
        QString text;
        Dialogs::Buttons buttons;
    };

    QList<Shown> messages;
    QQueue<Dialogs::Answer> answers;
    QQueue<QString> fileNames;      // for open and save dialogs, in order
    QQueue<QString> folders;
    QList<Dialogs::FileRequest> fileRequests;
    bool acceptPrinter = true;
    std::function<void(const Shown &)> whenShown;   // called as each message comes up

    Dialogs::Answer message(QWidget *, Dialogs::Icon icon, const QString &title,
                            const QString &text, Dialogs::Buttons buttons) override
    {
        messages.append({icon, title, text, buttons});
        if (whenShown)
            whenShown(messages.last());
        if (!answers.isEmpty())
            return answers.dequeue();
        return buttons == Dialogs::Buttons::YesNo || buttons == Dialogs::Buttons::YesNoCancel
                   ? Dialogs::Answer::Cancel
                   : Dialogs::Answer::Ok;
    }
    QString openFileName(QWidget *, const Dialogs::FileRequest &request) override
    {
        fileRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(QWidget *, const Dialogs::FileRequest &request) override
    {
        fileRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString folder(QWidget *, const QString &, const QString &) override
    {
        return folders.isEmpty() ? QString() : folders.dequeue();
    }
    bool printerSetup(QWidget *, QPrinter *) override { return acceptPrinter; }
};

// Installs a scripted service for the lifetime of the guard and gives it back.
class ScriptedDialogsGuard
{
public:
    ScriptedDialogsGuard()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        m_dialogs = scripted.get();
        m_previous = Dialogs::setService(std::move(scripted));
    }
    ~ScriptedDialogsGuard() { Dialogs::setService(std::move(m_previous)); }
    ScriptedDialogs *operator->() const { return m_dialogs; }
    ScriptedDialogs &operator*() const { return *m_dialogs; }

private:
    ScriptedDialogs *m_dialogs = nullptr;
    std::unique_ptr<Dialogs::Service> m_previous;
};
